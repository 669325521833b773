/*
 * Turns the text typed at the copies prompt into a copy count. LeadingNumber drops every blank,
 * then picks out a sign, digits, a fraction and an exponent, accepting D as well as E.
 * CopiesFromAnswer parses that with from_chars, refuses anything below 1 or beyond the 32-bit
 * range, and rounds what is left.
 */
#include "print_sheet/Copies.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace pressik {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The characters of the leading number with the blanks taken out.
std::string LeadingNumber(std::string_view answer) {
    std::string kept;
    for (const char c : answer) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            kept += c;
        }
    }
    std::size_t i = 0;
    std::string number;
    if (i < kept.size() && (kept[i] == '+' || kept[i] == '-')) {
        number += kept[i++];
    }
    bool anyDigit = false;
    while (i < kept.size() && IsDigit(kept[i])) {
        number += kept[i++];
        anyDigit = true;
    }
    if (i < kept.size() && kept[i] == '.') {
        number += kept[i++];
        while (i < kept.size() && IsDigit(kept[i])) {
            number += kept[i++];
            anyDigit = true;
        }
    }
    // A lone sign or point, such as "-." or "+", has no digit and gives an empty string, which the
    // caller turns into 0.
    if (!anyDigit) {
        return {};
    }
    // The exponent mark is taken only when at least one digit follows it: "3e" reads as 3, while
    // "2D+1" becomes "2e+1", that is 20.
    if (i + 1 < kept.size() &&
        (kept[i] == 'e' || kept[i] == 'E' || kept[i] == 'd' || kept[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (kept[j] == '+' || kept[j] == '-') {
            exponent += kept[j++];
        }
        const std::size_t digitsStart = j;
        while (j < kept.size() && IsDigit(kept[j])) {
            exponent += kept[j++];
        }
        if (j > digitsStart) {
            number += exponent;
        }
    }
    return number;
}

}  // namespace

std::int32_t CopiesFromAnswer(std::string_view answer) {
    std::string number = LeadingNumber(answer);
    if (number.empty()) {
        return 0;
    }
    if (number[0] == '+') {
        number.erase(0, 1);  // from_chars takes no plus sign
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large (or too small) for a double: never a count we can print.
        return 0;
    }
    // Everything below 1 gives 0 and is not rounded up first, so "0.6" gives 0 rather than 1, and
    // "-5" gives 0.
    if (error != std::errc() || end != number.data() + number.size() || !(value >= 1.0)) {
        return 0;
    }
    // For example "2.5" gives 2, "3.5" gives 4 and "1.4" gives 1.
    const double rounded = std::nearbyint(value);  // the default mode: half to even
    // 2147483647.4 rounds to 2147483647 and still fits; anything that rounds to 2147483648 or more
    // gives 0.
    if (rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return 0;
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace pressik
