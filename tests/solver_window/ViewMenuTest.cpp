// The 表示 menu on the real window, read from the pictures: the candidates
// drawn over the board, what a press ruled out or filled, the chosen digit
// highlighted, the hint and its note, the settings across runs, and that
// none of it changes the board, the layer or anything the window did before.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <algorithm>
#include <functional>
#include <map>

#include "WindowFixture.h"
#include "hints/BoardPicture.h"
#include "hints/CandidateView.h"
#include "tests/hints/HintsFixtures.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/Puzzles.h"

namespace marvik::testing {
namespace {

QRect GlyphBox(int row, int col, int d) {
    const PixelPoint at = SmallDigitAt(row, col, d);
    return QRect(at.x, at.y, smallDigitWidth, smallDigitHeight);
}

QRect Interior(int row, int col) {
    return QRect(QPoint(CellInterior(col).first, CellInterior(row).first),
                 QPoint(CellInterior(col).last, CellInterior(row).last));
}

// What one cell shows over its layer, read from the pixels in which the
// board as shown differs from its layer: dark ones (ink) and light ones
// (tints and boxes).
struct CellLook {
    std::string digits{};      // small digits: ink in their glyph box
    std::string struck{};      // small digits with ink out of both sides of the box's middle row
    std::string rising{};      // small digits with ink left of the bottom row, right of the top
    std::string boxed{};       // small digits with a light box behind them
    bool tinted = false;       // a pixel that nothing but a tint reaches
    bool outlined = false;     // the fill outline's corner
    bool spritesWhole = true;  // every non-white pixel of the layer shows unchanged

    bool operator==(const CellLook&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CellLook& look) {
    return out << "digits " << look.digits << " struck " << look.struck << " rising " << look.rising
               << " boxed " << look.boxed << (look.tinted ? " tinted" : "")
               << (look.outlined ? " outlined" : "")
               << (look.spritesWhole ? "" : " sprites covered");
}

class ViewMenu : public WindowTest {
  protected:
    ViewMenu() {
        QSettings().clear();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    ~ViewMenu() override { QSettings().clear(); }

    // A key as the user types it: to the control with the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &form, key, modifiers);
    }

    QAction& Item(const char* name) { return *form.findChild<QAction*>(name); }
    void ShowCandidates() {
        if (!Item("candidatesAction").isChecked()) {
            Trigger("candidatesAction");
        }
    }
    void ShowHighlight() {
        if (!Item("highlightAction").isChecked()) {
            Trigger("highlightAction");
        }
    }

    // Small digits are read in empty cells only; filled cells are outlined
    // over their sprite area's edge, which the glyph boxes share.
    CellLook Look(int row, int col) {
        const PixelPoint origin = cellOrigin(row, col);
        // Clear of the glyph boxes, the sprites, the cursor and the outline.
        const QPoint tintOnly(origin.x + 7, origin.y + 7);
        const QImage shown = form.board().shown();
        const QImage& layer = form.board().image();
        const auto changed = [&](int x, int y) { return shown.pixel(x, y) != layer.pixel(x, y); };
        const auto ink = [&](int x, int y) {
            return changed(x, y) && qGray(shown.pixel(x, y)) < 160;
        };
        const auto box = [&](int x, int y) {
            return changed(x, y) && !ink(x, y) && shown.pixel(x, y) != shown.pixel(tintOnly);
        };
        CellLook look;
        for (int d = 1; d <= 9 && board().cellDigit[row][col] == 0; ++d) {
            const QRect glyph = GlyphBox(row, col, d);
            bool inked = false;
            for (int y = glyph.top(); y <= glyph.bottom(); ++y) {
                for (int x = glyph.left(); x <= glyph.right(); ++x) {
                    inked = inked || ink(x, y);
                }
            }
            const char digit = static_cast<char>('0' + d);
            if (inked) {
                look.digits += digit;
            }
            if (ink(glyph.left() - 1, glyph.top() + 2) && ink(glyph.right() + 1, glyph.top() + 2)) {
                look.struck += digit;
            }
            if (ink(glyph.left() - 1, glyph.bottom()) && ink(glyph.right() + 1, glyph.top())) {
                look.rising += digit;
            }
            if (box(glyph.left() - 1, glyph.top() - 1) &&
                box(glyph.right() + 1, glyph.bottom() + 1)) {
                look.boxed += digit;
            }
        }
        look.tinted = changed(tintOnly.x(), tintOnly.y());
        const QRect interior = Interior(row, col);
        look.outlined = ink(origin.x + 1, origin.y + 1) && ink(origin.x + 24, origin.y + 24);
        for (int y = interior.top(); y <= interior.bottom(); ++y) {
            for (int x = interior.left(); x <= interior.right(); ++x) {
                if (layer.pixel(x, y) != qRgb(255, 255, 255) && changed(x, y)) {
                    look.spritesWhole = false;
                }
            }
        }
        return look;
    }

