/*
 * Compares the board with the one solution the exact solver found and turns the result into texts
 * and hints. Every message comes from checkTexts through Phrase, which indexes the table by the
 * CheckText value. ReviewAnswers reads a refreshed cube of the Board and feeds AnswerCheckText and
 * MistakeHint. IsCorrectState reads the packed UndoState tables instead, so UndosToCorrectState
 * can test past states of the UndoHistory without building a board.
 */
#include "solver_session/AnswerCheck.h"

#include <array>
#include <utility>

#include "board/Geometry.h"
#include "solving/PressEffect.h"

namespace marvik {

namespace {

// One row of the text table; the key sits beside its text only so that InOrder can prove each row
// is at its key's index.
struct TextEntry {
    CheckText which;
    std::string_view text;
};

// In the order of CheckText.
constexpr std::array<TextEntry, 19> checkTexts{{
    {CheckText::NoGivens, "問題の数字がまだありません。"},
    {CheckText::OneSolution, "解はひとつです。"},
    {CheckText::NoSolution, "解がありません。"},
    {CheckText::SeveralSolutions, "解が2つ以上あります。"},
    {CheckText::GivensSoFar, "ここまでの問題の数字では、"},
    {CheckText::NeedsOneSolution, "答えが正しいかどうかは、解がひとつの問題でだけ調べられます。"},
    {CheckText::AllCorrect, "答えと候補に間違いはありません。"},
    {CheckText::WrongAnswers, "間違った答えが {} マスあります（×印）。"},
    {CheckText::SolutionsRuledOut,
     "正解の数字が候補から消されたマスが {} マスあります（四隅の印）。"},
    {CheckText::ErasingBringsBack, "間違った答えを消すと、消された候補もすべて戻ります。"},
    {CheckText::AlreadyCorrect, "今の盤面は正しいです。"},
    {CheckText::WentBack, "{} 手前の正しい盤面に戻しました。"},
    {CheckText::NoCorrectState, "この問題の履歴に正しい盤面がありません。"},
    {CheckText::HintNoSolution, "この問題には解がありません。問題の数字を確かめてください。"},
    {CheckText::HintSeveralSolutions,
     "この問題には解が2つ以上あります。問題の数字を確かめてください。"},
    {CheckText::HintWrongAnswer, "間違った答えがあります: {}。"},
    {CheckText::HintWrongAnswers, "間違った答えが {} マスあります。"},
    {CheckText::HintSolutionRuledOut, "正解の数字が候補から消されています: {}。"},
    {CheckText::HintSolutionsRuledOut, "正解の数字が候補から消されたマスが {} マスあります。"},
}};

// Runs at compile time through the static_assert below, so a CheckText added, removed or moved
// without the same change to checkTexts stops the build instead of making Phrase pick the wrong
// text.
constexpr bool InOrder() {
    for (std::size_t i = 0; i < checkTexts.size(); ++i) {
        if (static_cast<std::size_t>(checkTexts[i].which) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InOrder(), "checkTexts is indexed by CheckText");

// The text of the count to two.
std::string CountText(int count) {
    // Counts of two and above share one text, so 2 and 5 read alike.
    return Phrase(count == 0   ? CheckText::NoSolution
                  : count == 1 ? CheckText::OneSolution
                               : CheckText::SeveralSolutions);
}

// Cells run 0 to 80 row by row: same row by cell / 9, same column by cell % 9, same box by band
// (cell / 27) and stack (cell % 9 / 3). Cells 0 and 20 (row 0 col 0, row 2 col 2) share band 0 and
// stack 0, so they are peers; a cell is never its own peer.
bool ArePeers(int a, int b) {
    return a != b &&
           (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3));
}

template <std::size_t N>
bool Bit(const std::array<std::uint8_t, N>& bits, int i) {
    // Bit i lives in byte i / 8, lowest bit first, so bit 172 is bit 4 of byte 21.
    return (bits[i / 8] >> (i % 8) & 1) != 0;
}

int PackedDigit(const UndoState& state, int cell) {
    // Two cells per byte, the even cell in the low nibble, so cell 5 is the high four bits of byte
    // 2.
    return state.digits[cell / 2] >> (cell % 2 * 4) & 15;
}

// The first marked cell of grid, row by row.
std::pair<int, int> FirstMarked(const ByteGrid& grid) {
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (grid[r][c] != 0) {
                return {r, c};
            }
        }
    }
    // An empty grid yields (0, 0); CellsWarning calls this only when the count is one.
    return {0, 0};
}

Hint Warning(HintKind kind, std::string text, const ByteGrid& cells = {}) {
    Hint hint;
    hint.kind = kind;
    hint.text = std::move(text);
    hint.problemCells = cells;
    return hint;
}

// The hint for the cells of grid: one cell by name, more by count.
Hint CellsWarning(HintKind kind, const ByteGrid& grid, int count, CheckText one, CheckText many) {
    // With one cell its name fills the text, with more the count does; the whole grid goes to the
    // hint as its problem cells either way.
    if (count == 1) {
        const auto [r, c] = FirstMarked(grid);
        return Warning(kind, Phrase(one, CellName(r, c)), grid);
    }
    return Warning(kind, Phrase(many, std::to_string(count)), grid);
}

}  // namespace

