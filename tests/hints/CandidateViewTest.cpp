#include "hints/CandidateView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "board/PressReport.h"
#include "tests/hints/HintsFixtures.h"
#include "tests/support/BoardFixture.h"

namespace marvik {
namespace {

using namespace marvik::testing;

// One field of the plan as entries: "r0c0=3456789 r8c8=36" for digit sets,
// "r4c4 r5c5" for flags.
std::string SetEntries(const CellViews& views, std::uint16_t CellView::*field) {
    std::string out;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (views[r][c].*field != 0) {
                out +=
                    (out.empty() ? "" : " ") + CellPlace(r, c) + "=" + Digits(views[r][c].*field);
            }
        }
    }
    return out;
}
std::string FlagEntries(const CellViews& views, bool CellView::*field) {
    std::string out;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (views[r][c].*field) {
                out += (out.empty() ? "" : " ") + CellPlace(r, c);
            }
        }
    }
    return out;
}

TEST(PlanBoardView, ShowsTheRemainingCandidatesOfEmptyCellsOnlyWhenAsked) {
    const Board board = UnrefreshedBoard();
    const Board before = board;
    EXPECT_TRUE(Plain(PlanBoardView(board, {})));

    const CellViews views = PlanBoardView(board, {.candidates = true});
    EXPECT_EQ(board, before);
    const DigitSets remaining = RemainingCandidates(board);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const std::uint16_t expected = board.cellDigit[r][c] == 0 ? remaining[r][c] : 0;
            EXPECT_EQ(views[r][c].candidates, expected) << CellPlace(r, c);
        }
    }
    EXPECT_EQ(Digits(views[0][0].candidates), "3456789");
    EXPECT_EQ(Digits(views[4][0].candidates), "12346789");
    EXPECT_EQ(views[4][4].candidates, 0);
}

// The struck digits and the fill outline come with the candidates; the
// chosen digit tints its cells either way and is emphasised among the
// candidates; a hint tints its cells either way and boxes its digits among
// the candidates.
TEST(PlanBoardView, PressEffectHighlightAndHintEachShowWhatTheyConcern) {
    Board pair = BoardFromCandidates("r0c0=37 r0c4=37 r0c8-3");
    PressReport view;
    const PressEffect press = PressButton(pair, Button::RowNakedPairs, view);
    ASSERT_EQ(RuledOutEntries(press), PerCell("r0c123567-37 r0c8-7"));
    for (const bool candidates : {false, true}) {
        SCOPED_TRACE(candidates);
        const CellViews views =
            PlanBoardView(pair, {.candidates = candidates, .lastPress = &press});
        EXPECT_EQ(SetEntries(views, &CellView::struck),
                  candidates ? "r0c1=37 r0c2=37 r0c3=37 r0c5=37 r0c6=37 r0c7=37 r0c8=7" : "");
        EXPECT_EQ(FlagEntries(views, &CellView::filledByPress), "");
    }

    Board single = BoardFromCandidates("r0c5=3 r4-7 r4c6+7");
    const PressEffect fill = PressButton(single, Button::FillSingles, view);
    ASSERT_EQ(FilledEntries(fill), "r0c5=3 r4c6=7");
    EXPECT_TRUE(Plain(PlanBoardView(single, {.lastPress = &fill})));
    const CellViews filled = PlanBoardView(single, {.candidates = true, .lastPress = &fill});
    EXPECT_EQ(FlagEntries(filled, &CellView::filledByPress), "r0c5 r4c6");
    EXPECT_EQ(SetEntries(filled, &CellView::struck), "");

    // 3 stands at (0,5); 3 is still a candidate in rows 3 to 8 of column 0
    // and nowhere else of row 0, column 5 or the top-middle box.
    Board chosen = single;
    chosen.RefreshCandidates();
    for (const bool candidates : {false, true}) {
        SCOPED_TRACE(candidates);
        const CellViews views =
            PlanBoardView(chosen, {.candidates = candidates, .highlightDigit = 3});
        EXPECT_EQ(FlagEntries(views, &CellView::tinted), "r0c5");
        const std::string emphasised = SetEntries(views, &CellView::emphasised);
        EXPECT_EQ(emphasised.empty(), !candidates);
        if (candidates) {
            EXPECT_EQ(emphasised.find("r0c"), std::string::npos);
            EXPECT_EQ(emphasised.find("c5="), std::string::npos);
            EXPECT_NE(emphasised.find("r8c0=3"), std::string::npos);
        }
    }

    const Board hinted = BoardFromCandidates("r0c0=37 r0c1=37");
    const Hint hint = FindHint(hinted);
    ASSERT_EQ(hint.button, Button::BoxNakedPairs);
    for (const bool candidates : {false, true}) {
        SCOPED_TRACE(candidates);
        const CellViews views = PlanBoardView(hinted, {.candidates = candidates, .hint = &hint});
        EXPECT_EQ(FlagEntries(views, &CellView::hintCell), "r0c2 r1c0 r1c1 r1c2 r2c0 r2c1 r2c2");
        EXPECT_EQ(SetEntries(views, &CellView::hinted),
                  candidates ? "r0c2=37 r1c0=37 r1c1=37 r1c2=37 r2c0=37 r2c1=37 r2c2=37" : "");
    }
    const Hint fillHint = FindHint(BoardFromCandidates("r0c5=3"));
    const CellViews fillViews =
        PlanBoardView(BoardFromCandidates("r0c5=3"), {.candidates = true, .hint = &fillHint});
    EXPECT_EQ(SetEntries(fillViews, &CellView::hinted), "r0c5=3");

    const Board duplicate = BoardFromDigits("5...5....  " + std::string(72, '.'));
    const Hint problem = FindHint(duplicate);
    ASSERT_EQ(problem.kind, HintKind::Duplicate);
    EXPECT_EQ(FlagEntries(PlanBoardView(duplicate, {.hint = &problem}), &CellView::problem),
              "r0c0 r0c4");
}