    // Every cell's look against the expected one; cells not listed show
    // nothing over their layer.
    void ExpectLooks(const std::map<std::pair<int, int>, CellLook>& expected) {
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                const auto found = expected.find({r, c});
                EXPECT_EQ(Look(r, c), found != expected.end() ? found->second : CellLook{})
                    << CellPlace(r, c);
            }
        }
    }

    // Puts a board in answer entry with every tool button enabled.
    void SetBoard(const Board& fixture) {
        board() = fixture;
        board().inputMode = answerEntry;
        for (const Button n : toolButtons) {
            SetEnabled(n, true);
        }
    }
};

TEST_F(ViewMenu, StandsRightOfEditWithTwoChoicesOffAndTheHint) {
    QStringList titles;
    for (QAction* menu : form.menuBar()->actions()) {
        titles << menu->text();
    }
    EXPECT_EQ(titles, QStringList({"ファイル(&F)", "編集(&E)", "表示(&V)", "ツール(&T)"}));
    auto* view = form.findChild<QMenu*>("viewMenu");
    ASSERT_NE(view, nullptr);
    QStringList items;
    for (QAction* action : view->actions()) {
        items << action->objectName() + " " + action->text() + " " +
                     QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText) +
                     (action->isCheckable() ? QString(action->isChecked() ? " on" : " off") : "");
    }
    EXPECT_EQ(
        items.join(" | ").toStdString(),
        "candidatesAction 候補を表示(&C) Ctrl+K off | highlightAction 数字を強調(&D)  off | "
        "hintSeparator   | hintAction ヒント(&H) Ctrl+H | pathAction 解き方(&P) Ctrl+Shift+H | "
        "candidateEditingSeparator   | candidateEditingAction 候補を編集(&E)  off | "
        "mistakesSeparator   | showMistakesAction 間違いをすぐに示す(&M)  off | "
        "appearanceSeparator   | zoomMenuAction 拡大(&Z)  | darkSchemeAction 暗い配色(&K)  off");
}

