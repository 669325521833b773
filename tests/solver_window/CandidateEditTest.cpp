// The person's own candidates on the real window: Alt and a digit at the
// cursor's cell and the 候補を編集 mode of the board's clicks, the refusal in
// a note, the undo steps, a button that builds on them, and the board copied
// with its candidates and pasted back in both forms.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <bit>

#include "WindowFixture.h"
#include "appearance/Zoom.h"
#include "board/Candidates.h"
#include "hints/BoardPicture.h"
#include "hints/ButtonTexts.h"
#include "puzzle_files/PuzzleText.h"
#include "solver_window/GothicFont.h"
#include "solver_window/HintNote.h"
#include "solving/PressEffect.h"
#include "tests/support/BoardFixture.h"

namespace marvik::testing {
namespace {

// Row 0 is "53..7....": cell (0, 2) has 1, 2 and 4 left, and its solution is
// 4.
constexpr const char* givens =
    "53..7.... 6..195... .98....6. 8...6...3 4..8.3..1 7...2...6 .6....28. ...419..5 ....8..79";

class CandidateEdit : public WindowTest {
  protected:
    CandidateEdit() {
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        Board puzzle = BoardFromDigits(givens, /*given=*/true);
        puzzle.inputMode = answerEntry;
        OpenBoard(puzzle);
        dialogs.shown.clear();
    }

    // A key as the user types it: to the control with the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &form, key, modifiers);
    }
    void AltDigit(int d) { Key(static_cast<Qt::Key>(Qt::Key_0 + d), Qt::AltModifier); }
    // Moves the cursor to (row, col) with the arrow keys.
    void CursorTo(int row, int col) {
        const BoardWidget& widget = form.board();
        while (widget.cursorRow() != row) {
            Key(widget.cursorRow() < row ? Qt::Key_Down : Qt::Key_Up);
        }
        while (widget.cursorCol() != col) {
            Key(widget.cursorCol() < col ? Qt::Key_Right : Qt::Key_Left);
        }
    }
    // The board after a paste or an open of text that wrote these digits and
    // candidates: each digit, and each cell of one candidate, a given; every
    // other cell with its candidates but those its givens rule out.
    void ExpectOpenedAs(const ByteGrid& digits, const DigitSets& candidates) {
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                SCOPED_TRACE(CellPlace(r, c));
                const int count = DigitCount(candidates[r][c]);
                if (digits[r][c] != 0 || count == 1) {
                    const int d =
                        digits[r][c] != 0 ? digits[r][c] : std::countr_zero(candidates[r][c]) + 1;
                    EXPECT_EQ(board().cellDigit[r][c], d);
                    EXPECT_EQ(board().cellGiven[r][c], 1);
                    continue;
                }
                const int placed = PlacedPeerDigits(board(), r, c);
                EXPECT_EQ(board().cellDigit[r][c], 0);
                EXPECT_EQ(RemainingCandidates(board())[r][c], candidates[r][c] & ~placed);
                EXPECT_EQ(board().excludedByPerson[r][c],
                          ~candidates[r][c] & ~placed & allRuledOut);
            }
        }
    }
    // A click on the place of candidate d in cell (row, col), at the middle
    // of its third of the cell.
    void ClickCandidate(int row, int col, int d, Qt::MouseButton button = Qt::LeftButton,
                        Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(&form.board(), button, modifiers,
                          {30 * col + 10 * ((d - 1) % 3) + 5, 30 * row + 10 * ((d - 1) / 3) + 5});
    }
    bool Candidate(int row, int col, int d) { return isCandidate(board(), d, row, col); }
    bool ByPerson(int row, int col, int d) {
        return (board().excludedByPerson[row][col] & digitBit[d - 1]) != 0;
    }
    std::size_t Steps() { return form.session().history().UndoCount(); }
    QString NoteText() {
        const HintNote& note = form.hintNote();
        return note.isVisible() ? note.text() : QString();
    }
    void SetEditing(bool on) {
        if (form.findChild<QAction*>("candidateEditingAction")->isChecked() != on) {
            Trigger("candidateEditingAction");
        }
    }
};

