// The answer page: the solutions of the sheet's six grids laid out as the
// sheet lays out the grids, drawn with the sheet's own grid and digit tiles,
// each grid numbered in a band above it, and a grid without exactly one
// solution crossed out with the reason.
#pragma once

#include <QImage>

#include "print_sheet/SheetFile.h"

namespace pressik {

// The pixels above the sheet's top edge that hold the top grids' numbers:
// the picture is printed that much higher, so that its grids fall where the
// sheet's do.
inline constexpr int answerBandPixels = 18;

// The whole page's picture: answerBandPixels, then the sheet's size. It
// reads the sheet's images from the program's resources.
QImage DrawAnswerPage(const SheetDigits& digits);

}  // namespace pressik
