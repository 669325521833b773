// The window itself: its frame, the palette, the buttons that are wired to
// the technique frame and the quit button.
#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>

#include "WindowFixture.h"
#include "hints/BoardPicture.h"
#include "techniques/TechniqueFrame.h"

namespace marvik::testing {
namespace {

using Window = WindowTest;

// Checks the window's fixed frame and fresh state: blank "正解" and count labels, every button
// enabled, no digit chosen and the sprite sheet hidden.
TEST_F(Window, StartsAsAFixedKivaroWindowWithEveryButtonEnabled) {
    EXPECT_EQ(form.windowTitle(), "Kivaro");
    EXPECT_EQ(form.centralWidget()->size(), QSize(464, 448));
    // Equal minimum and maximum sizes keep the window from being resized; the missing maximize
    // hint removes the one other way to enlarge it.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_EQ(form.menuBar()->actions().at(0)->text(), "ファイル(&F)");

    EXPECT_EQ(form.versionLabel().text(), "Ver1.05");
    EXPECT_EQ(SolvedText(), "");
    for (int d = 1; d <= 9; ++d) {
        EXPECT_EQ(CountText(d), "") << d;
    }
    for (const Button n : allButtons) {
        EXPECT_TRUE(Enabled(n)) << n;
    }
    // A selected digit of 0 means no digit is chosen yet, which is also why the palette starts
    // with no black cell.
    EXPECT_EQ(board().selectedDigit, 0);
    // The sheet stays hidden but keeps its image, which the palette and sprite checks read pixels
    // from.
    EXPECT_FALSE(form.spriteSheet().isVisible());
}

// Every control of the layout: kind, caption, parent, place and size, font.
TEST_F(Window, EveryControlSitsWhereTheLayoutPutsIt) {
    // The kind picks which widget class the loop casts to and whether a caption, a frame title or
    // nothing is compared.
    enum Kind { Picture, Label, Button, Frame };
    const struct {
        const char* name;
        Kind kind;
        const char* caption;  // nullptr: not checked (pictures)
        const char* parent;   // "client", "pairsFrame" or "largerSetsFrame"
        int x, y, w, h;
        double points;  // 0: the window's font
    } controls[] = {
        {"board", Picture, nullptr, "client", 8, 16, 270, 270, 0},
        {"palette", Picture, nullptr, "client", 296, 16, 32, 270, 0},
        {"spriteSheet", Picture, nullptr, "client", 472, 40, 105, 313, 0},
        {"remainingCount1", Label, "", "client", 336, 18, 33, 33, 14.25},
        {"remainingCount2", Label, "", "client", 336, 48, 33, 33, 14.25},
        {"remainingCount3", Label, "", "client", 336, 80, 33, 25, 14.25},
        {"remainingCount4", Label, "", "client", 336, 112, 33, 25, 14.25},
        {"remainingCount5", Label, "", "client", 336, 140, 33, 33, 14.25},
        {"remainingCount6", Label, "", "client", 336, 168, 33, 25, 14.25},
        {"remainingCount7", Label, "", "client", 336, 200, 33, 25, 14.25},
        {"remainingCount8", Label, "", "client", 336, 232, 33, 25, 14.25},
        {"remainingCount9", Label, "", "client", 336, 264, 33, 25, 14.25},
        {"solvedLabel", Label, "", "client", 392, 360, 65, 17, 12},
        {"versionLabel", Label, "Ver1.05", "client", 400, 392, 65, 17, 12},
        {"problemEntryButton", Button, "問題入力", "client", 392, 232, 65, 25, 0},
        {"answerEntryButton", Button, "答え入力", "client", 392, 264, 65, 25, 0},
        {"keepSnapshotButton", Button, "一時保存", "client", 392, 296, 65, 25, 0},
        {"restoreSnapshotButton", Button, "戻す", "client", 392, 328, 65, 25, 0},
        {"quitButton", Button, "終了", "client", 400, 416, 57, 25, 0},
        {"markBoxHiddenSinglesButton", Button, "口", "client", 48, 296, 33, 25, 0},
        {"markNakedSinglesButton", Button, "*", "client", 96, 296, 33, 25, 0},
        {"markRowHiddenSinglesButton", Button, "横", "client", 144, 296, 33, 25, 0},
        {"markColumnHiddenSinglesButton", Button, "縦", "client", 192, 296, 33, 25, 0},
        {"fillBoxHiddenSinglesButton", Button, "口", "client", 8, 344, 41, 25, 0},
        {"fillSinglesButton", Button, "*", "client", 8, 376, 41, 25, 0},
        {"pointingButton", Button, "複合1", "client", 64, 344, 41, 25, 0},
        {"claimingButton", Button, "複合2", "client", 64, 376, 41, 25, 0},
        {"pairsFrame", Frame, "定員2", "client", 112, 328, 89, 113, 0},
        {"boxHiddenPairsButton", Button, "口21", "pairsFrame", 8, 16, 33, 25, 8.25},
        {"rowNakedPairsButton", Button, "横21", "pairsFrame", 8, 48, 33, 25, 8.25},
        {"columnNakedPairsButton", Button, "縦21", "pairsFrame", 8, 80, 33, 25, 8.25},
        {"boxNakedPairsButton", Button, "口22", "pairsFrame", 48, 16, 33, 25, 8.25},
        {"rowHiddenPairsButton", Button, "横22", "pairsFrame", 48, 48, 33, 25, 8.25},
        {"columnHiddenPairsButton", Button, "縦22", "pairsFrame", 48, 80, 33, 25, 8.25},
        {"largerSetsFrame", Frame, "定員3_4", "client", 208, 328, 89, 113, 0},
        {"boxNakedTriplesButton", Button, "口3", "largerSetsFrame", 8, 16, 33, 25, 0},
        {"rowTriplesButton", Button, "横3", "largerSetsFrame", 8, 48, 33, 25, 0},
        {"columnTriplesButton", Button, "縦3", "largerSetsFrame", 8, 80, 33, 25, 0},
        {"rowNakedQuadsButton", Button, "横4", "largerSetsFrame", 48, 48, 33, 25, 0},
        {"columnNakedQuadsButton", Button, "縦4", "largerSetsFrame", 48, 80, 33, 25, 0},
        {"rowNakedQuintsButton", Button, "横5", "largerSetsFrame", 104, 48, 33, 25, 0},
        {"columnNakedQuintsButton", Button, "縦5", "largerSetsFrame", 104, 80, 33, 25, 0},
        {"crossBandXWingsButton", Button, "＃4", "client", 304, 344, 33, 25, 0},
        {"pairChainsButton", Button, "変4", "client", 304, 376, 33, 25, 0},
        {"tarselWingsButton", Button, "Tarsel", "client", 304, 408, 33, 25, 8.25},
    };
    // Each row is checked independently; SCOPED_TRACE tags every failure inside the loop with the
    // control's name.
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        auto* widget = form.findChild<QWidget*>(c.name);
        // ASSERT ends the test on a missing name instead of dereferencing null on the next line.
        ASSERT_NE(widget, nullptr);
        // The parent is compared by object name, so the central widget must be named "client" for
        // the top-level rows to pass.
        EXPECT_EQ(widget->parentWidget()->objectName(), c.parent);
        // Geometry is relative to the parent, so frame buttons use frame coordinates:
        // boxHiddenPairsButton at (8, 16) inside pairsFrame sits at (120, 344) in the client.
        EXPECT_EQ(widget->geometry(), QRect(c.x, c.y, c.w, c.h));
        // Rows with 0 points must match the window's own font size exactly, not merely any
        // default.
        EXPECT_DOUBLE_EQ(widget->font().pointSizeF(),
                         c.points > 0 ? c.points : form.font().pointSizeF());
        switch (c.kind) {
            // Pictures are checked by class alone; their caption is nullptr and never read.
            case Picture:
                EXPECT_NE(qobject_cast<platform::Picture*>(widget), nullptr);
                break;
            case Label:
                // ASSERT before reading text() so a widget of the wrong class stops the test
                // rather than crashing it.
                ASSERT_NE(qobject_cast<QLabel*>(widget), nullptr);
                EXPECT_EQ(qobject_cast<QLabel*>(widget)->text(), c.caption);
                break;
            case Button:
                ASSERT_NE(qobject_cast<QPushButton*>(widget), nullptr);
                EXPECT_EQ(qobject_cast<QPushButton*>(widget)->text(), c.caption);
                break;
            case Frame:
                ASSERT_NE(qobject_cast<QGroupBox*>(widget), nullptr);
                EXPECT_EQ(qobject_cast<QGroupBox*>(widget)->title(), c.caption);
                break;
        }
    }
    // The divider runs from (56, 336) down to (56, 440).
    auto* line = form.findChild<QFrame*>("fillDivider");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->parentWidget(), form.centralWidget());
    // A QRect built from two corner points includes both, so the divider is 1 pixel wide and 105
    // pixels tall (440 - 336 + 1).
    EXPECT_EQ(line->geometry(), QRect(QPoint(56, 336), QPoint(56, 440)));