// A puzzle as entered, with exclusions that only techniques make: the small
// digits are exactly the remaining candidates, in their places, in empty
// cells only, and the marks of all four mark buttons stay whole over them.
TEST_F(ViewMenu, CandidatesShowExactlyWhatRemainsInEachEmptyCell) {
    const std::vector<Puzzle> puzzles = ReadPuzzles();
    OpenBoard(PartlySolved(puzzles.at(0), 0));
    ApplyCandidates(board(), "r0c1-3 r1c3-56 r8c8-17");
    for (const Button mark : {Button::MarkBoxHiddenSingles, Button::MarkNakedSingles,
                              Button::MarkRowHiddenSingles, Button::MarkColumnHiddenSingles}) {
        Press(mark);
    }
    ASSERT_EQ(form.board().shown(), form.board().image());
    const Board before = board();
    ShowCandidates();
    const DigitSets remaining = RemainingCandidates(board());
    int marked = 0;
    std::map<std::pair<int, int>, CellLook> expected;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (board().cellDigit[r][c] == 0) {
                expected[{r, c}].digits = Digits(remaining[r][c]);
                marked += CellPixels(r, c) != Sprite(blankSprite) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(marked, 0);
    EXPECT_EQ(Digits(remaining[1][3]).find_first_of("56"), std::string::npos);
    ExpectLooks(expected);
    EXPECT_EQ(board(), before);

    // Nothing but the glyphs: outside the nine glyph boxes of each empty
    // cell the board shows its layer.
    QImage shown = form.board().shown();
    QImage layer = form.board().image();
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            for (int d = 1; d <= 9 && board().cellDigit[r][c] == 0; ++d) {
                const QRect box = GlyphBox(r, c, d);
                for (int y = box.top(); y <= box.bottom(); ++y) {
                    for (int x = box.left(); x <= box.right(); ++x) {
                        shown.setPixel(x, y, 0);
                        layer.setPixel(x, y, 0);
                    }
                }
            }
        }
    }
    EXPECT_EQ(shown, layer);
    EXPECT_EQ(form.board().grab().toImage().convertToFormat(QImage::Format_RGB32),
              form.board().shown());

    Trigger("candidatesAction");
    EXPECT_EQ(form.board().shown(), form.board().image());
}

// The digit grid's spans are the white pixels between the board's lines.
TEST_F(ViewMenu, CellInteriorsLieBetweenTheGridLines) {
    const QImage& grid = form.board().image();
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const PixelSpan span = CellInterior(i);
        EXPECT_EQ(grid.pixel(span.first - 1, 15), black);
        EXPECT_EQ(grid.pixel(span.last + 1, 15), black);
        EXPECT_EQ(grid.pixel(15, span.first - 1), black);
        for (int p = span.first; p <= span.last; ++p) {
            EXPECT_EQ(grid.pixel(p, 15), white) << p;
        }
    }
}

// What a technique press ruled out stays in its place, struck through, until
// the next action of the user, whichever it is; the rest of the candidates
// show as before.
TEST_F(ViewMenu, StruckCandidatesLastUntilTheNextAction) {
    // Row 0: (0,0) and (0,4) hold exactly 3 and 7; "横21" takes 3 and 7 out
    // of the rest of the row.
    const Board pair = BoardFromCandidates("r0c0=37 r0c4=37 r0c8-3");
    const auto pressPair = [&] {
        SetBoard(pair);
        Press(Button::RowNakedPairs);
        ASSERT_EQ(dialogs.shown.back().text, "変化あり");
    };
    const auto expectStruck = [&] {
        std::map<std::pair<int, int>, CellLook> expected;
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                expected[{r, c}].digits = "123456789";
            }
        }
        expected[{0, 0}].digits = "37";
        expected[{0, 4}].digits = "37";
        for (const int c : {1, 2, 3, 5, 6, 7}) {
            expected[{0, c}].struck = "37";
        }
        expected[{0, 8}] = {"12456789", "7"};
        ExpectLooks(expected);
    };
    ShowCandidates();
    const struct {
        const char* action;
        std::function<void()> act;
    } actions[] = {
        {"middle press on the board", [&] { ClickCell(Qt::MiddleButton, 4, 4); }},
        {"palette press", [&] { ChooseDigit(4); }},
        {"button", [&] { Press(Button::KeepSnapshot); }},
        {"press on the menu bar",
         [&] {
             QMenuBar* bar = form.menuBar();
             const QRect title = bar->actionGeometry(bar->actions().at(2));
             QTest::mouseClick(bar, Qt::LeftButton, {}, title.center());
             if (QMenu* open = form.findChild<QMenu*>("viewMenu"); open->isVisible()) {
                 open->close();
             }
         }},
        {"undo", [&] { Key(Qt::Key_Z, Qt::ControlModifier); }},
        // Last: the cursor frame it shows stays.
        {"arrow key", [&] { Key(Qt::Key_Left); }},
    };
    for (const auto& next : actions) {
        SCOPED_TRACE(next.action);
        pressPair();
        expectStruck();
        next.act();
        const DigitSets now = RemainingCandidates(board());
        for (int c = 0; c < 9; ++c) {
            const CellLook look = Look(0, c);
            EXPECT_EQ(look.struck, "") << c;
            EXPECT_EQ(look.digits, Digits(now[0][c])) << c;
        }
    }
}

