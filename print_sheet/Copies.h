// How many copies an answer to the copies prompt asks for.
#pragma once

#include <cstdint>
#include <string_view>

namespace pressik {

// The number at the start of answer (blanks, tabs and line feeds are skipped
// wherever they stand; an optional sign, digits, a decimal point, an exponent
// with E or D), rounded to the nearest whole number with a half going to the
// even neighbour. 0 when the answer holds no number, when the number is less
// than 1, or when the count does not fit a 32-bit signed integer.
std::int32_t CopiesFromAnswer(std::string_view answer);

}  // namespace pressik
