// The window itself: its frame, the palette, the buttons that are wired to
// the technique frame and the quit button.
#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>

#include "WindowFixture.h"
#include "board/Sprites.h"
#include "techniques/TechniqueFrame.h"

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
    for (const Button n : allButtons) {
        EXPECT_TRUE(Enabled(n)) << n;
    }
    EXPECT_EQ(board().selectedDigit, 0);
    EXPECT_FALSE(form.Picture3().isVisible());
}

// Every control of the layout: kind, caption, parent, place and size, font.
TEST_F(Window, EveryControlSitsWhereTheLayoutPutsIt) {
    enum Kind { Picture, Label, Button, Frame };
    const struct {
        const char* name;
        Kind kind;
        const char* caption;  // nullptr: not checked (pictures)
        const char* parent;   // "client", "Frame1" or "Frame2"
        int x, y, w, h;
        double points;  // 0: the window's font
    } controls[] = {
        {"Picture1", Picture, nullptr, "client", 8, 16, 270, 270, 0},
        {"Picture2", Picture, nullptr, "client", 296, 16, 32, 270, 0},
        {"Picture3", Picture, nullptr, "client", 472, 40, 105, 313, 0},
        {"Label3", Label, "", "client", 336, 18, 33, 33, 14.25},
        {"Label4", Label, "", "client", 336, 48, 33, 33, 14.25},
        {"Label5", Label, "", "client", 336, 80, 33, 25, 14.25},
        {"Label6", Label, "", "client", 336, 112, 33, 25, 14.25},
        {"Label7", Label, "", "client", 336, 140, 33, 33, 14.25},
        {"Label8", Label, "", "client", 336, 168, 33, 25, 14.25},
        {"Label9", Label, "", "client", 336, 200, 33, 25, 14.25},
        {"Label10", Label, "", "client", 336, 232, 33, 25, 14.25},
        {"Label11", Label, "", "client", 336, 264, 33, 25, 14.25},
        {"Label1", Label, "", "client", 392, 360, 65, 17, 12},
        {"Label2", Label, "Ver1.05", "client", 400, 392, 65, 17, 12},
        {"Command1", Button, "問題入力", "client", 392, 232, 65, 25, 0},
        {"Command2", Button, "答え入力", "client", 392, 264, 65, 25, 0},
        {"Command3", Button, "一時保存", "client", 392, 296, 65, 25, 0},
        {"Command4", Button, "戻す", "client", 392, 328, 65, 25, 0},
        {"Command27", Button, "終了", "client", 400, 416, 57, 25, 0},
        {"Command5", Button, "口", "client", 48, 296, 33, 25, 0},
        {"Command6", Button, "*", "client", 96, 296, 33, 25, 0},
        {"Command7", Button, "横", "client", 144, 296, 33, 25, 0},
        {"Command8", Button, "縦", "client", 192, 296, 33, 25, 0},
        {"Command9", Button, "口", "client", 8, 344, 41, 25, 0},
        {"Command10", Button, "*", "client", 8, 376, 41, 25, 0},
        {"Command11", Button, "複合1", "client", 64, 344, 41, 25, 0},
        {"Command12", Button, "複合2", "client", 64, 376, 41, 25, 0},
        {"Frame1", Frame, "定員2", "client", 112, 328, 89, 113, 0},
        {"Command13", Button, "口21", "Frame1", 8, 16, 33, 25, 8.25},
        {"Command14", Button, "横21", "Frame1", 8, 48, 33, 25, 8.25},
        {"Command15", Button, "縦21", "Frame1", 8, 80, 33, 25, 8.25},
        {"Command16", Button, "口22", "Frame1", 48, 16, 33, 25, 8.25},
        {"Command17", Button, "横22", "Frame1", 48, 48, 33, 25, 8.25},
        {"Command18", Button, "縦22", "Frame1", 48, 80, 33, 25, 8.25},
        {"Frame2", Frame, "定員3_4", "client", 208, 328, 89, 113, 0},
        {"Command19", Button, "口3", "Frame2", 8, 16, 33, 25, 0},
        {"Command20", Button, "横3", "Frame2", 8, 48, 33, 25, 0},
        {"Command21", Button, "縦3", "Frame2", 8, 80, 33, 25, 0},
        {"Command22", Button, "横4", "Frame2", 48, 48, 33, 25, 0},
        {"Command23", Button, "縦4", "Frame2", 48, 80, 33, 25, 0},
        {"Command24", Button, "横5", "Frame2", 104, 48, 33, 25, 0},
        {"Command25", Button, "縦5", "Frame2", 104, 80, 33, 25, 0},
        {"Command26", Button, "＃4", "client", 304, 344, 33, 25, 0},
        {"Command28", Button, "変4", "client", 304, 376, 33, 25, 0},
        {"Command29", Button, "Tarsel", "client", 304, 408, 33, 25, 8.25},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        auto* widget = form.findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), c.parent);
        EXPECT_EQ(widget->geometry(), QRect(c.x, c.y, c.w, c.h));
        EXPECT_DOUBLE_EQ(widget->font().pointSizeF(),
                         c.points > 0 ? c.points : form.font().pointSizeF());
        switch (c.kind) {
            case Picture:
                EXPECT_NE(qobject_cast<platform::Picture*>(widget), nullptr);
                break;
            case Label:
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
    // Line1 runs from (56, 336) down to (56, 440).
    auto* line = form.findChild<QFrame*>("Line1");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->parentWidget(), form.centralWidget());
    EXPECT_EQ(line->geometry(), QRect(QPoint(56, 336), QPoint(56, 440)));

    QStringList items;
    for (QAction* action : form.menuBar()->actions().at(0)->menu()->actions()) {
        items << action->objectName() + " " + action->text();
    }
    EXPECT_EQ(items.join(" | ").toStdString(), "menO 開く(&O)... | menS 保存(&S)...");
}

TEST_F(Window, CaptionsUseAJapaneseProportionalGothicAtTheirSizes) {
    const struct {
        QWidget* widget;
        double points;
    } cases[] = {{&form.Label(3), 14.25},
                 {&form.Label(1), 12},
                 {&form.Command(Button::BoxHiddenPairs), 8.25},
                 {&form.Command(Button::TarselWings), 8.25},
                 {&form.Command(Button::ProblemEntry), 9}};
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
    for (const Button quints : {Button::RowNakedQuints, Button::ColumnNakedQuints}) {
        EXPECT_TRUE(form.Command(quints).visibleRegion().isEmpty()) << quints;
    }
    EXPECT_FALSE(form.Command(Button::ColumnNakedQuads).visibleRegion().isEmpty());
}

TEST_F(Window, EachTechniqueButtonRunsTheFrameForItself) {
    for (const TechniqueButton& technique : techniqueButtons) {
        const Button n = technique.button;
        SCOPED_TRACE(n);
        for (const Button other : toolButtons) {
            form.SetEnabled(other, true);
        }
        Press(n);
        // The frame always disables the pressed button, and only that one
        // when nothing changed.
        for (const Button other : toolButtons) {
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
    Press(Button::Quit);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace marvik::testing
