// The board at a device pixel ratio of 2: what the screen shows is the 1:1
// picture with every pixel doubled, the candidate view and the cursor too, so
// nothing is smoothed.
#include <QApplication>
#include <QSettings>

#include "WindowFixture.h"
#include "tests/support/Puzzles.h"

namespace marvik::testing {
namespace {

using HiDpi = WindowTest;

TEST_F(HiDpi, BoardWithEverythingShownIsThePictureWithPixelsDoubled) {
    ASSERT_EQ(form.devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2, as ctest does";
    QSettings().clear();
    const std::vector<Puzzle> puzzles = ReadPuzzles();
    OpenBoard(PartlySolved(puzzles.at(0), 0));
    Trigger("candidatesAction");
    Trigger("highlightAction");
    QSettings().clear();
    Press(Button::MarkNakedSingles);
    Press(Button::MarkColumnHiddenSingles);
    ChooseDigit(5);
    const auto expectDoubled = [&] {
        const QImage shown = form.board().shown();
        const QImage screen = form.board().grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), shown.size() * 2);
        EXPECT_EQ(screen,
                  shown.scaled(shown.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    };
    // The first technique that rules something out: its candidates show
    // struck through.
    for (const Button technique : techniqueButtonsInSight) {
        Press(technique);
        if (!dialogs.shown.empty()) {
            break;
        }
    }
    ASSERT_FALSE(dialogs.shown.empty());
    expectDoubled();
    Trigger("hintAction");
    expectDoubled();
}

}  // namespace
}  // namespace marvik::testing

namespace marvik::testing {
namespace {

// The zoom on a screen of twice the density: at 200 % each board pixel is
// four screen pixels across, and presses still land on their cells.
TEST_F(HiDpi, TheZoomComposesWithTheScreensDensity) {
    QSettings().clear();
    Trigger("candidatesAction");
    Trigger("zoom200Action");
    QSettings().clear();
    const QImage shown = form.board().shown();
    const QImage screen = form.board().grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen.size(), shown.size() * 4);
    EXPECT_EQ(screen,
              shown.scaled(shown.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    int pressedRow = -1;
    int pressedCol = -1;
    QObject::connect(&form.board(), &BoardWidget::cellPressed, &form.board(),
                     [&](int row, int col, Qt::MouseButton) {
                         pressedRow = row;
                         pressedCol = col;
                     });
    QTest::mouseClick(&form.board(), Qt::MiddleButton, {}, {60 * 7 + 30, 60 * 2 + 30});
    EXPECT_EQ(pressedRow, 2);
    EXPECT_EQ(pressedCol, 7);
    Trigger("zoom100Action");
    QSettings().clear();
}

}  // namespace
}  // namespace marvik::testing
