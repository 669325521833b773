#include "solver_window/BoardViewPainter.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <array>

#include "hints/BoardPicture.h"
#include "platform/Appearance.h"

namespace marvik {
namespace {

using appearance::Overlay;
using appearance::Scheme;

QRect InteriorOf(int row, int col) {
    const PixelSpan xs = CellInterior(col);
    const PixelSpan ys = CellInterior(row);
    return QRect(QPoint(xs.first, ys.first), QPoint(xs.last, ys.last));
}

// Each run of ink in a row of the glyph is one rectangle of whole pixels.
void PaintGlyph(QPainter& painter, PixelPoint at, int d, const QColor& ink) {
    const SmallGlyph& glyph = smallDigitGlyphs[d - 1];
    for (int y = 0; y < smallDigitHeight; ++y) {
        for (int x = 0; x < smallDigitWidth;) {
            int end = x;
            while (end < smallDigitWidth && glyph[y][end] == '#') {
                ++end;
            }
            if (end > x) {
                painter.fillRect(at.x + x, at.y + y, end - x, 1, ink);
                x = end;
            } else {
                ++x;
            }
        }
    }
}

void PaintSmallDigits(QPainter& painter, int row, int col, const CellView& view, Scheme scheme) {
    const auto colour = [scheme](Overlay overlay) { return platform::ColourOf(overlay, scheme); };
    for (int d = 1; d <= 9; ++d) {
        const std::uint16_t bit = digitBit[d - 1];
        if (((view.candidates | view.struck | view.byPerson) & bit) == 0) {
            continue;
        }
        const PixelPoint at = SmallDigitAt(row, col, d);
        // One pixel around the glyph; the boxes of neighbouring digits do not
        // touch.
        const QRect box(at.x - 1, at.y - 1, smallDigitWidth + 2, smallDigitHeight + 2);
        QColor ink = colour(Overlay::CandidateInk);
        if ((view.hinted & bit) != 0) {
            painter.fillRect(box, colour(Overlay::HintBox));
            // Brackets above and below the glyph, short of the box's corners,
            // tell a hint's box from the highlight's without its colour.
            const QColor mark = colour(Overlay::HintMark);
            painter.fillRect(at.x, box.top(), smallDigitWidth, 1, mark);
            painter.fillRect(at.x, box.bottom(), smallDigitWidth, 1, mark);
            ink = colour(Overlay::HintInk);
        } else if ((view.emphasised & bit) != 0) {
            painter.fillRect(box, colour(Overlay::HighlightBox));
            ink = colour(Overlay::HighlightInk);
        }
        if ((view.struck & bit) != 0) {
            PaintGlyph(painter, at, d, colour(Overlay::StruckInk));
            // The line runs a pixel past the glyph on both sides, so a struck
            // digit differs from a plain one in shape, not only in colour.
            painter.fillRect(at.x - 1, at.y + 2, smallDigitWidth + 2, 1, colour(Overlay::PressInk));
        } else if ((view.byPerson & bit) != 0) {
            PaintGlyph(painter, at, d, colour(Overlay::PersonStruckInk));
            // From a pixel left of the glyph's fifth row up to a pixel right
            // of its first.
            const QColor line = colour(Overlay::PersonMarkLine);
            for (int step = 0; step < smallDigitWidth + 2; ++step) {
                painter.fillRect(at.x - 1 + step, at.y + smallDigitHeight - 1 - step, 1, 1, line);
            }
        } else {
            PaintGlyph(painter, at, d, ink);
        }
    }
}

// Two lines two pixels wide from corner to corner of the cell's sprite
// square; the digit's ink goes on top of them.
void PaintCross(QPainter& painter, int row, int col, Scheme scheme) {
    const QColor ink = platform::ColourOf(Overlay::WrongAnswerInk, scheme);
    const PixelPoint at = cellOrigin(row, col);
    constexpr int size = 24;
    for (int i = 0; i < size; ++i) {
        const int left = std::min(i, size - 2);
        const int right = std::max(size - 2 - i, 0);
        painter.fillRect(at.x + left, at.y + i, 2, 1, ink);
        painter.fillRect(at.x + right, at.y + i, 2, 1, ink);
    }
}

// An L two pixels wide and six long in each corner of the cell.
void PaintCornerBrackets(QPainter& painter, int row, int col, Scheme scheme) {
    const QColor ink = platform::ColourOf(Overlay::SolutionRuledOutInk, scheme);
    const QRect cell = InteriorOf(row, col);
    constexpr int arm = 6;
    constexpr int width = 2;
    for (const bool right : {false, true}) {
        for (const bool bottom : {false, true}) {
            const int x = right ? cell.right() - arm + 1 : cell.left();
            const int y = bottom ? cell.bottom() - arm + 1 : cell.top();
            const int edgeX = right ? cell.right() - width + 1 : cell.left();
            const int edgeY = bottom ? cell.bottom() - width + 1 : cell.top();
            painter.fillRect(x, edgeY, arm, width, ink);
            painter.fillRect(edgeX, y, width, arm, ink);
        }
    }
}

// The shapes that go with the tints, in the cell's margins, clear of the
// small digits' boxes and of the sprites: a triangle in the top right corner
// of a hint's cell, a wavy line along the foot of a problem cell.
void PaintCellMarks(QPainter& painter, int row, int col, const CellView& view, Scheme scheme) {
    const PixelPoint at = cellOrigin(row, col);
    const QRect interior = InteriorOf(row, col);
    painter.save();
    painter.setClipRect(interior);
    if (view.hintCell) {
        const QColor mark = platform::ColourOf(Overlay::HintMark, scheme);
        for (int y = 0; y < 4; ++y) {
            painter.fillRect(at.x + 23 + y, at.y + y, 4 - y, 1, mark);
        }
    }
    if (view.problem) {
        const QColor mark = platform::ColourOf(Overlay::ProblemMark, scheme);
        constexpr int wave[4] = {25, 24, 25, 26};
        for (int x = 1; x <= 22; ++x) {
            painter.fillRect(at.x + x, at.y + wave[x % 4], 1, 1, mark);
        }
    }
    painter.restore();
}

// The layer's digits and marks alone, on a transparent ground.
QImage InkOf(const QImage& layer, QRgb ground) {
    // The layer's pixels are 0xffRRGGBB: opaque as they stand.
    QImage ink = layer.convertToFormat(QImage::Format_RGB32);
    ink.reinterpretAsFormat(QImage::Format_ARGB32);
    const int width = ink.width();
    for (int y = 0; y < ink.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(ink.scanLine(y));
        std::replace(line, line + width, ground, QRgb{0});
    }
    return ink;
}

// The ink of a 24x24 sprite of sheet (its pixels that are not white) in one
// colour, on a transparent ground.
QImage SpriteInk(const QImage& sheet, PixelPoint from, const QColor& ink) {
    QImage sprite = sheet.copy(from.x, from.y, 24, 24).convertToFormat(QImage::Format_ARGB32);
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < sprite.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(sprite.scanLine(y));
        for (int x = 0; x < sprite.width(); ++x) {
            line[x] = (line[x] | 0xff000000u) == white ? QRgb{0} : ink.rgba();
        }
    }
    return sprite;
}

// A line under the digit of a cell that holds the chosen digit, clear of the
// digit's sprite.
void PaintHighlightLine(QPainter& painter, int row, int col, Scheme scheme) {
    const PixelPoint at = cellOrigin(row, col);
    painter.fillRect(at.x + 8, at.y + 19, 8, 2, platform::ColourOf(Overlay::HighlightMark, scheme));
}

}  // namespace