    QStringList items;
    // Walks the first menu's actions in order; the separator has empty text, which leaves the
    // double space after its name in the expected string.
    for (QAction* action : form.menuBar()->actions().at(0)->menu()->actions()) {
        items << action->objectName() + " " + action->text();
    }
    // The files' items first, then new puzzles.
    EXPECT_EQ(items.join(" | ").toStdString(),
              "openPuzzleAction 開く(&O)... | savePuzzleAction 保存(&S)... | newPuzzleSeparator  | "
              "newPuzzleMenuAction 新しい問題(&N)");
}

TEST_F(Window, CaptionsUseAJapaneseProportionalGothicAtTheirSizes) {
    const struct {
        QWidget* widget;
        double points;
    } cases[] = {{&form.remainingCount(1), 14.25},
                 {&form.solvedLabel(), 12},
                 {&form.button(Button::BoxHiddenPairs), 8.25},
                 {&form.button(Button::TarselWings), 8.25},
                 {&form.button(Button::ProblemEntry), 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        // QFontInfo reports the family actually resolved, which can differ from the one requested,
        // so either of two Japanese proportional gothics is accepted.
        const QFontInfo info(c.widget->font());
        EXPECT_TRUE(info.family() == "ＭＳ Ｐゴシック" || info.family() == "IPAPGothic")
            << info.family().toStdString();
        // The size is read from the requested font, not from QFontInfo, so it checks what the
        // window set.
        EXPECT_DOUBLE_EQ(c.widget->font().pointSizeF(), c.points);
    }
}

// The frame of the larger sets is 89 pixels wide; the buttons at x 104 inside
// it are clipped away but still run their technique.
TEST_F(Window, ClippedFrameButtonsAreOutOfSight) {
    // An empty visible region means no pixel is on screen: at x 104 the quint buttons start past
    // the frame's 89-pixel width.
    for (const Button quints : {Button::RowNakedQuints, Button::ColumnNakedQuints}) {
        EXPECT_TRUE(form.button(quints).visibleRegion().isEmpty()) << quints;
    }
    // The quad button spans x 48 to 81, inside the frame, showing the check can tell a shown
    // button from a clipped one.
    EXPECT_FALSE(form.button(Button::ColumnNakedQuads).visibleRegion().isEmpty());
}

TEST_F(Window, EachTechniqueButtonRunsTheFrameForItself) {
    for (const TechniqueButton& technique : techniqueButtons) {
        const Button n = technique.button;
        SCOPED_TRACE(n);
        // Every tool button is re-enabled before each press so a button disabled by the previous
        // iteration does not hide a wrong result.
        for (const Button other : toolButtons) {
            SetEnabled(other, true);
        }
        Press(n);
        // The frame always disables the pressed button, and only that one
        // when nothing changed.
        for (const Button other : toolButtons) {
            // On the fixture's empty board no technique changes anything, so exactly the pressed
            // button ends disabled.
            EXPECT_EQ(Enabled(other), other != n) << other;
        }
        // Any wait cursor a technique sets must be restored before the press returns.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

// Cases sit on both sides of each band edge; from row 150 on, the edges fall one row later than a
// plain 30-row split, e.g. row 150 still selects 5 where 150 / 30 + 1 would give 6.
TEST_F(Window, PaletteRowsSelectDigitsWithThePaletteUnit) {
    const struct {
        int pixelRow;
        int digit;
    } cases[] = {{0, 1},   {29, 1},  {30, 2},  {119, 4}, {120, 5}, {150, 5},
                 {151, 6}, {180, 6}, {181, 7}, {240, 8}, {241, 9}, {269, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixelRow);
        // Each click replaces the previous choice, so the cases need no reset between them.
        ClickPalette(c.pixelRow);
        EXPECT_EQ(board().selectedDigit, c.digit);
    }
}

// The strip shows the sheet's red column; the chosen digit's cell inside its
// frame lines shows the black digit instead.
TEST_F(Window, PaletteShowsTheChosenDigitInBlack) {
    const QImage& sheet = form.spriteSheet().image();
    const auto expectPalette = [&](int chosen) {
        // The expected strip is 32 wide but only x 0 to 29 is copied, so columns 30 and 31 must
        // stay white.
        QImage expected(32, 270, QImage::Format_RGB32);
        expected.fill(Qt::white);
        for (int y = 0; y < 270; ++y) {
            for (int x = 0; x < 30; ++x) {
                // The black cell is the 26x26 square two pixels inside the chosen band; for 5 that
                // is rows 122 to 147, while the two-pixel rim keeps the red column's frame lines.
                const bool inChosen = chosen > 0 && x >= 2 && x < 28 &&
                                      y >= 30 * (chosen - 1) + 2 && y < 30 * (chosen - 1) + 28;
                expected.setPixel(x, y, inChosen ? sheet.pixel(x, y) : sheet.pixel(30 + x, y));
            }
        }
        EXPECT_EQ(form.palette().image(), expected);
    };
    // With no digit chosen inChosen is false everywhere, so the whole strip must equal the red
    // column.
    expectPalette(0);
    ChooseDigit(5);
    expectPalette(5);
    // Choosing 7 after 5 must also return 5's cell to red, since the expected image has only one
    // black cell.
    ChooseDigit(7);
    expectPalette(7);
}

TEST_F(Window, LaterActivationsKeepTheHighlight) {
    ChooseDigit(3);
    const QImage highlighted = form.palette().image();
    // An activation and a hide and show must neither redraw the palette without the highlight nor
    // clear the chosen digit.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &activate);
    form.hide();
    form.show();
    EXPECT_EQ(form.palette().image(), highlighted);
    EXPECT_EQ(board().selectedDigit, 3);
}

// A plain test without the fixture, because the fixture shows its window in the constructor; the
// palette stays all white until the first show.
TEST(WindowStart, PaletteIsBlankUntilTheWindowIsShown) {
    platform::ScriptedDialogs dialogs;
    SolverWindow form(&dialogs);
    QImage white(32, 270, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(form.palette().image(), white);
    form.show();
    EXPECT_NE(form.palette().image(), white);
}

TEST_F(Window, QuitClosesTheWindow) {
    ASSERT_TRUE(form.isVisible());
    // Pressing quit must leave the window hidden.
    Press(Button::Quit);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace marvik::testing