// What the person ruled out is drawn apart: a rising line through a pale
// digit, where a press's have a level one and in other colours, and live
// ones neither; with the candidate view off, nothing. A placed digit that
// rules the same digit out takes the person's mark away.
TEST_F(ViewMenu, ThePersonsExclusionsAreDrawnApartFromAPresssAndFromLiveOnes) {
    const Board pair = BoardFromCandidates("r0c0=37 r0c4=37 r0c8-3");
    SetBoard(pair);
    form.toggleCandidate(0, 1, 9);
    form.toggleCandidate(1, 1, 5);
    EXPECT_EQ(form.board().shown(), form.board().image());
    ShowCandidates();
    Press(Button::RowNakedPairs);
    ASSERT_EQ(dialogs.shown.back().text, "変化あり");
    std::map<std::pair<int, int>, CellLook> expected;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            expected[{r, c}].digits = "123456789";
        }
    }
    expected[{0, 0}].digits = expected[{0, 4}].digits = "37";
    for (const int c : {1, 2, 3, 5, 6, 7}) {
        expected[{0, c}].struck = "37";
    }
    expected[{0, 1}].rising = "9";
    expected[{1, 1}].rising = "5";
    expected[{0, 8}] = {"12456789", "7"};
    ExpectLooks(expected);

    // The two lines and the two pale digits differ in colour too.
    const QImage shown = form.board().shown();
    const PixelPoint mine = SmallDigitAt(0, 1, 9);
    const PixelPoint pressed = SmallDigitAt(0, 1, 7);
    EXPECT_NE(shown.pixel(mine.x - 1, mine.y + smallDigitHeight - 1),
              shown.pixel(pressed.x - 1, pressed.y + 2));
    const auto paleOf = [&](PixelPoint at) {
        // The glyph's top-left ink pixel of 7 and 9 that no line crosses.
        return shown.pixel(at.x, at.y);
    };
    EXPECT_NE(paleOf(mine), paleOf(pressed));
    EXPECT_NE(paleOf(mine), shown.pixel(SmallDigitAt(0, 1, 8).x, SmallDigitAt(0, 1, 8).y));

    Place(5, 1, 0);
    EXPECT_EQ(Look(1, 1).rising, "");
    EXPECT_EQ(Look(0, 1).rising, "9");
}

// A fill outlines the cells it filled until the next action, and only with
// the candidate view on; with the view off the board is its layer alone.
TEST_F(ViewMenu, FillOutlinesWhatItFilledWithTheViewOn) {
    const Board singles = BoardFromCandidates("r0c5=3 r4-7 r4c6+7");
    for (const bool view : {false, true}) {
        SCOPED_TRACE(view);
        if (view) {
            ShowCandidates();
        }
        SetBoard(singles);
        Press(Button::FillSingles);
        ASSERT_EQ(board().cellDigit[0][5], 3);
        ASSERT_EQ(board().cellDigit[4][6], 7);
        if (!view) {
            EXPECT_EQ(form.board().shown(), form.board().image());
            continue;
        }
        for (const auto& [r, c] : {std::pair{0, 5}, std::pair{4, 6}}) {
            EXPECT_EQ(Look(r, c), (CellLook{.outlined = true})) << CellPlace(r, c);
        }
        EXPECT_FALSE(Look(0, 6).outlined);
        Key(Qt::Key_Right);
        EXPECT_FALSE(Look(0, 5).outlined);
        EXPECT_FALSE(Look(4, 6).outlined);
    }
}

