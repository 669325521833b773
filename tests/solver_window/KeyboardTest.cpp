// The keyboard on the real window: digit keys choose on the palette, the
// arrow keys move a cell cursor framed over the board, Enter or Space and
// Delete or Backspace press on its cell, whichever control has the focus.
#include <QApplication>
#include <vector>

#include "WindowFixture.h"
#include "hints/BoardPicture.h"

namespace marvik::testing {
namespace {

class Keyboard : public WindowTest {
  protected:
    Keyboard() {
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // A key as the user types it: to the control with the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &form, key, modifiers);
    }
    // The pixels in which the board as shown differs from its layer.
    QRect OverlayBox() {
        const QImage shown = form.board().shown();
        const QImage& layer = form.board().image();
        QRect box;
        for (int y = 0; y < layer.height(); ++y) {
            for (int x = 0; x < layer.width(); ++x) {
                if (shown.pixel(x, y) != layer.pixel(x, y)) {
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
        return box;
    }
    // The frame of the cell cursor: around the cell's middle, inside its
    // lines (the sprite area and the two pixels around it that no line of
    // any cell reaches), and seen on screen too.
    void ExpectFrameAround(int row, int col) {
        const QRect box = OverlayBox();
        const QRect inside(30 * col + 2, 30 * row + 2, 26, 26);
        EXPECT_TRUE(inside.contains(box))
            << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
        EXPECT_GE(box.width(), 24);
        EXPECT_GE(box.height(), 24);
        // The sprite's middle stays visible.
        const QRect middle(30 * col + 8, 30 * row + 8, 12, 12);
        EXPECT_EQ(form.board().shown().copy(middle), form.board().image().copy(middle));
        EXPECT_EQ(form.board().grab().toImage().convertToFormat(QImage::Format_RGB32),
                  form.board().shown());
    }
};

TEST_F(Keyboard, DigitKeysChooseAsAPaletteClickDoes) {
    struct Choice {
        QImage palette;
        int digit;
        bool operator==(const Choice&) const = default;
    };
    const auto choice = [&] {
        const Board& b = board();
        return Choice{form.palette().image(), b.selectedDigit};
    };
    for (int d = 1; d <= 9; ++d) {
        for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::KeypadModifier}) {
            SCOPED_TRACE(::testing::Message() << "digit " << d << " keypad " << (modifiers != 0));
            const int other = d == 1 ? 2 : 1;
            ChooseDigit(other);
            Key(static_cast<Qt::Key>(Qt::Key_0 + d), modifiers);
            const Choice typed = choice();
            EXPECT_EQ(typed.digit, d);
            ChooseDigit(other);
            ChooseDigit(d);
            EXPECT_TRUE(choice() == typed);
        }
    }
}

// A path of keys on one window and the same presses with the mouse on
// another end in the same board, picture, labels, enabling and history.
TEST_F(Keyboard, CursorPathGivesWhatTheSameClicksGive) {
    platform::ScriptedDialogs otherDialogs;
    SolverWindow clicked(&otherDialogs);
    clicked.show();
    const struct {
        std::vector<Qt::Key> keys;
        int digit;  // chosen on the palette first, unless 0
        Qt::MouseButton button;
        int row, col;
    } path[] = {
        {{Qt::Key_5, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return},
         5,
         Qt::LeftButton,
         1,
         2},
        // The same 5 again in column 2: taken back.
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space}, 0, Qt::LeftButton, 4, 2},
        // Five steps left from column 2 stop at column 0.
        {{Qt::Key_8, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
          Qt::Key_Enter},
         8,
         Qt::LeftButton,
         4,
         0},
        {{Qt::Key_7, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return},
         7,
         Qt::LeftButton,
         0,
         0},
        {{Qt::Key_Delete}, 0, Qt::RightButton, 0, 0},
        {{Qt::Key_Down, Qt::Key_Backspace}, 0, Qt::RightButton, 1, 0},
        {{Qt::Key_3, Qt::Key_Right, Qt::Key_Space}, 3, Qt::LeftButton, 1, 1},
    };
    Press(Button::ProblemEntry);
    QTest::mouseClick(&clicked.button(Button::ProblemEntry), Qt::LeftButton);
    for (const auto& step : path) {
        SCOPED_TRACE(::testing::Message() << "cell " << step.row << "," << step.col);
        for (const Qt::Key key : step.keys) {
            Key(key);
        }
        if (step.digit != 0) {
            QTest::mouseClick(&clicked.palette(), Qt::LeftButton, {},
                              {15, 30 * (step.digit - 1) + 15});
        }
        QTest::mouseClick(&clicked.board(), step.button, {},
                          {30 * step.col + 15, 30 * step.row + 15});
        EXPECT_TRUE(SameState(State(), StateOf(clicked)));
        EXPECT_EQ(board().currentRow, clicked.session().board().currentRow);
        EXPECT_EQ(board().currentCol, clicked.session().board().currentCol);
        EXPECT_EQ(form.session().history().UndoCount(), clicked.session().history().UndoCount());
    }
    EXPECT_EQ(board().cellDigit[1][1], 3);
    EXPECT_EQ(board().cellDigit[4][0], 8);
}

TEST_F(Keyboard, CursorFrameShowsFromAnArrowKeyToTheNextPressOnTheBoard) {
    Press(Button::ProblemEntry);
    // Before any arrow key the board shows its layer alone, also while keys
    // place and erase at the cursor's cell, the top-left one.
    EXPECT_EQ(form.board().shown(), form.board().image());
    Key(Qt::Key_4);
    Key(Qt::Key_Return);
    EXPECT_EQ(board().cellDigit[0][0], 4);
    EXPECT_EQ(form.board().shown(), form.board().image());

    Key(Qt::Key_Right);
    ExpectFrameAround(0, 1);
    Key(Qt::Key_5);
    Key(Qt::Key_Space);
    // The layer holds the sprite alone; the frame is drawn over it.
    EXPECT_EQ(CellPixels(0, 1), Sprite(redDigitSprite(5)));
    ExpectFrameAround(0, 1);
    // Undo redraws the layer; the frame stays over it.
    Trigger("undoAction");
    EXPECT_EQ(board().cellFilled[0][1], 0);
    ExpectFrameAround(0, 1);

    // The next press on the board takes the frame away and moves the cursor
    // there; the next arrow key shows it again from that cell.
    ClickCell(Qt::MiddleButton, 6, 6);
    EXPECT_EQ(form.board().shown(), form.board().image());
    EXPECT_EQ(form.board().grab().toImage().convertToFormat(QImage::Format_RGB32),
              form.board().image());
    Key(Qt::Key_Right);
    ExpectFrameAround(6, 7);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    ExpectFrameAround(6, 8);  // the right edge holds it
}

// Space, the arrows and Enter go to the board even when a button has the
// focus (Space would press "問題入力", "戻す", a technique or "終了"), and
// the focus stays; the menu keys work there too.
TEST_F(Keyboard, KeysReachTheBoardWhicheverButtonHasTheFocus) {
    Press(Button::AnswerEntry);
    const Button buttons[] = {Button::ProblemEntry, Button::RestoreSnapshot, Button::BoxHiddenPairs,
                              Button::Quit};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(buttons[i]);
        QPushButton& button = form.button(buttons[i]);
        button.setFocus();
        ASSERT_TRUE(button.hasFocus());
        Key(static_cast<Qt::Key>(Qt::Key_1 + i));
        Key(i % 2 == 0 ? Qt::Key_Space : Qt::Key_Return);
        Key(Qt::Key_Right);
        EXPECT_TRUE(button.hasFocus());
        EXPECT_EQ(board().inputMode, answerEntry);
        for (int col = 0; col <= i; ++col) {
            EXPECT_EQ(board().cellDigit[0][col], col + 1) << col;
        }
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(board().cellFilled[0][i], 0);
        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(board().cellDigit[0][i], i + 1);
    }
    EXPECT_TRUE(form.isVisible());
}

}  // namespace
}  // namespace marvik::testing