TEST_F(CandidateEdit, TheMenusNameTheKeysAndTheModeStartsOff) {
    auto* toggles = form.findChild<QMenu*>("toggleCandidateMenu");
    ASSERT_NE(toggles, nullptr);
    QStringList items;
    for (QAction* action : toggles->actions()) {
        items << action->objectName() + " " + action->text() + " " +
                     action->shortcut().toString(QKeySequence::PortableText);
    }
    EXPECT_EQ(items.first(), "toggleCandidate1Action &1 を外す・戻す Alt+1");
    EXPECT_EQ(items.last(), "toggleCandidate9Action &9 を外す・戻す Alt+9");
    EXPECT_EQ(items.size(), 9);
    QAction* mode = form.findChild<QAction*>("candidateEditingAction");
    EXPECT_TRUE(mode->isCheckable());
    EXPECT_FALSE(mode->isChecked());
    // A screen reader hears what the board's clicks do.
    EXPECT_EQ(form.board().accessibleDescription(), Utf8(boardDescription));
    SetEditing(true);
    EXPECT_EQ(form.board().accessibleDescription(), Utf8(boardEditingDescription));
    SetEditing(false);
    EXPECT_EQ(form.board().accessibleDescription(), Utf8(boardDescription));
}

// Alt and a digit, on the main keys or the keypad, or the menu item: at the
// cursor's cell, out and back in, each time one step.
TEST_F(CandidateEdit, AltAndADigitTogglesAtTheCursorOneStepEach) {
    const std::size_t opened = Steps();
    CursorTo(0, 2);
    AltDigit(4);
    EXPECT_FALSE(Candidate(0, 2, 4));
    EXPECT_TRUE(ByPerson(0, 2, 4));
    Key(Qt::Key_1, Qt::AltModifier | Qt::KeypadModifier);
    EXPECT_FALSE(Candidate(0, 2, 1));
    Trigger("toggleCandidate4Action");
    EXPECT_TRUE(Candidate(0, 2, 4));
    EXPECT_FALSE(ByPerson(0, 2, 4));
    EXPECT_EQ(Steps(), opened + 3);
    // The cursor follows a click: the next key acts there.
    ClickCell(Qt::MiddleButton, 0, 3);
    AltDigit(6);
    EXPECT_FALSE(Candidate(0, 3, 6));
    EXPECT_TRUE(Candidate(0, 2, 2));
    // The digit keys alone still choose on the palette.
    Key(Qt::Key_7);
    EXPECT_EQ(board().selectedDigit, 7);

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Candidate(0, 3, 6));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Candidate(0, 2, 4));
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Candidate(0, 2, 1));
    EXPECT_EQ(board().excludedByPerson, MaskGrid{});
    EXPECT_EQ(Steps(), opened);
    EXPECT_TRUE(dialogs.shown.empty());
}

