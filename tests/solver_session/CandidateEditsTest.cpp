// The person's own candidates without a window: a digit ruled out by hand and
// back in, what is refused, the steps the edits make, what a button then
// finds, what clears them, candidates brought in with a puzzle, and what the
// recovery file keeps of them.
#include "solver_session/CandidateEdits.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "board/Candidates.h"
#include "solver_session/BoardPuzzle.h"
#include "solver_session/SolverSession.h"
#include "tests/support/BoardFixture.h"

namespace marvik::testing {
namespace {

// Row 0 is "53..7....": cell (0, 2) has 1, 2 and 4 left, and its solution is
// 4; cell (0, 3) has 2 and 6 left.
constexpr const char* givens =
    "53..7.... 6..195... .98....6. 8...6...3 4..8.3..1 7...2...6 .6....28. ...419..5 ....8..79";

Board Puzzle(std::uint8_t mode = answerEntry) {
    Board board = BoardFromDigits(givens, /*given=*/true);
    board.inputMode = mode;
    return board;
}

void Open(SolverSession& session, std::uint8_t mode = answerEntry) {
    session.OpenPuzzle(TakePuzzle(Puzzle(mode)));
}

bool ByPerson(const Board& board, int r, int c, int d) {
    return (board.excludedByPerson[r][c] & digitBit[d - 1]) != 0;
}

// One toggle on a board as opened (placed digits not yet ruled out of their
// peers): what it reports, and what it changed beyond the refresh it starts
// with. A refusal leaves the whole board as it was.
TEST(CandidateEdits, ToggleRulesOutAndBackInAndRefusesWhatPlacedDigitsRuleOut) {
    const struct {
        const char* what;
        std::function<void(Board&)> before;
        int row, col, digit;
        CandidateEdit edit;
        const char* changes;  // the cube against the refreshed board before
        bool byPerson;        // the entry is the person's afterwards
    } cases[] = {
        {"a candidate is ruled out", {}, 0, 2, 4, CandidateEdit::RuledOut, "r0c2-4", true},
        {"the person's exclusion is ruled back in", [](Board& b) { ToggleCandidate(b, 0, 2, 4); },
         0, 2, 4, CandidateEdit::RuledBackIn, "r0c2+4", false},
        {"a technique's exclusion is ruled back in",
         [](Board& b) {
             b.RefreshCandidates();
             ruleOut(b, 2, 0, 2);
         },
         0, 2, 2, CandidateEdit::RuledBackIn, "r0c2+2", false},
        {"in problem entry too", [](Board& b) { b.inputMode = problemEntry; }, 0, 3, 6,
         CandidateEdit::RuledOut, "r0c3-6", true},
        {"a digit of the row", {}, 0, 2, 5, CandidateEdit::HeldByPeer, "", false},
        {"a digit of the column alone", {}, 0, 3, 4, CandidateEdit::HeldByPeer, "", false},
        {"a digit of the box alone", {}, 0, 2, 6, CandidateEdit::HeldByPeer, "", false},
        {"a given", {}, 0, 0, 1, CandidateEdit::CellFilled, "", false},
        {"an answer",
         [](Board& b) {
             b.cellDigit[0][2] = 4;
             b.cellFilled[0][2] = 1;
         },
         0, 2, 1, CandidateEdit::CellFilled, "", false},
        {"no mode", [](Board& b) { b.inputMode = noMode; }, 0, 2, 4, CandidateEdit::NoEntry, "",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Board board = Puzzle();
        if (c.before) {
            c.before(board);
        }
        const Board before = board;
        EXPECT_EQ(ToggleCandidate(board, c.row, c.col, c.digit), c.edit);
        EXPECT_EQ(ByPerson(board, c.row, c.col, c.digit), c.byPerson);
        if (!Changed(c.edit)) {
            EXPECT_EQ(board, before);
            continue;
        }
        Board refreshed = before;
        refreshed.RefreshCandidates();
        EXPECT_EQ(CandidateChanges(refreshed, board), c.changes);
        EXPECT_EQ(MaskChanges(refreshed, board), c.changes);
    }
}

TEST(CandidateEdits, EachToggleIsOneStepAndARefusalNone) {
    SolverSession session;
    Open(session);
    const std::size_t opened = session.history().UndoCount();
    const Board start = session.board();

    SessionChange change = session.ToggleCandidate(0, 2, 4);
    EXPECT_FALSE(change.refused);
    EXPECT_TRUE(change.keptChanged);
    EXPECT_EQ(change.note, "1 行 3 列の候補から 4 を外しました。");
    change = session.ToggleCandidate(0, 2, 5);
    EXPECT_TRUE(change.refused);
    EXPECT_FALSE(change.keptChanged);
    EXPECT_TRUE(change.steps.empty());
    EXPECT_EQ(change.note,
              "同じ行・列・ブロックに 5 があるので、1 行 3 列の候補に 5 は戻せません。");
    EXPECT_EQ(session.history().UndoCount(), opened + 1);
    session.ToggleCandidate(0, 3, 2);
    const Board both = session.board();
    session.ToggleCandidate(0, 2, 4);
    EXPECT_EQ(session.ToggleCandidate(0, 2, 4).note, "1 行 3 列の候補から 4 を外しました。");
    EXPECT_EQ(session.history().UndoCount(), opened + 4);
    EXPECT_EQ(session.board(), both);

    session.Undo();  // 4 back in
    EXPECT_FALSE(ByPerson(session.board(), 0, 2, 4));
    EXPECT_TRUE(isCandidate(session.board(), 4, 0, 2));
    session.Undo();  // 4 out
    EXPECT_EQ(session.board(), both);
    session.Undo();  // 2 of (0, 3) back
    EXPECT_TRUE(isCandidate(session.board(), 2, 0, 3));
    EXPECT_FALSE(ByPerson(session.board(), 0, 3, 2));
    EXPECT_TRUE(ByPerson(session.board(), 0, 2, 4));
    session.Undo();
    EXPECT_EQ(session.board(), start);
    session.Redo();
    session.Redo();
    EXPECT_EQ(session.board(), both);
}

// The buttons read the person's exclusions: (0, 2) left with 4 alone is a
// single that "*" fills, which it does not fill from the givens alone. A
// press that found nothing is given back by an edit, as by a press on the
// board.
TEST(CandidateEdits, AButtonBuildsOnThePersonsExclusions) {
    SolverSession plain;
    Open(plain);
    plain.Press(Button::FillSingles);
    EXPECT_EQ(plain.board().cellDigit[0][2], 0);

    SolverSession edited;
    Open(edited);
    edited.Press(Button::RowNakedPairs);
    ASSERT_FALSE(edited.IsEnabled(Button::RowNakedPairs));
    edited.ToggleCandidate(0, 2, 1);
    EXPECT_TRUE(edited.IsEnabled(Button::RowNakedPairs));
    edited.ToggleCandidate(0, 2, 2);
    const SessionChange press = edited.Press(Button::FillSingles);
    EXPECT_EQ(edited.board().cellDigit[0][2], 4);
    ASSERT_TRUE(press.press.has_value());
    EXPECT_EQ(press.press->filled[0][2], 4);

    // In problem entry the tool buttons stay off.
    SolverSession entering;
    Open(entering, problemEntry);
    entering.ToggleCandidate(0, 2, 1);
    EXPECT_FALSE(entering.IsEnabled(Button::FillSingles));
}

// The person's exclusions, cell by cell in reading order: "r0c2-4 r0c8-8".
std::string PersonsExclusions(const MaskGrid& byPerson) {
    std::string text;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            for (int d = 1; d <= 9; ++d) {
                if ((byPerson[r][c] & digitBit[d - 1]) != 0) {
                    text += (text.empty() ? "" : " ") + std::string("r") + std::to_string(r) + "c" +
                            std::to_string(c) + "-" + std::to_string(d);
                }
            }
        }
    }
    return text;
}

// "問題入力" and an opened file begin a new puzzle and clear the person's
// exclusions with the rest of the cube. An erase and "戻す" start the
// buttons' exclusions afresh but keep the person's, with those the snapshot
// kept, and drop only those of the cells then filled. Undo brings the board
// before back.
TEST(CandidateEdits, AnEraseAndARestoreKeepThePersonsExclusionsANewPuzzleClearsThem) {
    const struct {
        const char* what;
        std::function<void(SolverSession&)> action;
        const char* byPerson;  // the person's exclusions after it
    } cases[] = {
        {"an erase of an empty cell", [](SolverSession& s) { s.PressCell(0, 5, CellPress::Erase); },
         "r0c2-4 r0c8-8"},
        {"an erase of a given in problem entry",
         [](SolverSession& s) {
             s.board().inputMode = problemEntry;
             s.PressCell(0, 0, CellPress::Erase);
         },
         "r0c2-4 r0c8-8"},
        // The snapshot holds 2 in r0c8, so its exclusion goes; r0c3's 6,
        // ruled back in since, comes back with the snapshot.
        {"a restored snapshot", [](SolverSession& s) { s.Press(Button::RestoreSnapshot); },
         "r0c2-4 r0c3-6"},
        {"problem entry", [](SolverSession& s) { s.Press(Button::ProblemEntry); }, ""},
        {"an opened puzzle", [](SolverSession& s) { Open(s); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SolverSession session;
        Open(session);
        session.ChoosePaletteDigit(2);
        session.PressCell(0, 8, CellPress::Place);
        session.ToggleCandidate(0, 3, 6);
        session.Press(Button::KeepSnapshot);
        session.ToggleCandidate(0, 3, 6);
        session.PressCell(0, 8, CellPress::Erase);
        session.ToggleCandidate(0, 8, 8);
        session.ToggleCandidate(0, 2, 4);
        // A technique's exclusion, which every one of these clears.
        session.board().RefreshCandidates();
        ruleOut(session.board(), 2, 0, 2);
        const Board edited = session.board();
        ASSERT_EQ(PersonsExclusions(edited.excludedByPerson), "r0c2-4 r0c8-8");

        c.action(session);
        const Board& after = session.board();
        EXPECT_EQ(PersonsExclusions(after.excludedByPerson), c.byPerson);
        // The cube holds the placed digits' exclusions and the person's, and
        // nothing of the technique's.
        Board expected = after;
        expected.ClearCandidates();
        PutExcludedByPerson(expected, after.excludedByPerson);
        if (after.excludedByPerson == MaskGrid{}) {
            EXPECT_EQ(after.excluded, ExclusionCube{});
        } else {
            EXPECT_EQ(after.excluded, expected.excluded);
        }
        session.Undo();
        EXPECT_EQ(session.board().cellDigit, edited.cellDigit);
        EXPECT_EQ(session.board().excludedByPerson, edited.excludedByPerson);
    }
}

// The snapshot keeps the person's exclusions of its time in the recovery
// file, after the board's own; either part may be missing, and a file with
// the parts out of order or cut short is damaged.
TEST(CandidateEdits, TheRecoveryFileKeepsTheSnapshotsExclusions) {
    SolverSession earlier;
    Open(earlier);
    earlier.ToggleCandidate(0, 2, 4);
    earlier.Press(Button::KeepSnapshot);
    earlier.ToggleCandidate(0, 2, 4);
    earlier.ToggleCandidate(8, 0, 1);
    const std::string text = earlier.RecoveryText();
    const std::string zeros = "0,0,0,0,0,0,0,0,0\r\n";
    std::string rows;
    for (int r = 0; r < 7; ++r) {
        rows += zeros;
    }
    const std::string board = "excluded by person\r\n" + zeros + rows + "1,0,0,0,0,0,0,0,0\r\n";
    const std::string snapshot =
        "snapshot excluded by person\r\n0,0,4,0,0,0,0,0,0\r\n" + zeros + rows;
    ASSERT_TRUE(text.ends_with(board + snapshot));
    const std::optional<KeptPuzzle> kept = ReadRecoveryFile(text);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(PersonsExclusions(kept->excludedByPerson), "r8c0-1");
    EXPECT_EQ(PersonsExclusions(kept->snapshotExcludedByPerson), "r0c2-4");

    SolverSession later;
    later.Recover(*kept);
    EXPECT_EQ(later.RecoveryText(), text);
    later.Press(Button::RestoreSnapshot);
    EXPECT_EQ(PersonsExclusions(later.board().excludedByPerson), "r0c2-4 r8c0-1");

    const std::string puzzles = text.substr(0, text.size() - board.size() - snapshot.size());
    const struct {
        const char* what;
        std::string text;
        bool read;
    } files[] = {
        {"the snapshot's part alone", puzzles + snapshot, true},
        {"the board's part alone", puzzles + board, true},
        {"the parts the other way round", puzzles + snapshot + board, false},
        {"the snapshot's part cut short", text.substr(0, text.size() - zeros.size()), false},
        {"the snapshot's part empty",
         puzzles + board + "snapshot excluded by person\r\n" + zeros + zeros + rows, false},
        {"something after the parts", text + zeros, false},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        EXPECT_EQ(ReadRecoveryFile(f.text).has_value(), f.read);
    }
}

// Candidates brought in with a puzzle: what they leave out of an empty cell
// is the person's, unless a placed digit rules it out anyway.
TEST(CandidateEdits, CandidatesOfAPuzzleAreThePersonsBeyondThePlacedDigits) {
    const auto set = [](std::initializer_list<int> digits) {
        return static_cast<std::uint16_t>(allRuledOut & ~candidateSetMask(digits));
    };
    puzzle_files::CandidateGrid candidates;
    for (auto& row : candidates) {
        row.fill(allRuledOut);  // every digit
    }
    candidates[0][2] = set({1, 4});  // 2 left out: the person's
    candidates[0][3] = set({2, 5});  // 6 left out; 5 is in the row already
    candidates[0][0] = set({1, 2});  // a given's are not read
    SolverSession session;
    Open(session);
    const std::size_t steps = session.history().UndoCount();
    const Board opened = session.board();
    session.OpenPuzzle(TakePuzzle(Puzzle()), candidates);
    EXPECT_EQ(session.history().UndoCount(), steps + 1);
    Board refreshed = opened;
    refreshed.RefreshCandidates();
    EXPECT_EQ(CandidateChanges(refreshed, session.board()), "r0c2-2 r0c3-6");
    EXPECT_EQ(session.board().excludedByPerson[0][2], digitBit[1]);
    EXPECT_EQ(session.board().excludedByPerson[0][3], digitBit[5]);
    MaskGrid others = session.board().excludedByPerson;
    others[0][2] = others[0][3] = 0;
    EXPECT_EQ(others, MaskGrid{});
    session.Undo();
    EXPECT_EQ(session.board(), opened);
}

// The recovery file keeps the person's exclusions after the two puzzles, and
// a recovered board has them again over its placed digits' own.
TEST(CandidateEdits, TheRecoveryFileKeepsThePersonsExclusions) {
    SolverSession earlier;
    Open(earlier);
    earlier.ToggleCandidate(0, 2, 4);
    earlier.ToggleCandidate(8, 0, 1);
    const std::string text = earlier.RecoveryText();
    const std::string written =
        "excluded by person\r\n0,0,4,0,0,0,0,0,0\r\n" + std::string("0,0,0,0,0,0,0,0,0\r\n") +
        "0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0\r\n"
        "0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0\r\n1,0,0,0,0,0,0,0,0\r\n";
    ASSERT_TRUE(text.ends_with(written));
    const std::optional<KeptPuzzle> kept = ReadRecoveryFile(text);
    ASSERT_TRUE(kept.has_value());

    SolverSession later;
    later.Recover(*kept);
    EXPECT_EQ(later.RecoveryText(), text);
    EXPECT_EQ(later.board().excluded, earlier.board().excluded);
    EXPECT_EQ(later.board().excludedMask, earlier.board().excludedMask);
    EXPECT_EQ(later.board().excludedByPerson, earlier.board().excludedByPerson);
    later.Undo();
    EXPECT_EQ(later.board().excludedByPerson, MaskGrid{});
}

}  // namespace
}  // namespace marvik::testing