// The marks of a check: a wrong answer only where a digit stands, a
// ruled-out solution only where none does (marks left from another board
// show nothing), whether or not the candidates show; the two marks of two
// checks are joined.
TEST(PlanBoardView, AnswerMarksShowOnCellsOfTheirKind) {
    const Board board = BoardFromDigits("5.3" + std::string(78, '.'));
    AnswerMarks check;
    check.wrongAnswer[0][0] = 1;
    check.wrongAnswer[0][1] = 1;  // empty now
    check.solutionRuledOut[0][1] = 1;
    check.solutionRuledOut[0][2] = 1;  // filled now
    AnswerMarks live;
    live.wrongAnswer[0][2] = 1;
    const AnswerMarks both = check.With(live);
    EXPECT_TRUE(both.Any());
    EXPECT_FALSE(AnswerMarks{}.Any());
    for (const bool candidates : {false, true}) {
        SCOPED_TRACE(candidates);
        const CellViews views =
            PlanBoardView(board, {.candidates = candidates, .answerMarks = &both});
        EXPECT_EQ(FlagEntries(views, &CellView::wrongAnswer), "r0c0 r0c2");
        EXPECT_EQ(FlagEntries(views, &CellView::solutionRuledOut), "r0c1");
        EXPECT_FALSE(views[0][0].Plain());
    }
    EXPECT_TRUE(Plain(PlanBoardView(board, {})));
}

// The person's exclusions show with the candidates, in empty cells, but
// for those a digit placed in the row, column or box accounts for.
TEST(PlanBoardView, ThePersonsExclusionsShowWhereNoPlacedDigitRulesThemOut) {
    Board board = BoardFromCandidates("r0c0-58 r0c1-2 r4c4-1");
    board.excludedByPerson[0][0] = static_cast<std::int16_t>(digitBit[4] | digitBit[7]);
    board.excludedByPerson[0][1] = digitBit[1];
    board.excludedByPerson[4][4] = digitBit[0];
    Place(board, 8, 2, 2);  // 8 in the box of (0, 0)
    Place(board, 6, 4, 4);  // the person's cell filled
    EXPECT_TRUE(Plain(PlanBoardView(board, {})));
    const CellViews views = PlanBoardView(board, {.candidates = true});
    EXPECT_EQ(SetEntries(views, &CellView::byPerson), "r0c0=5 r0c1=2");
    EXPECT_EQ(Digits(views[0][0].candidates), "1234679");
}

