// The 表示 menu's zoom and dark scheme on the real window: the whole layout
// scaled and put back exactly, presses on the scaled board and palette
// landing on the same cells and digits, the pictures sharp at whole zooms,
// the dark scheme shown through the colour map while the board keeps its
// pixels, the shapes that go with the tints, and the choices kept.
#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <map>
#include <set>

#include "WindowFixture.h"
#include "appearance/Zoom.h"
#include "hints/CandidateView.h"
#include "platform/Appearance.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/Puzzles.h"

namespace marvik::testing {
namespace {

using appearance::Overlay;
using appearance::Scaled;
using appearance::Scheme;

QRect ScaledRect(const QRect& rect, int percent) {
    const appearance::Span xs = appearance::ScaledSpan(rect.x(), rect.width(), percent);
    const appearance::Span ys = appearance::ScaledSpan(rect.y(), rect.height(), percent);
    return {xs.start, ys.start, xs.length, ys.length};
}

// A widget of the client area as it stands.
struct Placed {
    QWidget* widget;
    QRect geometry;
    double points;
};

class ZoomAndScheme : public WindowTest {
  protected:
    ZoomAndScheme() {
        QSettings().clear();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    ~ZoomAndScheme() override { QSettings().clear(); }

    void Zoom(int percent) {
        Trigger(QStringLiteral("zoom%1Action").arg(percent).toLatin1().constData());
        ASSERT_EQ(form.appearance().zoom(), percent);
    }
    void Key(QKeyCombination key) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &form, key.key(), key.keyboardModifiers());
    }

    std::vector<Placed> Layout() {
        std::vector<Placed> placed;
        for (QWidget* widget : form.centralWidget()->findChildren<QWidget*>()) {
            if (!widget->isWindow()) {
                placed.push_back({widget, widget->geometry(), widget->font().pointSizeF()});
            }
        }
        return placed;
    }
    QImage Screen() { return form.grab().toImage(); }
};

TEST_F(ZoomAndScheme, TheMenuOffersTheStepsTheKeysAndTheScheme) {
    auto* zoom = form.findChild<QMenu*>("zoomMenu");
    ASSERT_NE(zoom, nullptr);
    QStringList items;
    for (QAction* action : zoom->actions()) {
        items << action->objectName() + " " + action->text() + " " +
                     QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText) +
                     (action->isCheckable() ? QString(action->isChecked() ? " on" : " off") : "");
    }
    EXPECT_EQ(items.join(" | ").toStdString(),
              "zoom100Action 100 %(&1) Ctrl+0 on | zoom150Action 150 %(&5)  off | "
              "zoom200Action 200 %(&2)  off | zoom300Action 300 %(&3)  off | "
              "zoomStepSeparator   | zoomInAction 大きく(&I) Ctrl++; Ctrl+= | "
              "zoomOutAction 小さく(&O) Ctrl+-");

    // Screen readers get each item's name and what it does.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(zoom);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(QAccessible::Name), "拡大");
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        if (item->role() == QAccessible::Separator) {
            continue;
        }
        EXPECT_FALSE(item->text(QAccessible::Name).isEmpty()) << i;
    }

    // The keys step through the zooms, wherever the focus is, and stop at
    // the ends; each zoom checks its item alone.
    const struct {
        QKeyCombination key;
        int zoom;
    } steps[] = {{Qt::CTRL | Qt::Key_Plus, 150},  {Qt::CTRL | Qt::Key_Equal, 200},
                 {Qt::CTRL | Qt::Key_Plus, 300},  {Qt::CTRL | Qt::Key_Plus, 300},
                 {Qt::CTRL | Qt::Key_Minus, 200}, {Qt::CTRL | Qt::Key_0, 100},
                 {Qt::CTRL | Qt::Key_Minus, 100}};
    form.button(Button::ProblemEntry).setFocus();
    for (const auto& step : steps) {
        Key(step.key);
        EXPECT_EQ(form.appearance().zoom(), step.zoom);
        EXPECT_EQ(form.centralWidget()->size(),
                  QSize(Scaled(464, step.zoom), Scaled(448, step.zoom)));
        for (const int percent : appearance::zoomSteps) {
            EXPECT_EQ(
                form.findChild<QAction*>(QStringLiteral("zoom%1Action").arg(percent))->isChecked(),
                percent == step.zoom);
        }
    }
}

