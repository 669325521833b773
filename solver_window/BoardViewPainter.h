// Paints the plan of the 表示 menu over the board's sprites: small candidate
// digits, struck ones, tints and outlines. Everything goes through the
// painter in whole board pixels with no smoothing, so it stays sharp at any
// device pixel ratio.
#pragma once

#include <QImage>

#include "hints/CandidateView.h"

class QPainter;

namespace marvik {

// Paints views over the board whose sprites layer is `layer` (270 x 270).
// The layer's ink (digits and marks: every pixel that is not white) is
// painted again on top, so tints and small digits never hide a sprite.
void PaintCellViews(QPainter& painter, const CellViews& views, const QImage& layer);

}  // namespace marvik
