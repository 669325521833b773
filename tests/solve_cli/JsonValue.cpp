/*
 * Parses JSON text into a JsonValue tree by recursive descent. JsonReader holds a view of the text
 * and one position that every helper moves forward; Read looks at the first non-blank character to
 * choose the kind and calls itself for object members and array items, and ReadWhole then demands
 * that only blanks remain. Every error throws std::runtime_error naming what was wrong and the
 * offset reached. The reader keeps a view, not a copy, so the text must outlive it; ReadJson
 * creates and uses one within a single call.
 */
#include "JsonValue.h"

#include <cstdlib>

namespace marvik::testing {

namespace {

class JsonReader {
  public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    JsonValue ReadWhole() {
        JsonValue value = Read();
        SkipBlanks();
        if (pos_ != text_.size()) {
            Fail("text after the value");
        }
        return value;
    }

  private:
    // The offset is the index of the next unread character, so an empty text gives "JSON: no value
    // at 0".
    [[noreturn]] void Fail(const std::string& what) {
        throw std::runtime_error("JSON: " + what + " at " + std::to_string(pos_));
    }
    void SkipBlanks() {
        while (pos_ < text_.size() &&
               std::string_view(" \t\r\n").find(text_[pos_]) != std::string_view::npos) {
            ++pos_;
        }
    }
    // Blanks are skipped even on a mismatch, so a failed Take still moves pos_ past them, never
    // further.
    bool Take(char ch) {
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == ch) {
            ++pos_;
            return true;
        }
        return false;
    }
    void Expect(char ch) {
        if (!Take(ch)) {
            Fail(std::string("expected '") + ch + "'");
        }
    }
    // No blanks are skipped and no word boundary is checked: for "truex", "true" is taken and the
    // 'x' then fails as text after the value or as a missing ',' or closing bracket.
    bool TakeWord(std::string_view word) {
        if (text_.substr(pos_, word.size()) == word) {
            pos_ += word.size();
            return true;
        }
        return false;
    }

    JsonValue Read() {
        SkipBlanks();
        if (pos_ == text_.size()) {
            Fail("no value");
        }
        JsonValue value;
        const char ch = text_[pos_];
        if (ch == '{') {
            ++pos_;
            value.kind = JsonValue::Kind::Object;
            // Take('}') right away accepts "{}"; otherwise members follow, separated by commas, so
            // "{\"a\":1,}" fails in ReadString at the '}'.
            if (!Take('}')) {
                do {
                    // ReadString does not skip blanks itself, and Take skipped only those before
                    // the '{' or ','.
                    SkipBlanks();
                    const std::string key = ReadString();
                    Expect(':');
                    // A repeated key keeps only its last value, since the map entry is
                    // overwritten.
                    value.members[key] = Read();
                } while (Take(','));
                Expect('}');
            }
        } else if (ch == '[') {
            ++pos_;
            value.kind = JsonValue::Kind::Array;
            if (!Take(']')) {
                do {
                    value.items.push_back(Read());
                } while (Take(','));
                Expect(']');
            }
        } else if (ch == '"') {
            value.kind = JsonValue::Kind::String;
            value.text = ReadString();
        } else if (TakeWord("true")) {
            value.kind = JsonValue::Kind::Bool;
            value.boolean = true;
        } else if (TakeWord("false")) {
            // boolean keeps its default false.
            value.kind = JsonValue::Kind::Bool;
        } else if (TakeWord("null")) {
            value.kind = JsonValue::Kind::Null;
        } else {
            // strtod needs a terminated string, so at most 40 characters are copied; pos_ then
            // moves by what strtod used, e.g. "12.5]" gives 12.5 and moves 4.
            const std::string rest(text_.substr(pos_, 40));
            char* end = nullptr;
            value.number = std::strtod(rest.c_str(), &end);
            if (end == rest.c_str()) {
                Fail("not a value");
            }
            value.kind = JsonValue::Kind::Number;
            pos_ += static_cast<std::size_t>(end - rest.c_str());
        }
        return value;
    }

    std::string ReadString() {
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            Fail("expected a string");
        }
        ++pos_;
        std::string text;
        for (;;) {
            if (pos_ >= text_.size()) {
                Fail("unended string");
            }
            const char ch = text_[pos_++];
            if (ch == '"') {
                return text;
            }
            // Raw control characters must be escaped in JSON strings, so a literal newline inside
            // quotes fails here.
            if (static_cast<unsigned char>(ch) < 0x20) {
                Fail("control character in a string");
            }
            if (ch != '\\') {
                text += ch;
                continue;
            }
            // A backslash ending the text yields '\0', which falls to the bad-escape failure.
            const char escape = pos_ < text_.size() ? text_[pos_++] : '\0';
            switch (escape) {
                case '"':
                    text += '"';
                    break;
                case '\\':
                    text += '\\';
                    break;
                case '/':
                    text += '/';
                    break;
                case 'n':
                    text += '\n';
                    break;
                case 'r':
                    text += '\r';
                    break;
                case 't':
                    text += '\t';
                    break;
                case 'b':
                    text += '\b';
                    break;
                case 'f':
                    text += '\f';
                    break;
                case 'u': {
                    const unsigned point =
                        std::stoul(std::string(text_.substr(pos_, 4)), nullptr, 16);
                    pos_ += 4;
                    // Enough for the escapes the program writes (below U+0800).
                    if (point < 0x80) {
                        text += static_cast<char>(point);
                    } else {
                        text += static_cast<char>(0xC0 | point >> 6);
                        text += static_cast<char>(0x80 | (point & 0x3F));
                    }
                    break;
                }
                default:
                    Fail("bad escape");
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

// A fresh reader each call, so the position always starts at 0.
JsonValue ReadJson(std::string_view text) {
    return JsonReader(text).ReadWhole();
}

}  // namespace marvik::testing