// Every place, size and font grows by the zoom, the window with them; the
// frame's hidden buttons stay hidden; back at 100 % the window is the one
// it was, pixel for pixel.
TEST_F(ZoomAndScheme, TheWholeLayoutScalesAndComesBackExactly) {
    const std::vector<Placed> before = Layout();
    const QImage screen = Screen();
    const QSize windowSize = form.size();
    const int menuHeight = form.menuBar()->height();
    const double windowPoints = form.font().pointSizeF();
    for (const int percent : {150, 200, 300, 100}) {
        SCOPED_TRACE(percent);
        Zoom(percent);
        QCoreApplication::processEvents();
        EXPECT_EQ(form.centralWidget()->size(), QSize(Scaled(464, percent), Scaled(448, percent)));
        EXPECT_EQ(form.width(), Scaled(464, percent));
        EXPECT_EQ(form.height(), form.menuBar()->height() + Scaled(448, percent));
        EXPECT_EQ(form.minimumSize(), form.maximumSize());
        EXPECT_DOUBLE_EQ(form.font().pointSizeF(), windowPoints * percent / 100);
        if (percent > 100) {
            EXPECT_GT(form.menuBar()->height(), menuHeight);
        }
        for (const Placed& placed : before) {
            SCOPED_TRACE(placed.widget->objectName().toStdString());
            EXPECT_EQ(placed.widget->geometry(), ScaledRect(placed.geometry, percent));
            EXPECT_DOUBLE_EQ(placed.widget->font().pointSizeF(), placed.points * percent / 100);
        }
        for (const Button quints : {Button::RowNakedQuints, Button::ColumnNakedQuints}) {
            EXPECT_TRUE(form.button(quints).visibleRegion().isEmpty()) << quints;
        }
        EXPECT_FALSE(form.button(Button::ColumnNakedQuads).visibleRegion().isEmpty());
        // The note's text grows with the window.
        Trigger("hintAction");
        EXPECT_DOUBLE_EQ(form.hintNote().font().pointSizeF(), windowPoints * percent / 100);
        Key(Qt::Key_Escape);
    }
    EXPECT_EQ(form.size(), windowSize);
    EXPECT_EQ(form.menuBar()->height(), menuHeight);
    EXPECT_EQ(Screen(), screen);
}

// A press at the middle of each cell and each palette digit as the screen
// shows them reaches that cell and that digit, at every zoom.
TEST_F(ZoomAndScheme, PressesLandOnTheSameCellsAndDigitsAtEveryZoom) {
    QSignalSpy pressed(&form.board(), &BoardWidget::cellPressed);
    for (const int percent : appearance::zoomSteps) {
        SCOPED_TRACE(percent);
        Zoom(percent);
        for (int d = 1; d <= 9; ++d) {
            QTest::mouseClick(&form.palette(), Qt::LeftButton, {},
                              {Scaled(15, percent), Scaled(30 * (d - 1) + 15, percent)});
            EXPECT_EQ(board().selectedDigit, d);
        }
        // The first and last pixel rows of the strip too (a null point would
        // be the middle).
        QTest::mouseClick(&form.palette(), Qt::LeftButton, {}, {1, 0});
        EXPECT_EQ(board().selectedDigit, 1);
        QTest::mouseClick(&form.palette(), Qt::LeftButton, {}, {0, form.palette().height() - 1});
        EXPECT_EQ(board().selectedDigit, 9);
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                pressed.clear();
                QTest::mouseClick(&form.board(), Qt::MiddleButton, {},
                                  {Scaled(30 * c + 15, percent), Scaled(30 * r + 15, percent)});
                ASSERT_EQ(pressed.size(), 1);
                EXPECT_EQ(pressed.at(0).at(0).toInt(), r);
                EXPECT_EQ(pressed.at(0).at(1).toInt(), c);
            }
        }
        // The scaled board's last pixel is the board's last.
        pressed.clear();
        QTest::mouseClick(&form.board(), Qt::MiddleButton, {},
                          {form.board().width() - 1, form.board().height() - 1});
        ASSERT_EQ(pressed.size(), 1);
        EXPECT_EQ(pressed.at(0).at(0).toInt(), 8);
        EXPECT_EQ(pressed.at(0).at(1).toInt(), 8);
    }
    // And a real placement at 300 %.
    Trigger("zoom300Action");
    board().inputMode = problemEntry;
    QTest::mouseClick(&form.palette(), Qt::LeftButton, {}, {45, Scaled(30 * 6 + 15, 300)});
    QTest::mouseClick(&form.board(), Qt::LeftButton, {},
                      {Scaled(30 * 4 + 15, 300), Scaled(30 * 6 + 15, 300)});
    EXPECT_EQ(board().cellDigit[6][4], 7);
}

