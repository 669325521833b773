// Paints the plan of the 表示 menu over the board's sprites: small candidate
// digits, struck ones, the person's own, tints and outlines, each state also
// drawn as a shape (a line through, a rising line, a box, a line under, a
// corner mark, a wavy line) so that none is told by colour alone. Everything
// goes through the painter in whole board pixels with no smoothing, so it
// stays sharp at any device pixel ratio; the colours are the scheme's
// (appearance/Colours.h).
#pragma once

#include <QImage>

#include "appearance/Colours.h"
#include "hints/CandidateView.h"

class QPainter;

namespace marvik {

// Paints views over the board whose sprites layer is `layer` (270 x 270), as
// shown in the scheme. The layer's ink (digits and marks: every pixel that is
// not the scheme's ground) is painted again on top, so tints and small digits
// never hide a sprite.
void PaintCellViews(QPainter& painter, const CellViews& views, const QImage& layer,
                    appearance::Scheme scheme = appearance::Scheme::Light);

// The board as a step of the solution path would leave it, over the board as
// it is: the step's cells tinted under the candidate view of the board after
// it (views, with the step as its last press), the digits the steps up to it
// would place in the cells empty on the board (ink of their black sprites on
// sheet, recoloured and with a corner mark), and a dashed frame around the
// board while the preview shows.
struct PathPreviewPaint {
    const CellViews& views;
    // What the step ruled out or filled: its cells are tinted.
    const PressEffect& step;
    // The digits to draw over the empty cells of the board; 0 for none.
    const ByteGrid& newDigits;
    // The sprite sheet the digits' ink is taken from.
    const QImage& sheet;
};
void PaintPathPreview(QPainter& painter, const PathPreviewPaint& preview, const QImage& layer,
                      appearance::Scheme scheme = appearance::Scheme::Light);

}  // namespace marvik
