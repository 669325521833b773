// A small JSON reader for the tests: enough to read back marvik-solve's JSON
// lines (objects, arrays, strings with escapes, numbers, true, false, null).
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace marvik::testing {

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    const JsonValue& operator[](const std::string& key) const { return members.at(key); }
    int Int() const { return static_cast<int>(number); }
};

// Reads one JSON value that makes up the whole text (blanks around it
// allowed); throws std::runtime_error at anything else.
JsonValue ReadJson(std::string_view text);

}  // namespace marvik::testing