// The pictures with everything shown over them: each board pixel repeated at
// whole zooms, smoothed at 150 %; what the board holds stays at 1:1.
TEST_F(ZoomAndScheme, PicturesRepeatPixelsAtWholeZoomsAndAreSmoothedBetween) {
    const std::vector<Puzzle> puzzles = ReadPuzzles();
    OpenBoard(PartlySolved(puzzles.at(0), 0));
    Trigger("candidatesAction");
    Trigger("highlightAction");
    ChooseDigit(5);
    Press(Button::MarkNakedSingles);
    Trigger("hintAction");
    const QImage layer = form.board().image();
    const QImage shown = form.board().shown();
    for (const int percent : {200, 300, 150}) {
        SCOPED_TRACE(percent);
        Zoom(percent);
        const QSize size(Scaled(270, percent), Scaled(270, percent));
        const QImage screen = form.board().grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), size);
        const QImage repeated = shown.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (percent == 150) {
            // Colours between the board's own at the edges of its pixels.
            std::set<QRgb> own;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    own.insert(shown.pixel(x, y));
                }
            }
            int between = 0;
            for (int y = 0; y < screen.height(); ++y) {
                for (int x = 0; x < screen.width(); ++x) {
                    between += own.contains(screen.pixel(x, y)) ? 0 : 1;
                }
            }
            EXPECT_GT(between, 1000);
        } else {
            EXPECT_EQ(screen, repeated);
            const QImage palette =
                form.palette().grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(palette, form.palette().shown().scaled(palette.size(), Qt::IgnoreAspectRatio,
                                                             Qt::FastTransformation));
        }
        EXPECT_EQ(form.board().image(), layer);
        EXPECT_EQ(form.board().shown(), shown);
    }
}

// The board and the palette show their pixels through the dark colours and
// the chrome turns dark; the layers, which the window reads and draws into,
// keep their own. Off again, the window is the one it was.
TEST_F(ZoomAndScheme, TheDarkSchemeShowsThePicturesThroughItsColoursAndGoesBackExactly) {
    const std::vector<Puzzle> puzzles = ReadPuzzles();
    OpenBoard(PartlySolved(puzzles.at(0), 3));
    Press(Button::MarkNakedSingles);
    ChooseDigit(4);
    const QImage layer = form.board().image();
    const QImage paletteLayer = form.palette().image();
    const QPalette chrome = QApplication::palette();
    const QImage screen = Screen();

    const auto luminance = [](const QColor& c) {
        return appearance::RelativeLuminance(appearance::Rgb{static_cast<std::uint8_t>(c.red()),
                                                             static_cast<std::uint8_t>(c.green()),
                                                             static_cast<std::uint8_t>(c.blue())});
    };
    const auto expectMapped = [](const platform::Picture& picture) {
        const QImage& own = picture.image();
        const QImage shown = picture.shown();
        for (int y = 0; y < own.height(); ++y) {
            for (int x = 0; x < own.width(); ++x) {
                ASSERT_EQ(shown.pixel(x, y), platform::DarkSchemePixel(own.pixel(x, y)))
                    << x << "," << y;
            }
        }
    };

    Trigger("darkSchemeAction");
    QCoreApplication::processEvents();  // the palette reaches the widgets
    EXPECT_EQ(form.appearance().scheme(), Scheme::Dark);
    expectMapped(form.board());
    expectMapped(form.palette());
    EXPECT_EQ(form.board().image(), layer);
    EXPECT_EQ(form.palette().image(), paletteLayer);
    EXPECT_LT(luminance(form.palette().palette().color(QPalette::Window)), 0.05);
    EXPECT_LT(luminance(form.button(Button::Quit).palette().color(QPalette::Button)), 0.1);
    EXPECT_GT(luminance(form.versionLabel().palette().color(QPalette::WindowText)), 0.5);
    Trigger("hintAction");
    EXPECT_LT(luminance(form.hintNote().palette().color(QPalette::ToolTipBase)), 0.1);
    Key(Qt::Key_Escape);

    Trigger("darkSchemeAction");
    QCoreApplication::processEvents();
    EXPECT_EQ(form.appearance().scheme(), Scheme::Light);
    EXPECT_EQ(form.board().shown(), form.board().image());
    EXPECT_EQ(QApplication::palette(), chrome);
    EXPECT_EQ(Screen(), screen);

    // Drawing goes on in the board's own colours and shows in the dark ones.
    Trigger("darkSchemeAction");
    board() = Board{};
    board().inputMode = problemEntry;
    Place(4, 0, 0);
    Place(9, 0, 8);
    ChooseDigit(2);
    ASSERT_EQ(board().cellDigit[0][0], 4);
    ASSERT_NE(form.board().image(), layer);
    expectMapped(form.board());
    expectMapped(form.palette());
    Trigger("darkSchemeAction");
}