// A digit that a placed digit rules out is not ruled back in: the board, the
// picture, the labels, the enabling and the history stay, and a note over
// the board says why, without a message box; the next key takes it away.
TEST_F(CandidateEdit, ARefusalSaysWhyInANoteAndChangesNothing) {
    CursorTo(0, 2);
    const WindowState before = State();
    const std::size_t steps = Steps();
    const struct {
        int row, col, digit;
        const char* note;
    } cases[] = {
        {0, 2, 5, "同じ行・列・ブロックに 5 があるので、1 行 3 列の候補に 5 は戻せません。"},
        {0, 0, 2, "1 行 1 列には数字が入っているので、候補は変えられません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        form.board().moveCursor(c.row - form.board().cursorRow(), c.col - form.board().cursorCol());
        AltDigit(c.digit);
        EXPECT_EQ(NoteText(), QString::fromUtf8(c.note));
        EXPECT_TRUE(SameState(State(), before));
        EXPECT_EQ(Steps(), steps);
        Key(Qt::Key_Left);
        EXPECT_EQ(NoteText(), "");
    }
    EXPECT_TRUE(dialogs.shown.empty());
    // What changed is said in the note only while the candidates are hidden.
    form.board().moveCursor(0, 2 - form.board().cursorCol());
    AltDigit(4);
    EXPECT_EQ(NoteText(), "1 行 3 列の候補から 4 を外しました。");
    Trigger("candidatesAction");
    AltDigit(4);
    EXPECT_EQ(NoteText(), "");
    Trigger("candidatesAction");
}

// With 候補を編集 on, a left click toggles the candidate whose place was
// clicked; a right click still erases and the keys still place. With it off,
// a click places the chosen digit whatever modifier is held.
TEST_F(CandidateEdit, TheModeMakesALeftClickToggleTheCandidateUnderThePointer) {
    ChooseDigit(4);
    SetEditing(true);
    ClickCandidate(0, 2, 4);
    ClickCandidate(0, 2, 1);
    EXPECT_EQ(board().cellDigit[0][2], 0);
    EXPECT_FALSE(Candidate(0, 2, 4));
    EXPECT_FALSE(Candidate(0, 2, 1));
    EXPECT_TRUE(Candidate(0, 2, 2));
    ClickCandidate(0, 2, 4);
    EXPECT_TRUE(Candidate(0, 2, 4));
    ClickCandidate(0, 0, 9);  // a given
    EXPECT_EQ(NoteText(), "1 行 1 列には数字が入っているので、候補は変えられません。");
    Key(Qt::Key_Return);  // the cursor is at the clicked cell (0, 0): a given
    form.board().moveCursor(0, 2);
    Key(Qt::Key_Return);
    EXPECT_EQ(board().cellDigit[0][2], 4);
    ClickCandidate(0, 2, 5, Qt::RightButton);
    EXPECT_EQ(board().cellDigit[0][2], 0);
    // The erase keeps the person's exclusions: 1 is still out of the cell.
    EXPECT_FALSE(Candidate(0, 2, 1));
    const MaskGrid byPerson = board().excludedByPerson;
    EXPECT_EQ(byPerson[0][2], digitBit[0]);

    SetEditing(false);
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers(Qt::ControlModifier),
          Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        SCOPED_TRACE(modifiers.toInt());
        const std::size_t steps = Steps();
        ClickCandidate(0, 2, 1, Qt::LeftButton, modifiers);
        EXPECT_EQ(board().cellDigit[0][2], 4);
        EXPECT_EQ(CellPixels(0, 2), Sprite(blackDigitSprite(4)));
        EXPECT_EQ(board().excludedByPerson, byPerson);
        EXPECT_EQ(Steps(), steps + 1);
        Trigger("undoAction");
    }
}

// The board zoomed: a click still lands on the candidate whose place the
// screen shows under the pointer.
TEST_F(CandidateEdit, TheModeFindsTheCandidateUnderThePointerAtEveryZoom) {
    SetEditing(true);
    for (const int percent : appearance::zoomSteps) {
        SCOPED_TRACE(percent);
        Trigger(QStringLiteral("zoom%1Action").arg(percent).toLatin1().constData());
        for (const int d : {1, 2, 4}) {
            SCOPED_TRACE(d);
            const QPoint at(appearance::Scaled(60 + 10 * ((d - 1) % 3) + 5, percent),
                            appearance::Scaled(10 * ((d - 1) / 3) + 5, percent));
            QTest::mouseClick(&form.board(), Qt::LeftButton, {}, at);
            EXPECT_FALSE(Candidate(0, 2, d));
            EXPECT_EQ(board().excludedByPerson[0][2], digitBit[d - 1]);
            QTest::mouseClick(&form.board(), Qt::LeftButton, {}, at);
            EXPECT_TRUE(Candidate(0, 2, d));
        }
    }
    Trigger("zoom100Action");
}

