// Well-formed UTF-8, as the readers and writers of puzzle text check it.
#pragma once

#include <cstddef>
#include <string_view>

namespace puzzle_files {

namespace utf8_detail {

// What a lead byte asks of the bytes after it: how many there are in all and
// the range of the second (overlong forms, surrogates and code points above
// U+10FFFF are not well formed); a length of 0 for a byte that starts no
// sequence.
struct Lead {
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

inline Lead LeadOf(unsigned char lead) {
    if (lead < 0x80) {
        return {1};
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        return {2};
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        return {3, static_cast<unsigned char>(lead == 0xE0 ? 0xA0 : 0x80),
                static_cast<unsigned char>(lead == 0xED ? 0x9F : 0xBF)};
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        return {4, static_cast<unsigned char>(lead == 0xF0 ? 0x90 : 0x80),
                static_cast<unsigned char>(lead == 0xF4 ? 0x8F : 0xBF)};
    }
    return {};
}

// Whether the bytes after the lead that text holds (up to the whole length)
// are in their ranges.
inline bool FollowersFit(std::string_view text, const Lead& lead) {
    for (std::size_t i = 1; i < lead.length && i < text.size(); ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if (next < (i == 1 ? lead.low : 0x80) || next > (i == 1 ? lead.high : 0xBF)) {
            return false;
        }
    }
    return true;
}

}  // namespace utf8_detail

// The length of the well-formed UTF-8 sequence that starts text, or 0; text
// must not be empty.
inline std::size_t Utf8SequenceLength(std::string_view text) {
    const utf8_detail::Lead lead = utf8_detail::LeadOf(static_cast<unsigned char>(text[0]));
    if (lead.length == 0 || text.size() < lead.length || !utf8_detail::FollowersFit(text, lead)) {
        return 0;
    }
    return lead.length;
}

// Whether text, not empty, is the start of a well-formed sequence cut short:
// the bytes after it tell whether it is one. (Text of a whole sequence, or
// that can start none, is not.)
inline bool Utf8SequenceCutShort(std::string_view text) {
    const utf8_detail::Lead lead = utf8_detail::LeadOf(static_cast<unsigned char>(text[0]));
    return text.size() < lead.length && utf8_detail::FollowersFit(text, lead);
}

}  // namespace puzzle_files
