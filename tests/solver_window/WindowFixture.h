// The real window under the offscreen platform, with scripted dialogs, and
// the mouse actions the tests use.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "board/Board.h"
#include "platform/ScriptedDialogs.h"
#include "solver_window/Form1.h"

namespace marvik::testing {

class WindowTest : public ::testing::Test {
  protected:
    WindowTest() { form.show(); }

    Board& board() { return form.board(); }

    void Press(int command) { QTest::mouseClick(&form.Command(command), Qt::LeftButton); }
    // Presses at pixel row y of the palette.
    void ClickPalette(int y) { QTest::mouseClick(&form.Picture2(), Qt::LeftButton, {}, {15, y}); }
    void ChooseDigit(int d) { ClickPalette(30 * (d - 1) + 15); }
    void ClickCell(Qt::MouseButton button, int row, int col) {
        QTest::mouseClick(&form.Picture1(), button, {}, {30 * col + 15, 30 * row + 15});
    }
    // Chooses d on the palette and left-clicks the cell.
    void Place(int d, int row, int col) {
        ChooseDigit(d);
        ClickCell(Qt::LeftButton, row, col);
    }

    QString LabelText(int n) { return form.Label(n).text(); }
    bool Enabled(int command) { return form.Command(command).isEnabled(); }

    // The 24x24 block of the board at the cell's sprite origin.
    QImage CellPixels(int row, int col) {
        const PixelPoint at = cellOrigin(row, col);
        return form.Picture1().Image().copy(at.x, at.y, 24, 24);
    }
    // The 24x24 sprite of the sprite sheet at source.
    QImage Sprite(PixelPoint source) {
        return form.Picture3().Image().copy(source.x, source.y, 24, 24);
    }

    platform::ScriptedDialogs dialogs;
    Form1 form{&dialogs};
};

}  // namespace marvik::testing