// "*" fills no cell (0, 2) from the givens; once the person has ruled out 1
// and 2 there, the same press fills it with 4.
TEST_F(CandidateEdit, AButtonPressAfterARulingOutFindsWhatItCouldNotBefore) {
    Press(Button::FillSingles);
    EXPECT_EQ(board().cellDigit[0][2], 0);
    Trigger("undoAction");
    ASSERT_EQ(board().cellDigit, BoardFromDigits(givens).cellDigit);
    CursorTo(0, 2);
    AltDigit(1);
    AltDigit(2);
    ASSERT_TRUE(Enabled(Button::FillSingles));
    Press(Button::FillSingles);
    EXPECT_EQ(board().cellDigit[0][2], 4);
    EXPECT_EQ(CellPixels(0, 2), Sprite(blackDigitSprite(4)));
}

// "候補付きでコピー" copies every digit and the other cells' candidates as a
// pencil-mark grid; pasted back, that grid and the candidate line of the
// same board give that board again, its digits as givens, its candidates as
// they were. A grid with a cell without candidates, written so or left so
// by the givens, is refused with why.
TEST_F(CandidateEdit, TheBoardWithItsCandidatesCopiesAndPastesBackInBothForms) {
    Place(4, 0, 2);  // an answer
    CursorTo(0, 6);
    AltDigit(1);
    const DigitSets candidates = RemainingCandidates(board());
    const ByteGrid digits = board().cellDigit;
    ASSERT_EQ(candidates[0][6], digitBit[7] | digitBit[8]);
    Trigger("copyCandidatesAction");
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied, puzzle_files::WritePencilMarkGrid(digits, candidates));
    EXPECT_TRUE(copied.starts_with("+--"));

    for (const std::string& text : {copied, puzzle_files::WriteCandidateLine(digits, candidates)}) {
        SCOPED_TRACE(text);
        Press(Button::ProblemEntry);
        const std::size_t steps = Steps();
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        Trigger("pasteAction");
        EXPECT_EQ(board().inputMode, answerEntry);
        ExpectOpenedAs(digits, candidates);
        EXPECT_EQ(CellPixels(0, 2), Sprite(redDigitSprite(4)));
        EXPECT_TRUE(ByPerson(0, 6, 1));
        EXPECT_EQ(Steps(), steps + 1);
    }
    const WindowState before = State();
    std::string none = puzzle_files::WriteCandidateLine(digits, candidates);
    none.replace(9 * 10, 9, ".........");  // cell (1, 1)
    // Cell (1, 1) lists 1 and 6, both givens of its row: "候補付きでコピー"
    // of a board left that way writes such a grid.
    DigitSets heldByGivens = candidates;
    heldByGivens[1][1] = static_cast<std::uint16_t>(digitBit[0] | digitBit[5]);
    const struct {
        std::string text;
        const char* reason;
    } refused[] = {
        {none, "1 行目: 2 行 2 列のマスに候補がありません。"},
        {puzzle_files::WritePencilMarkGrid(digits, heldByGivens),
         "3 行目: 2 行 2 列のマスに候補がありません。"},
        {puzzle_files::WriteCandidateLine(digits, heldByGivens),
         "1 行目: 2 行 2 列のマスに候補がありません。"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        dialogs.shown.clear();
        QGuiApplication::clipboard()->setText(QString::fromStdString(c.text));
        Trigger("pasteAction");
        EXPECT_EQ(dialogs.Messages(),
                  QString("Kivaro: 貼り付けた文字は問題として読めません。\n") + c.reason + ";");
        EXPECT_TRUE(SameState(State(), before));
    }
}

// A text file of a pencil-mark grid opens with its candidates.
TEST_F(CandidateEdit, APencilMarkFileOpensWithItsCandidates) {
    DigitSets candidates = RemainingCandidates(board());
    candidates[0][2] &= static_cast<std::uint16_t>(~digitBit[0]);
    const QString path = QDir(files.path()).filePath("marks.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(
        puzzle_files::WritePencilMarkGrid(board().cellDigit, candidates)));
    file.close();
    dialogs.fileAnswers.push_back(path);
    const ByteGrid digits = board().cellDigit;
    Trigger("openPuzzleAction");
    ExpectOpenedAs(digits, candidates);
    EXPECT_TRUE(ByPerson(0, 2, 1));
}

}  // namespace
}  // namespace marvik::testing