// The chosen digit, by palette press or by key, tints the cells that hold it
// (their sprites whole) and, with the candidate view on, boxes its small
// digit where it remains a candidate.
TEST_F(ViewMenu, HighlightFollowsTheChosenDigit) {
    const std::vector<Puzzle> puzzles = ReadPuzzles();
    OpenBoard(PartlySolved(puzzles.at(0), 0));
    ShowHighlight();
    EXPECT_EQ(form.board().shown(), form.board().image());  // nothing chosen yet
    const auto holding = [&](int d) {
        std::map<std::pair<int, int>, CellLook> expected;
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                if (board().cellDigit[r][c] == d) {
                    expected[{r, c}].tinted = true;
                }
            }
        }
        return expected;
    };
    ChooseDigit(5);
    ExpectLooks(holding(5));
    Key(Qt::Key_8);
    ASSERT_EQ(board().selectedDigit, 8);
    ExpectLooks(holding(8));

    ShowCandidates();
    std::map<std::pair<int, int>, CellLook> expected = holding(8);
    const DigitSets remaining = RemainingCandidates(board());
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (board().cellDigit[r][c] == 0) {
                expected[{r, c}].digits = Digits(remaining[r][c]);
                expected[{r, c}].boxed = Digits(remaining[r][c] & digitBit[7]);
            }
        }
    }
    ExpectLooks(expected);
}

struct HintCase {
    const char* name;
    Board board;
    std::optional<Button> button;  // the button named; none for the board
    std::string text;
    std::vector<std::pair<int, int>> tinted;  // cells the hint tints
    std::string boxed;                        // small digits it boxes, as "r0c5=3"
};

// The hint names the expected button in a note beside it, lights the button
// up twice, tints what it concerns, and changes nothing else; the next
// action takes it all away.
TEST_F(ViewMenu, HintNamesTheButtonInANoteAndLeavesTheBoardAsItWas) {
    const HintCase cases[] = {
        {"naked single",
         BoardFromCandidates("r0c5=3"),
         Button::FillSingles,
         "*: 1 つのマスを埋められます。",
         {{0, 5}},
         "r0c5=3"},
        {"box naked pair",
         BoardFromCandidates("r0c0=37 r0c1=37"),
         Button::BoxNakedPairs,
         "口22: 14 個の候補を消せます。",
         {{0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}},
         "r0c2=37 r1c0=37 r1c1=37 r1c2=37 r2c0=37 r2c1=37 r2c2=37"},
        {"contradiction",
         BoardFromCandidates("r4c6=-"),
         std::nullopt,
         "矛盾があります: 5 行 7 列のマスに入る数字がありません。",
         {{4, 6}},
         ""},
        {"nothing applies", Board{}, std::nullopt, "使える手はありません。", {}, ""},
    };
    ShowCandidates();
    const QSize size = form.size();
    for (const HintCase& test : cases) {
        SCOPED_TRACE(test.name);
        SetBoard(test.board);
        const WindowState before = State();
        QPushButton* button = test.button ? &form.button(*test.button) : nullptr;
        const QImage look = button != nullptr ? button->grab().toImage() : QImage();
        int paletteChanges = 0;
        struct Counter : QObject {
            int& count;
            explicit Counter(int& n) : count(n) {}
            bool eventFilter(QObject*, QEvent* event) override {
                count += event->type() == QEvent::PaletteChange ? 1 : 0;
                return false;
            }
        } counter(paletteChanges);
        if (button != nullptr) {
            button->installEventFilter(&counter);
        }

        Key(Qt::Key_H, Qt::ControlModifier);
        const Hint* hint = form.shownHint();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->button, test.button);
        QLabel& note = form.hintNote();
        EXPECT_TRUE(note.isVisible());
        EXPECT_TRUE(note.isWindow());
        EXPECT_EQ(note.text().toStdString(), test.text);
        QWidget* anchor = button != nullptr ? static_cast<QWidget*>(button) : &form.board();
        const QRect anchorRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
        EXPECT_TRUE(note.frameGeometry().adjusted(-3, -3, 3, 3).intersects(anchorRect));
        EXPECT_EQ(form.size(), size);
        EXPECT_TRUE(SameState(State(), before));

        std::map<std::pair<int, int>, CellLook> expected;
        const DigitSets remaining = RemainingCandidates(board());
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                expected[{r, c}].digits = Digits(remaining[r][c]);
            }
        }
        for (const auto& cell : test.tinted) {
            expected[cell].tinted = true;
        }
        std::string boxed;
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                const CellLook cell = Look(r, c);
                if (!cell.boxed.empty()) {
                    boxed += (boxed.empty() ? "" : " ") + CellPlace(r, c) + "=" + cell.boxed;
                }
                expected[{r, c}].boxed = cell.boxed;
            }
        }
        EXPECT_EQ(boxed, test.boxed);
        ExpectLooks(expected);

        if (button != nullptr) {
            // On, off, on, off; then the button looks as before.
            EXPECT_TRUE(QTest::qWaitFor([&] { return paletteChanges >= 4; }, 120000));
            EXPECT_EQ(paletteChanges, 4);
            EXPECT_FALSE(button->testAttribute(Qt::WA_SetPalette));
            EXPECT_EQ(button->grab().toImage(), look);
            button->removeEventFilter(&counter);
        }

        Key(Qt::Key_Escape);
        EXPECT_EQ(form.shownHint(), nullptr);
        EXPECT_FALSE(note.isVisible());
        for (const auto& cell : test.tinted) {
            EXPECT_FALSE(Look(cell.first, cell.second).tinted);
        }
    }
}