std::string Phrase(CheckText text, std::string_view fill) {
    // Only the first "{}" is replaced; a text without one ignores fill.
    std::string phrase(checkTexts[static_cast<std::size_t>(text)].text);
    if (const std::size_t at = phrase.find("{}"); at != std::string::npos) {
        phrase.replace(at, 2, fill);
    }
    return phrase;
}

std::string CellName(int row, int col) {
    return std::to_string(row + 1) + " 行 " + std::to_string(col + 1) + " 列";
}

exact_solver::Grid GivensGrid(const Board& board) {
    exact_solver::Grid givens{};
    for (int cell = 0; cell < 81; ++cell) {
        // The grid index is row * 9 + col; cells that are not given stay 0 even when they hold an
        // answer.
        if (board.cellGiven[cell / 9][cell % 9] != 0) {
            givens[cell] = board.cellDigit[cell / 9][cell % 9];
        }
    }
    return givens;
}

bool HasGivens(const Board& board) {
    const exact_solver::Grid givens = GivensGrid(board);
    for (const std::uint8_t digit : givens) {
        if (digit != 0) {
            return true;
        }
    }
    return false;
}

std::string PuzzleCheckText(const Board& board, const exact_solver::Solutions& solutions) {
    // In problem entry the count's text is prefixed with GivensSoFar.
    return (board.inputMode == problemEntry ? Phrase(CheckText::GivensSoFar) : std::string()) +
           CountText(solutions.count);
}

std::string NoSingleSolutionText(const Board& board, const exact_solver::Solutions& solutions) {
    return PuzzleCheckText(board, solutions) + "\n" + Phrase(CheckText::NeedsOneSolution);
}

AnswerReview ReviewAnswers(const Board& board, const exact_solver::Grid& solution) {
    AnswerReview review;
    const ExclusionCube cube = RefreshedCube(board);
    for (int cell = 0; cell < 81; ++cell) {
        const int r = cell / 9;
        const int c = cell % 9;
        const int digit = board.cellDigit[r][c];
        const int right = solution[cell];
        // A solution cell outside 1 to 9 is not judged at all, so neither its answer nor its
        // candidates count.
        if (right < 1 || right > 9) {
            continue;
        }
        if (digit != 0) {
            // Givens are never counted as wrong, and every filled cell ends here, so its cube
            // entries are not looked at.
            if (board.cellGiven[r][c] == 0 && digit != right) {
                review.marks.wrongAnswer[r][c] = 1;
                ++review.wrongAnswers;
            }
            continue;
        }
        // The cube is indexed digit, row, column; nonzero means the solution digit is ruled out of
        // this empty cell.
        if (cube[right - 1][r][c] == 0) {
            continue;
        }
        bool explained = false;
        // The ruling-out counts as explained when some peer holds the solution digit itself; the
        // loop stops at the first such peer.
        for (int peer = 0; peer < 81 && !explained; ++peer) {
            explained = ArePeers(cell, peer) && board.cellDigit[peer / 9][peer % 9] == right;
        }
        if (explained) {
            ++review.explainedRuledOut;
        } else {
            review.marks.solutionRuledOut[r][c] = 1;
            ++review.solutionsRuledOut;
        }
    }
    return review;
}