// The state each tint shows has its shape too, in both schemes, in the
// scheme's colour for it: the hint's cells a corner triangle and its digits
// brackets, a problem's cells a wavy line, the chosen digit's cells a line
// under the digit. Only the cells in that state have it.
TEST_F(ZoomAndScheme, EveryTintedStateHasItsShapeInBothSchemes) {
    const auto pixelAt = [&](int row, int col, int dx, int dy) {
        const PixelPoint at = cellOrigin(row, col);
        return form.board().shown().pixel(at.x + dx, at.y + dy);
    };
    const auto cellsWith = [&](int dx, int dy, QColor colour) {
        std::set<std::pair<int, int>> cells;
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                if (pixelAt(r, c, dx, dy) == colour.rgb()) {
                    cells.insert({r, c});
                }
            }
        }
        return cells;
    };
    Trigger("candidatesAction");
    Trigger("highlightAction");
    for (const Scheme scheme : {Scheme::Light, Scheme::Dark}) {
        SCOPED_TRACE(scheme == Scheme::Light ? "light" : "dark");
        form.appearance().setScheme(scheme);
        const auto colour = [&](Overlay overlay) { return platform::ColourOf(overlay, scheme); };

        // A box naked pair: the hint rules 3 and 7 out of the box's other
        // cells.
        board() = BoardFromCandidates("r0c0=37 r0c1=37");
        board().inputMode = answerEntry;
        form.showSession();
        Trigger("hintAction");
        const std::set<std::pair<int, int>> hinted{{0, 2}, {1, 0}, {1, 1}, {1, 2},
                                                   {2, 0}, {2, 1}, {2, 2}};
        EXPECT_EQ(cellsWith(24, 1, colour(Overlay::HintMark)), hinted);
        // The bracket over the small 3 and under the small 7 of those cells.
        const PixelPoint three = SmallDigitOffset(3);
        const PixelPoint seven = SmallDigitOffset(7);
        EXPECT_EQ(cellsWith(three.x + 1, three.y - 1, colour(Overlay::HintMark)), hinted);
        EXPECT_EQ(cellsWith(seven.x + 1, seven.y + smallDigitHeight, colour(Overlay::HintMark)),
                  hinted);
        Key(Qt::Key_Escape);
        EXPECT_TRUE(cellsWith(24, 1, colour(Overlay::HintMark)).empty());

        // A digit with no place in row 4: the row's cells are the problem.
        board() = BoardFromCandidates("r4-5");
        board().inputMode = answerEntry;
        form.showSession();
        Trigger("hintAction");
        std::set<std::pair<int, int>> row;
        for (int c = 0; c < 9; ++c) {
            row.insert({4, c});
        }
        // x 1 of the wave lies on its top row, x 3 on its bottom one.
        EXPECT_EQ(cellsWith(1, 24, colour(Overlay::ProblemMark)), row);
        EXPECT_EQ(cellsWith(3, 26, colour(Overlay::ProblemMark)), row);
        Key(Qt::Key_Escape);

        // The chosen digit's cells: a line under the digit.
        board() = BoardFromCandidates("r2c3=6 r7c5=6 r5c5=1");
        board().inputMode = answerEntry;
        board().cellDigit[2][3] = 6;
        board().cellDigit[7][5] = 6;
        board().cellDigit[5][5] = 1;
        form.showSession();
        ChooseDigit(6);
        EXPECT_EQ(cellsWith(10, 19, colour(Overlay::HighlightMark)),
                  (std::set<std::pair<int, int>>{{2, 3}, {7, 5}}));
        ChooseDigit(1);
        EXPECT_EQ(cellsWith(10, 20, colour(Overlay::HighlightMark)),
                  (std::set<std::pair<int, int>>{{5, 5}}));
    }
    form.appearance().setScheme(Scheme::Light);
}

// The zoom and the scheme are kept for the next start, which opens with
// them; a new window without a setting is the window as it always was.
TEST_F(ZoomAndScheme, TheChoicesAreKeptForTheNextStart) {
    const QImage screen = Screen();
    Trigger("zoom200Action");
    Trigger("darkSchemeAction");
    {
        SolverWindow second(&dialogs);
        second.show();
        EXPECT_EQ(second.appearance().zoom(), 200);
        EXPECT_EQ(second.appearance().scheme(), Scheme::Dark);
        EXPECT_TRUE(second.findChild<QAction*>("zoom200Action")->isChecked());
        EXPECT_TRUE(second.findChild<QAction*>("darkSchemeAction")->isChecked());
        EXPECT_EQ(second.centralWidget()->size(), QSize(928, 896));
        EXPECT_EQ(second.board().size(), QSize(540, 540));
        EXPECT_NE(second.board().shown(), second.board().image());
    }
    QSettings().setValue("view/zoom", 125);  // no step: 100 %
    QSettings().setValue("view/dark", false);
    SolverWindow third(&dialogs);
    third.show();
    EXPECT_EQ(third.appearance().zoom(), 100);
    EXPECT_EQ(third.centralWidget()->size(), QSize(464, 448));
    EXPECT_EQ(third.board().shown(), third.board().image());
    Trigger("zoom100Action");
    Trigger("darkSchemeAction");
    EXPECT_EQ(Screen(), screen);
}

}  // namespace
}  // namespace marvik::testing