// Without the candidate view the hint still tints its cells; in problem
// entry it checks the givens only; a button that is disabled is named only
// when no enabled one applies, with how to get it back.
TEST_F(ViewMenu, HintWithTheViewOffInProblemEntryAndForADisabledButton) {
    SetBoard(BoardFromCandidates("r0c0=37 r0c1=37"));
    Trigger("hintAction");
    EXPECT_EQ(form.shownHint()->button, Button::BoxNakedPairs);
    EXPECT_TRUE(Look(1, 1).tinted);
    EXPECT_EQ(Look(1, 1).digits, "");
    EXPECT_FALSE(Look(0, 0).tinted);

    SetEnabled(Button::BoxNakedPairs, false);
    Trigger("hintAction");
    EXPECT_EQ(form.shownHint()->button, Button::RowNakedPairs);  // next in the order
    SetEnabled(Button::RowNakedPairs, false);
    Trigger("hintAction");
    EXPECT_EQ(form.shownHint()->button, Button::BoxNakedPairs);
    EXPECT_EQ(form.hintNote().text().toStdString(),
              "口22: 14 個の候補を消せます。\nこのボタンは今は押せません。"
              "盤面をクリックすると押せるようになります。");

    Press(Button::ProblemEntry);
    Trigger("hintAction");
    EXPECT_EQ(form.hintNote().text().toStdString(),
              "問題の入力中です。「答え入力」を押すとヒントを出せます。");
    EXPECT_EQ(form.shownHint()->kind, HintKind::Nothing);
    // Givens that leave (0,8) without a digit are reported.
    board() = BoardFromDigits(
        "12345678. " + std::string(45, '.') + "........9" + std::string(18, '.'), true);
    board().inputMode = problemEntry;
    Trigger("hintAction");
    EXPECT_EQ(form.shownHint()->kind, HintKind::Contradiction);
    EXPECT_TRUE(Look(0, 8).tinted);
    EXPECT_FALSE(Look(0, 7).tinted);
}

