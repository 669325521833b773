// What the window tells a newcomer and a screen reader: tooltips and
// accessible names and descriptions of the tool buttons, the board and the
// palette, none of which changes a pixel of the window.
#include <QImage>
#include <QToolTip>

#include "WindowFixture.h"
#include "board/PressReport.h"
#include "hints/ButtonTexts.h"

namespace marvik::testing {
namespace {

using Window = WindowTest;

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TEST_F(Window, ToolButtonsSayWhatTheyLookFor) {
    for (const Button tool : toolButtons) {
        SCOPED_TRACE(tool);
        const ButtonText& text = TextOf(tool);
        const QPushButton& button = form.button(tool);
        // The table names the button by the caption it carries.
        EXPECT_EQ(button.text(), Utf8(text.caption));
        EXPECT_EQ(button.toolTip(), Utf8(text.description));
        EXPECT_EQ(button.accessibleName(), QString::fromStdString(AccessibleName(text)));
        EXPECT_EQ(button.accessibleDescription(), Utf8(text.description));
    }
    // The mode, snapshot and quit buttons keep their captions as names.
    for (const Button other : {Button::ProblemEntry, Button::AnswerEntry, Button::KeepSnapshot,
                               Button::RestoreSnapshot, Button::Quit}) {
        EXPECT_EQ(form.button(other).text(), Utf8(TextOf(other).caption)) << other;
        EXPECT_TRUE(form.button(other).toolTip().isEmpty()) << other;
        EXPECT_TRUE(form.button(other).accessibleName().isEmpty()) << other;
    }
    EXPECT_EQ(form.board().accessibleName(), Utf8(boardName));
    EXPECT_EQ(form.board().accessibleDescription(), Utf8(boardDescription));
    EXPECT_EQ(form.palette().accessibleName(), Utf8(paletteName));
    EXPECT_EQ(form.palette().accessibleDescription(), Utf8(paletteDescription));
}

// A tooltip shows only while the pointer rests on a button: the window looks
// the same with the texts as without them.
TEST_F(Window, TextsLeaveEveryPixelAsItWas) {
    QApplication::processEvents();
    const QImage with = form.grab().toImage();
    EXPECT_FALSE(QToolTip::isVisible());
    for (const Button tool : toolButtons) {
        QPushButton& button = form.button(tool);
        button.setToolTip({});
        button.setAccessibleName({});
        button.setAccessibleDescription({});
    }
    for (QWidget* picture :
         {static_cast<QWidget*>(&form.board()), static_cast<QWidget*>(&form.palette())}) {
        picture->setAccessibleName({});
        picture->setAccessibleDescription({});
    }
    QApplication::processEvents();
    EXPECT_EQ(form.grab().toImage(), with);
}

}  // namespace
}  // namespace marvik::testing
