// The window itself: its frame, the palette, the buttons that are wired to
// the technique frame and the quit button.
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QMenuBar>

#include "WindowFixture.h"
#include "board/Sprites.h"

namespace marvik::testing {
namespace {

using Window = WindowTest;

TEST_F(Window, StartsAsAFixedKivaroWindowWithEveryButtonEnabled) {
    EXPECT_EQ(form.windowTitle(), "Kivaro");
    EXPECT_EQ(form.centralWidget()->size(), QSize(464, 448));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_EQ(form.menuBar()->actions().at(0)->text(), "ファイル(&F)");

    EXPECT_EQ(LabelText(2), "Ver1.05");
    for (const int n : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
        EXPECT_EQ(LabelText(n), "") << n;
    }
    for (int n = 1; n <= 29; ++n) {
        EXPECT_TRUE(Enabled(n)) << n;
    }
    EXPECT_EQ(board().selectedDigit, 0);
    EXPECT_FALSE(form.Picture3().isVisible());
}

TEST_F(Window, CaptionsUseAJapaneseProportionalGothicAtTheirSizes) {
    const struct {
        QWidget* widget;
        double points;
    } cases[] = {{&form.Label(3), 14.25},
                 {&form.Label(1), 12},
                 {&form.Command(13), 8.25},
                 {&form.Command(29), 8.25},
                 {&form.Command(1), 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        const QFontInfo info(c.widget->font());
        EXPECT_TRUE(info.family() == "ＭＳ Ｐゴシック" || info.family() == "IPAPGothic")
            << info.family().toStdString();
        EXPECT_DOUBLE_EQ(c.widget->font().pointSizeF(), c.points);
    }
}

// Frame2 is 89 pixels wide; the buttons at x 104 inside it are clipped away
// but still run their technique.
TEST_F(Window, ClippedFrameButtonsAreOutOfSight) {
    for (const int n : {24, 25}) {
        EXPECT_TRUE(form.Command(n).visibleRegion().isEmpty()) << n;
    }
    EXPECT_FALSE(form.Command(23).visibleRegion().isEmpty());
}

TEST_F(Window, EachTechniqueButtonRunsTheFrameForItself) {
    for (const int n : {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29}) {
        SCOPED_TRACE(n);
        for (const int other : toolButtons) {
            form.SetEnabled(other, true);
        }
        Press(n);
        // The frame always disables the pressed button, and only that one
        // when nothing changed.
        for (const int other : toolButtons) {
            EXPECT_EQ(Enabled(other), other != n) << other;
        }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Window, PaletteRowsSelectDigitsWithThePaletteUnit) {
    const struct {
        int pixelRow;
        int digit;
    } cases[] = {{0, 1},   {29, 1},  {30, 2},  {119, 4}, {120, 5}, {150, 5},
                 {151, 6}, {180, 6}, {181, 7}, {240, 8}, {241, 9}, {269, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixelRow);
        ClickPalette(c.pixelRow);
        EXPECT_EQ(board().selectedDigit, c.digit);
        EXPECT_EQ(board().paletteIndex, c.digit - 1);
        EXPECT_EQ(board().paletteSpriteX, 2);
        EXPECT_EQ(board().paletteSpriteY, 30 * (c.digit - 1) + 2);
    }
}

// The strip shows the sheet's red column; the chosen digit's cell inside its
// frame lines shows the black digit instead.
TEST_F(Window, PaletteShowsTheChosenDigitInBlack) {
    const QImage& sheet = form.Picture3().Image();
    const auto expectPalette = [&](int chosen) {
        QImage expected(32, 270, QImage::Format_RGB32);
        expected.fill(Qt::white);
        for (int y = 0; y < 270; ++y) {
            for (int x = 0; x < 30; ++x) {
                const bool inChosen = chosen > 0 && x >= 2 && x < 28 &&
                                      y >= 30 * (chosen - 1) + 2 && y < 30 * (chosen - 1) + 28;
                expected.setPixel(x, y, inChosen ? sheet.pixel(x, y) : sheet.pixel(30 + x, y));
            }
        }
        EXPECT_EQ(form.Picture2().Image(), expected);
    };
    expectPalette(0);
    ChooseDigit(5);
    expectPalette(5);
    ChooseDigit(7);
    expectPalette(7);
}

TEST_F(Window, LaterActivationsKeepTheHighlight) {
    ChooseDigit(3);
    const QImage highlighted = form.Picture2().Image();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &activate);
    form.hide();
    form.show();
    EXPECT_EQ(form.Picture2().Image(), highlighted);
    EXPECT_EQ(board().selectedDigit, 3);
}

TEST(WindowStart, PaletteIsBlankUntilTheWindowIsShown) {
    platform::ScriptedDialogs dialogs;
    Form1 form(&dialogs);
    QImage white(32, 270, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(form.Picture2().Image(), white);
    form.show();
    EXPECT_NE(form.Picture2().Image(), white);
}

TEST_F(Window, QuitClosesTheWindow) {
    ASSERT_TRUE(form.isVisible());
    Press(27);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace marvik::testing