std::string AnswerCheckText(const Board& board, const exact_solver::Solutions& solutions,
                            const AnswerReview& review) {
    // Without exactly one solution there is nothing to compare, so the count's text replaces the
    // review.
    if (solutions.count != 1) {
        return NoSingleSolutionText(board, solutions);
    }
    if (review.Correct()) {
        return Phrase(CheckText::AllCorrect);
    }
    std::string text;
    const auto line = [&](std::string phrase) { text += (text.empty() ? "" : "\n") + phrase; };
    if (review.wrongAnswers > 0) {
        line(Phrase(CheckText::WrongAnswers, std::to_string(review.wrongAnswers)));
    }
    if (review.solutionsRuledOut > 0) {
        line(Phrase(CheckText::SolutionsRuledOut, std::to_string(review.solutionsRuledOut)));
    }
    // Explained cells get no line of their own but still bring in the erase note whenever wrong
    // answers exist.
    if (review.wrongAnswers > 0 && review.solutionsRuledOut + review.explainedRuledOut > 0) {
        line(Phrase(CheckText::ErasingBringsBack));
    }
    return text;
}

bool IsCorrectState(const UndoState& state, const exact_solver::Grid& solution) {
    for (int cell = 0; cell < 81; ++cell) {
        const int right = solution[cell];
        if (right < 1 || right > 9) {
            continue;
        }
        // Returns false at the first failing cell. An empty cell fails when bit 81 * (solution -
        // 1) + cell of excluded is set, so digit 3 of cell 10 is bit 172.
        const int digit = PackedDigit(state, cell);
        if (digit != 0) {
            if (!Bit(state.given, cell) && digit != right) {
                return false;
            }
        } else if (Bit(state.excluded, 81 * (right - 1) + cell)) {
            return false;
        }
    }
    return true;
}

bool SamePuzzle(const UndoState& a, const UndoState& b) {
    // The given bit arrays must match exactly; digits are then compared only at given cells, so
    // answers and candidates may differ.
    if (a.inputMode != b.inputMode || a.given != b.given) {
        return false;
    }
    for (int cell = 0; cell < 81; ++cell) {
        if (Bit(a.given, cell) && PackedDigit(a, cell) != PackedDigit(b, cell)) {
            return false;
        }
    }
    return true;
}

std::optional<std::size_t> UndosToCorrectState(const UndoHistory& history, const UndoState& current,
                                               const exact_solver::Grid& solution) {
    if (IsCorrectState(current, solution)) {
        return 0;
    }
    // Walks back one undo at a time; the first state of another mode or other givens ends the
    // search, so no correct state beyond it is offered.
    for (std::size_t undos = 1; undos <= history.UndoCount(); ++undos) {
        const UndoState& state = history.StateAfterUndos(undos);
        if (!SamePuzzle(state, current)) {
            break;
        }
        if (IsCorrectState(state, solution)) {
            return undos;
        }
    }
    return std::nullopt;
}

std::optional<Hint> MistakeHint(const Board& board, const exact_solver::Solutions& solutions) {
    if (!HasGivens(board)) {
        return std::nullopt;
    }
    // In problem entry the answers are never reviewed; only a count of zero warns, with the
    // GivensSoFar prefix.
    if (board.inputMode == problemEntry) {
        // More than one solution is what givens being entered have.
        if (solutions.count == 0) {
            return Warning(HintKind::NoSingleSolution,
                           Phrase(CheckText::GivensSoFar) + Phrase(CheckText::NoSolution));
        }
        return std::nullopt;
    }
    if (solutions.count == 0) {
        // A duplicate or contradiction among the givens is named first, with its cells; only when
        // FindBoardProblem finds nothing does the general no-solution text follow.
        if (Hint problem = FindBoardProblem(board); problem.kind != HintKind::Nothing) {
            return problem;
        }
        return Warning(HintKind::NoSingleSolution, Phrase(CheckText::HintNoSolution));
    }
    if (solutions.count > 1) {
        return Warning(HintKind::NoSingleSolution, Phrase(CheckText::HintSeveralSolutions));
    }
    const AnswerReview review = ReviewAnswers(board, solutions.first);
    // Wrong answers come first: a board with both kinds of error warns of the wrong answers only.
    if (review.wrongAnswers > 0) {
        return CellsWarning(HintKind::WrongAnswer, review.marks.wrongAnswer, review.wrongAnswers,
                            CheckText::HintWrongAnswer, CheckText::HintWrongAnswers);
    }
    if (review.solutionsRuledOut > 0) {
        return CellsWarning(HintKind::SolutionRuledOut, review.marks.solutionRuledOut,
                            review.solutionsRuledOut, CheckText::HintSolutionRuledOut,
                            CheckText::HintSolutionsRuledOut);
    }
    return std::nullopt;
}

}  // namespace marvik