// The two choices are kept across runs: a second window reads them.
TEST_F(ViewMenu, ChoicesSurviveARestart) {
    Trigger("candidatesAction");
    {
        SolverWindow second(&dialogs);
        EXPECT_TRUE(second.findChild<QAction*>("candidatesAction")->isChecked());
        EXPECT_FALSE(second.findChild<QAction*>("highlightAction")->isChecked());
        second.findChild<QAction*>("highlightAction")->trigger();
        second.findChild<QAction*>("candidatesAction")->trigger();
    }
    SolverWindow third(&dialogs);
    EXPECT_FALSE(third.findChild<QAction*>("candidatesAction")->isChecked());
    EXPECT_TRUE(third.findChild<QAction*>("highlightAction")->isChecked());
}

}  // namespace
}  // namespace marvik::testing

namespace marvik::testing {
namespace {

// One action of the user on a window, by mouse press or menu item.
using Action = std::function<void(SolverWindow&, platform::ScriptedDialogs&)>;

void PressOn(SolverWindow& window, Button button) {
    QTest::mouseClick(&window.button(button), Qt::LeftButton);
}

Action Pressing(Button button) {
    return [button](SolverWindow& window, platform::ScriptedDialogs&) { PressOn(window, button); };
}
Action Placing(int d, int row, int col) {
    return [=](SolverWindow& window, platform::ScriptedDialogs&) {
        QTest::mouseClick(&window.palette(), Qt::LeftButton, {}, {15, 30 * (d - 1) + 15});
        QTest::mouseClick(&window.board(), Qt::LeftButton, {}, {30 * col + 15, 30 * row + 15});
    };
}
Action Erasing(int row, int col) {
    return [=](SolverWindow& window, platform::ScriptedDialogs&) {
        QTest::mouseClick(&window.board(), Qt::RightButton, {}, {30 * col + 15, 30 * row + 15});
    };
}
Action Choosing(const char* item) {
    return [item](SolverWindow& window, platform::ScriptedDialogs&) {
        window.findChild<QAction*>(item)->trigger();
    };
}
Action OpeningFile(const QString& path) {
    return [path](SolverWindow& window, platform::ScriptedDialogs& dialogs) {
        dialogs.fileAnswers.push_back(path);
        window.findChild<QAction*>("openPuzzleAction")->trigger();
    };
}
Action SavingFile(const QString& path) {
    return [path](SolverWindow& window, platform::ScriptedDialogs& dialogs) {
        dialogs.fileAnswers.push_back(path);
        window.findChild<QAction*>("savePuzzleAction")->trigger();
    };
}

// Two windows, one with the choices of the 表示 menu on and a hint asked for
// before every action, one with everything off: the same actions give the
// same board, enabling, labels, messages, history and sprites layer, and the
// same saved file; the window with everything off shows its layer alone.
class TwoWindows : public WindowTest {
  protected:
    TwoWindows() {
        QSettings().clear();
        viewed.show();
        viewed.findChild<QAction*>("candidatesAction")->trigger();
        viewed.findChild<QAction*>("highlightAction")->trigger();
        viewed.findChild<QAction*>("showMistakesAction")->trigger();
        QSettings().clear();
    }
    ~TwoWindows() override { QSettings().clear(); }

    void Run(const char* name, const Action& action) {
        SCOPED_TRACE(name);
        const WindowState before = StateOf(viewed);
        viewed.findChild<QAction*>("hintAction")->trigger();
        ASSERT_NE(viewed.shownHint(), nullptr);
        ASSERT_TRUE(SameState(StateOf(viewed), before));
        viewedLooks += viewed.board().shown() != viewed.board().image() ? 1 : 0;

        action(plain, plainDialogs);
        action(viewed, viewedDialogs);
        EXPECT_TRUE(SameState(StateOf(viewed), StateOf(plain)));
        EXPECT_EQ(viewed.session().history().UndoCount(), plain.session().history().UndoCount());
        EXPECT_EQ(viewed.session().history().RedoCount(), plain.session().history().RedoCount());
        ASSERT_EQ(viewedDialogs.shown.size(), plainDialogs.shown.size());
        for (std::size_t i = 0; i < plainDialogs.shown.size(); ++i) {
            EXPECT_EQ(viewedDialogs.shown[i].kind, plainDialogs.shown[i].kind);
            EXPECT_EQ(viewedDialogs.shown[i].text, plainDialogs.shown[i].text);
            EXPECT_EQ(viewedDialogs.shown[i].title, plainDialogs.shown[i].title);
        }
        EXPECT_EQ(plain.board().shown(), plain.board().image());
        viewedLooks += viewed.board().shown() != viewed.board().image() ? 1 : 0;
    }