void PaintPathPreview(QPainter& painter, const PathPreviewPaint& preview, const QImage& layer,
                      Scheme scheme) {
    const QColor stepTint = platform::ColourOf(Overlay::PathStepTint, scheme);
    const QColor placedDigit = platform::ColourOf(Overlay::PathPlacedDigit, scheme);
    const QColor frame = platform::ColourOf(Overlay::PathFrame, scheme);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (preview.step.ruledOut[r][c] != 0 || preview.step.filled[r][c] != 0) {
                painter.fillRect(InteriorOf(r, c), stepTint);
            }
        }
    }
    painter.restore();
    PaintCellViews(painter, preview.views, layer, scheme);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    std::array<QImage, 9> digitInk;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int d = preview.newDigits[r][c];
            if (d < 1 || d > 9) {
                continue;
            }
            const PixelPoint at = cellOrigin(r, c);
            QImage& ink = digitInk[d - 1];
            if (ink.isNull()) {
                ink = SpriteInk(preview.sheet, blackDigitSprite(d), placedDigit);
            }
            painter.drawImage(at.x, at.y, ink);
            // A small triangle in the top-left corner: a digit not placed yet.
            for (int k = 0; k < 5; ++k) {
                painter.fillRect(at.x + 1, at.y + 1 + k, 5 - k, 1, placedDigit);
            }
        }
    }
    // Dashes of six pixels, two wide, along the board's outer lines.
    const int size = layer.width();
    for (int p = 0; p < size; p += 10) {
        const int length = std::min(6, size - p);
        painter.fillRect(p, 0, length, 2, frame);
        painter.fillRect(p, size - 2, length, 2, frame);
        painter.fillRect(0, p, 2, length, frame);
        painter.fillRect(size - 2, p, 2, length, frame);
    }
    painter.restore();
}