// A press on the board falls to the cell under it and, within the cell, to
// the third across and down where that digit's small glyph lies: every
// pixel of every glyph names its own digit, and every pixel of a cell its
// cell.
TEST(SmallDigits, APressNamesTheDigitWhoseGlyphItIsIn) {
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            for (int d = 1; d <= 9; ++d) {
                const PixelPoint at = SmallDigitAt(r, c, d);
                for (int y = at.y; y < at.y + smallDigitHeight; ++y) {
                    for (int x = at.x; x < at.x + smallDigitWidth; ++x) {
                        ASSERT_EQ(CandidateAtPixel(x, y), (CandidatePlace{r, c, d}))
                            << x << "," << y;
                    }
                }
            }
            for (const auto& [x, y] :
                 {std::pair{30 * c, 30 * r}, std::pair{30 * c + 29, 30 * r},
                  std::pair{30 * c, 30 * r + 29}, std::pair{30 * c + 29, 30 * r + 29}}) {
                EXPECT_EQ(CandidateAtPixel(x, y).row, r);
                EXPECT_EQ(CandidateAtPixel(x, y).col, c);
            }
        }
    }
    EXPECT_EQ(CandidateAtPixel(269, 269), (CandidatePlace{8, 8, 9}));
}

// 1 top left, 9 bottom right, each with a pixel of room around it that no
// other digit's glyph or room takes; all inside the cell cursor's frame
// (26 x 26 at the sprite origin) and inside every cell's grid lines.
TEST(SmallDigits, LayoutReadsLikeAKeypadAndFitsEveryCell) {
    for (int d = 1; d <= 9; ++d) {
        SCOPED_TRACE(d);
        const PixelPoint at = SmallDigitOffset(d);
        if ((d - 1) % 3 != 0) {
            EXPECT_EQ(at.y, SmallDigitOffset(d - 1).y);
            EXPECT_GT(at.x, SmallDigitOffset(d - 1).x + smallDigitWidth + 1);
        }
        if (d > 3) {
            EXPECT_EQ(at.x, SmallDigitOffset(d - 3).x);
            EXPECT_GT(at.y, SmallDigitOffset(d - 3).y + smallDigitHeight + 1);
        }
        EXPECT_GE(at.x - 1, 1);
        EXPECT_GE(at.y - 1, 0);
        EXPECT_LE(at.x + smallDigitWidth, 24);
        EXPECT_LE(at.y + smallDigitHeight, 24);
        for (int i = 0; i < 9; ++i) {
            const PixelPoint board = SmallDigitAt(i, i, d);
            EXPECT_GE(board.x, CellInterior(i).first + 1);
            EXPECT_LE(board.x + smallDigitWidth - 1, CellInterior(i).last - 1);
            EXPECT_GE(board.y, CellInterior(i).first + 1);
            EXPECT_LE(board.y + smallDigitHeight - 1, CellInterior(i).last - 1);
        }
    }
}

TEST(SmallDigits, GlyphsAreThreeByFiveAndAllDifferent) {
    std::set<std::string> shapes;
    for (const SmallGlyph& glyph : smallDigitGlyphs) {
        std::string shape;
        for (const char* row : glyph) {
            ASSERT_EQ(std::string(row).size(), std::size_t{smallDigitWidth});
            shape += row;
        }
        EXPECT_NE(shape.find('#'), std::string::npos);
        EXPECT_EQ(shape.find_first_not_of(".#"), std::string::npos);
        shapes.insert(shape);
    }
    EXPECT_EQ(shapes.size(), 9u);
}

}  // namespace
}  // namespace marvik