    SolverWindow& plain = form;
    platform::ScriptedDialogs& plainDialogs = dialogs;
    platform::ScriptedDialogs viewedDialogs;
    SolverWindow viewed{&viewedDialogs};
    int viewedLooks = 0;
};

TEST_F(TwoWindows, TheViewAndTheHintChangeNothingThatTheWindowDoes) {
    const std::vector<Puzzle> puzzles = ReadPuzzles();
    const Puzzle& puzzle = puzzles.at(1);
    Board problem = PartlySolved(puzzle, 0);
    problem.inputMode = problemEntry;
    const QString problemPath = QDir(files.path()).filePath("problem.kvr");
    WriteBoardFile(problemPath, problem);
    int empty = 0;
    while (puzzle.givens[empty] != '.') {
        ++empty;
    }
    const int answer = puzzle.solution[empty] - '0';
    const int wrong = answer % 9 + 1;

    std::vector<std::pair<std::string, Action>> actions{
        {"open", OpeningFile(problemPath)},
        {"answer entry", Pressing(Button::AnswerEntry)},
        {"marks", Pressing(Button::MarkNakedSingles)},
        {"box marks", Pressing(Button::MarkBoxHiddenSingles)},
    };
    for (const Button technique : techniqueButtonsInSight) {
        actions.push_back(
            {"technique " + std::to_string(NumberOf(technique)), Pressing(technique)});
    }
    actions.insert(actions.end(), {
                                      {"single fill", Pressing(Button::FillSingles)},
                                      {"box fill", Pressing(Button::FillBoxHiddenSingles)},
                                      {"undo", Choosing("undoAction")},
                                      {"undo", Choosing("undoAction")},
                                      {"redo", Choosing("redoAction")},
                                      {"answer", Placing(answer, empty / 9, empty % 9)},
                                      {"erase", Erasing(empty / 9, empty % 9)},
                                      {"wrong answer", Placing(wrong, empty / 9, empty % 9)},
                                      {"snapshot", Pressing(Button::KeepSnapshot)},
                                      {"single fill again", Pressing(Button::FillSingles)},
                                      {"restore", Pressing(Button::RestoreSnapshot)},
                                      {"technique again", Pressing(Button::BoxHiddenPairs)},
                                      {"undo", Choosing("undoAction")},
                                      {"problem entry", Pressing(Button::ProblemEntry)},
                                      {"given", Placing(5, 4, 4)},
                                  });
    for (const auto& [name, action] : actions) {
        Run(name.c_str(), action);
    }
    EXPECT_GT(viewedLooks, 0);
    // The techniques had something to rule out.
    EXPECT_TRUE(std::any_of(plainDialogs.shown.begin(), plainDialogs.shown.end(),
                            [](const auto& shown) { return shown.text == "変化あり"; }));

    const QString plainPath = QDir(files.path()).filePath("plain.kvr");
    const QString viewedPath = QDir(files.path()).filePath("viewed.kvr");
    SavingFile(plainPath)(plain, plainDialogs);
    SavingFile(viewedPath)(viewed, viewedDialogs);
    QFile plainFile(plainPath);
    QFile viewedFile(viewedPath);
    ASSERT_TRUE(plainFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(viewedFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(viewedFile.readAll(), plainFile.readAll());
}

}  // namespace
}  // namespace marvik::testing