void PaintCellViews(QPainter& painter, const CellViews& views, const QImage& layer, Scheme scheme) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const CellView& view = views[r][c];
            if (view.Plain()) {
                continue;
            }
            const QRect interior = InteriorOf(r, c);
            if (view.problem) {
                painter.fillRect(interior, platform::ColourOf(Overlay::ProblemTint, scheme));
            }
            if (view.hintCell) {
                painter.fillRect(interior, platform::ColourOf(Overlay::HintTint, scheme));
            }
            if (view.tinted) {
                painter.fillRect(interior, platform::ColourOf(Overlay::HighlightTint, scheme));
                PaintHighlightLine(painter, r, c, scheme);
            }
            // Under the small digits and the sprites, which stay whole.
            if (view.wrongAnswer) {
                PaintCross(painter, r, c, scheme);
            }
            if (view.solutionRuledOut) {
                PaintCornerBrackets(painter, r, c, scheme);
            }
            PaintCellMarks(painter, r, c, view, scheme);
            PaintSmallDigits(painter, r, c, view, scheme);
        }
    }
    const appearance::Rgb ground = appearance::PictureGround(scheme);
    painter.drawImage(QRect(QPoint(0, 0), layer.size()),
                      InkOf(layer, qRgb(ground.r, ground.g, ground.b)));
    // The outline of a filled cell, two pixels wide, just inside the frame of
    // the cell cursor and clear of the digit sprite.
    const QColor pressInk = platform::ColourOf(Overlay::PressInk, scheme);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (!views[r][c].filledByPress) {
                continue;
            }
            const PixelPoint at = cellOrigin(r, c);
            const QRect outer(at.x + 1, at.y + 1, 24, 24);
            for (const QRect ring : {outer, outer.adjusted(1, 1, -1, -1)}) {
                painter.fillRect(ring.left(), ring.top(), ring.width(), 1, pressInk);
                painter.fillRect(ring.left(), ring.bottom(), ring.width(), 1, pressInk);
                painter.fillRect(ring.left(), ring.top(), 1, ring.height(), pressInk);
                painter.fillRect(ring.right(), ring.top(), 1, ring.height(), pressInk);
            }
        }
    }
    painter.restore();
}

}  // namespace marvik
