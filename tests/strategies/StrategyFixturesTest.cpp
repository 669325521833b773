// Each strategy on worked grids of its own: small candidate states whose
// pattern is written out (mostly one digit's places, or the few cells the
// pattern needs, every other cell holding every digit), with the
// conclusions worked out by hand, and a near miss on which it must not fire.
// The chains, almost locked sets, BUG+1 and forcing nets are shown on states
// met while solving real puzzles, where the step is also held against the
// puzzle's one solution.
#include <gtest/gtest.h>

#include <string>

#include "strategies/Strategy.h"
#include "tests/strategies/StrategyChecks.h"
#include "tests/strategies/StrategyFixtures.h"
#include "tests/support/AllSolutions.h"

namespace marvik {
namespace {

struct WorkedGrid {
    const char* id;     // the strategy
    const char* state;  // StrategyFixtures.h entries
    // The step's conclusions (ConclusionLine), "" when it must not fire.
    const char* conclusions;
    // For a state met on a real puzzle: the puzzle's givens.
    const char* puzzle = nullptr;
};

// Digit pictures for the fish: rows top to bottom, nine marks a row.
const WorkedGrid workedGrids[] = {
    // ---- Singles
    // 5 of box 1 only in r2c2.
    {"hidden-single", "b1-5 r2c2=123456789", "r2c2=5"},
    {"hidden-single", "b1-5 r2c2=123456789 r3c3=15", ""},
    {"naked-single", "r4c6=7", "r4c6=7"},
    {"naked-single", "r4c6=78", ""},

    // ---- Locked candidates
    // 3 of box 5 only in row 5: out of the rest of row 5.
    {"pointing", "b5-3 r5c46=123456789", "r5c1-3 r5c2-3 r5c3-3 r5c7-3 r5c8-3 r5c9-3"},
    {"pointing", "b5-3 r5c46=123456789 r6c5=37", ""},
    // 8 of row 2 only in box 3: out of the rest of box 3.
    {"claiming", "r2c1234568-8", "r1c7-8 r1c8-8 r1c9-8 r3c7-8 r3c8-8 r3c9-8"},
    {"claiming", "r2c234568-8", ""},

    // ---- Subsets
    {"naked-pair", "r2c3=49 r2c7=49 r2c124689-49 r2c5-9", "r2c5-4"},
    {"naked-pair", "r2c3=49 r2c7=459 r2c124689-49 r2c5-9", ""},
    {"hidden-pair", "r4c2=136 r4c8=168 r4c1345679-16", "r4c2-3 r4c8-8"},
    {"hidden-pair", "r4c2=136 r4c8=168 r4c134679-16", ""},
    {"naked-triple", "r1c5=12 r4c5=23 r9c5=13 r23568c5-123 r7c5-13", "r7c5-2"},
    {"naked-triple", "r1c5=12 r4c5=23 r9c5=134 r23568c5-123 r7c5-13", ""},
    {"hidden-triple", "r1c1=2579 r2c2=25 r3c3=578 r1c23-257 r2c13-257 r3c12-257", "r1c1-9 r3c3-8"},
    {"hidden-triple", "r1c1=2579 r2c2=25 r3c3=578 r1c3-257 r2c13-257 r3c12-257", ""},
    {"naked-quad", "r1c1=12 r1c2=23 r1c3=34 r1c4=14 r1c5689-1234", "r1c7-1 r1c7-2 r1c7-3 r1c7-4"},
    {"naked-quad", "r1c1=12 r1c2=23 r1c3=34 r1c4=15 r1c5689-1234", ""},
    {"hidden-quad", "r9c1=1256 r9c2=23 r9c3=349 r9c4=148 r9c56789-1234",
     "r9c1-5 r9c1-6 r9c3-9 r9c4-8"},
    {"hidden-quad", "r9c1=1256 r9c2=23 r9c3=349 r9c4=148 r9c5678-1234", ""},

    // ---- Fish
    // 4 of rows 2 and 6 only in columns 3 and 7.
    {"x-wing",
     "d4: ......... ..*...*.. ......... ..*.*.... ......... ..*...*.. ......... ....*...* "
     "......*.*",
     "r4c3-4 r9c7-4"},
    {"x-wing",
     "d4: ......... ..*.*.*.. ......... ..*.*.... ......... ..*...*.. ......... ....*...* "
     "......*.*",
     ""},
    // 9 of rows 1, 5 and 8 only in columns 2, 5 and 8.
    {"swordfish",
     "d9: .*..*.... ......... .*.*.*..* ......... ....*..*. ......... *...*.*.* .*.....*. "
     ".........",
     "r3c2-9 r7c5-9"},
    {"swordfish",
     "d9: .*..*.... ......... .*.*.*..* ......... *...*..*. ......... *...*.*.* .*.....*. "
     ".........",
     ""},
    // 2 of rows 1, 3, 5 and 7 only in columns 1, 3, 5 and 7.
    {"jellyfish",
     "d2: *.*...... ......... ..*.*.... ......... ....*.*.. ......... *.....*.. .*..*...* "
     "*..*....*",
     "r8c5-2 r9c1-2"},
    {"jellyfish",
     "d2: *.*.....* ......... ..*.*.... ......... ....*.*.. ......... *.....*.. .*..*...* "
     "*..*....*",
     ""},
    // 5 of rows 2 and 6 in columns 2 and 8, and the fin r6c9 in box 6.
    {"finned-x-wing",
     "d5: ......... .*.....*. ......... ......... ...*...*. .*.....** ......... ..*....*. "
     ".........",
     "r5c8-5"},
    {"finned-x-wing",
     "d5: ......... .*.....*. ......... ......... ...*...*. .*..*..*. ......... ..*....*. "
     ".........",
     ""},
    // Row 6 has 5 in column 2 only of the cover; its fins r6c7 and r6c9.
    {"sashimi-x-wing",
     "d5: ......... .*.....*. ......... ....*..*. ......... .*....*.* ......... ......... "
     ".........",
     "r4c8-5"},
    // The fins apart: r6c4 in box 5 sees nothing to rule out.
    {"sashimi-x-wing",
     "d5: ......... .*.....*. ......... ....*..*. ......... .*.*..... ......... ......... "
     ".........",
     ""},
    // The swordfish of 9 with the fin r8c9.
    {"finned-swordfish",
     "d9: .*..*.... ......... ......... ......... ....*..*. ......... ......... .*.....** "
     ".......*.",
     "r9c8-9"},
    {"finned-swordfish",
     "d9: .*..*.... ......... ......... ......... ....*..*. ......... ......... .*....*.* "
     ".......*.",
     ""},
    {"sashimi-swordfish",
     "d9: .*..*.... ......... ......... ......... ....*..*. ......... ......... .......** "
     ".......*.",
     "r9c8-9"},
    {"sashimi-swordfish",
     "d9: .*..*.... ......... ......... ......... ....*..*. ......... ......... ......*.* "
     ".......*.",
     ""},
    // The jellyfish of 2 with the fin r7c8.
    {"finned-jellyfish",
     "d2: *.*...... ......... ..*.*.... ......... ....*.*.. ......... *.....**. ......... "
     "......*..",
     "r9c7-2"},
    {"finned-jellyfish",
     "d2: *.*...... ......... ..*.*.... ......... ....*.*.. ......... *..*..*.. ......... "
     "......*..",
     ""},
    {"sashimi-jellyfish",
     "d2: *.*...... ......... ..*.*.... ......... ....*.*.. ......... ......**. ......... "
     "......*..",
     "r9c7-2"},
    {"sashimi-jellyfish",
     "d2: *.*...... ......... ..*.*.... ......... ....*.*.. ......... ...*..*.. ......... "
     "......*..",
     ""},

    // ---- One digit's patterns
    // 3 of column 5 in r5c5 or r7c5, of column 9 in r5c9 or r8c9; r5c5 and
    // r5c9 share row 5, so r7c5 or r8c9 holds 3: r8c6 sees both.
    {"skyscraper",
     "d3: ......... ......... ......... ......... *...*...* ......... **..*.... *....*..* "
     ".........",
     "r8c6-3"},
    // r8c9 moved to r9c9: nothing sees r7c5 and r9c9 with a 3.
    {"skyscraper",
     "d3: ......... ......... ......... ......... *...*...* ......... **..*.... *....*... "
     "........*",
     ""},
    // 8 of row 5 in r5c5 or r5c7, of column 8 in r3c8 or r4c8; r5c7 and r4c8
    // share box 6, so r5c5 or r3c8 holds 8: r3c5 sees both.
    {"two-string-kite",
     "d8: ......... ......... *...*..*. **.....*. ....*.*.. ......... ......... ......... "
     "*...*...*",
     "r3c5-8"},
    // Row 5's 8 in box 5 only: no end shares a box with column 8's.
    {"two-string-kite",
     "d8: ......... ......... *...*..*. **.....*. ...**.... ......... ......... ......... "
     "*...*...*",
     ""},
    // 1 of box 5 on row 6 or column 6; column 7's 1 in r6c7 or r1c7: r1c6 goes.
    {"empty-rectangle",
     "d1: .....**.. ......... ......... .....*... .....*... ...**.*.. ......... ......... "
     ".........",
     "r1c6-1"},
    // r4c4 lies off both lines of box 5.
    {"empty-rectangle",
     "d1: .....**.. ......... ......... ...*.*... .....*... ...**.*.. ......... ......... "
     ".........",
     ""},
    // 6 of row 1 in r1c1 or r1c5, of column 6 in r2c6 or r8c6; r1c5 and r2c6
    // share box 2, so r1c1 or r8c6 holds 6: r8c1 sees both.
    {"turbot-fish",
     "d6: *...*.... .....*... ......... ......... ......... ......... ......... *....*..* "
     ".........",
     "r8c1-6"},
    {"turbot-fish",
     "d6: *...*.... ......... ......... .....*... ......... ......... ......... *....*..* "
     ".........",
     ""},
    // 7 coloured along r1c1 = r1c4 = r5c4 = r5c2 = r2c2: r1c1 and r2c2 have
    // one colour and share box 1, so that colour is false.
    {"colour-wrap",
     "d7: *..*..... .*....... ..*...... ......... .*.*..... ......... ......... ......... "
     ".........",
     "r1c1-7 r2c2-7 r5c4-7"},
    {"colour-wrap",
     "d7: *..*..... ......... ..*...... ......... .*.*..... ......... ......... .*....... "
     ".........",
     ""},
    // 4 coloured along r1c1 = r1c5 = r3c6 = r8c6: r8c1 sees r1c1 and r8c6,
    // which have the two colours.
    {"colour-trap",
     "d4: *...*.... ......... .....*... ......... ......... ......... .*....... *....*..* "
     "*........",
     "r8c1-4"},
    {"colour-trap",
     "d4: *...*.... ......... .....*... ......... ......... ......... .*....... .....*..* "
     "*........",
     ""},
    // Met on a real puzzle.
    {"multi-colouring",
     "g:..8.934..9..42.81..4.68.5..417..29..326.1.74.589746231.31..86.4..4...3828....417. "
     "r1c1=1267 r1c2=567 r1c4=15 r1c8=26 r1c9=67 r2c2=567 r2c3=35 r2c6=57 r2c9=367 r3c1=17 "
     "r3c3=23 r3c6=17 r3c8=29 r3c9=39 r4c4=358 r4c5=35 r4c8=56 r4c9=68 r5c4=589 r5c6=59 "
     "r5c9=58 r7c1=27 r7c4=29 r7c5=57 r7c8=59 r8c1=67 r8c2=5679 r8c4=159 r8c5=567 r8c6=159 "
     "r9c2=69 r9c3=25 r9c4=23 r9c5=36 r9c9=59",
     "r5c4-5", "..8.93...9......1..4.68....41...29...26...7...8..4..3..31..8..4......382.....4.7."},
    // The same with r5c4's 5 gone: no other cell sees the two colours.
    {"multi-colouring",
     "g:..8.934..9..42.81..4.68.5..417..29..326.1.74.589746231.31..86.4..4...3828....417. "
     "r1c1=1267 r1c2=567 r1c4=15 r1c8=26 r1c9=67 r2c2=567 r2c3=35 r2c6=57 r2c9=367 r3c1=17 "
     "r3c3=23 r3c6=17 r3c8=29 r3c9=39 r4c4=358 r4c5=35 r4c8=56 r4c9=68 r5c4=89 r5c6=59 "
     "r5c9=58 r7c1=27 r7c4=29 r7c5=57 r7c8=59 r8c1=67 r8c2=5679 r8c4=159 r8c5=567 r8c6=159 "
     "r9c2=69 r9c3=25 r9c4=23 r9c5=36 r9c9=59",
     ""},

    // ---- Wings
    // Pivot r2c5 (6 9), pincers r1c4 (1 9) and r8c5 (1 6): what sees both
    // pincers loses 1.
    {"xy-wing", "r2c5=69 r1c4=19 r8c5=16", "r1c5-1 r3c5-1 r7c4-1 r8c4-1 r9c4-1"},
    {"xy-wing", "r2c5=69 r1c4=19 r8c5=17", ""},
    // Pivot r8c5 (1 2 3), pincers r3c5 (1 3) and r8c6 (2 3): what sees all
    // three loses 3.
    {"xyz-wing", "r8c5=123 r3c5=13 r8c6=23", "r7c5-3 r9c5-3"},
    {"xyz-wing", "r8c5=124 r3c5=13 r8c6=23", ""},
    // r4c1 and r8c5 both 3 5; row 5's 5 only in r5c2 (sees r4c1) and r5c5
    // (sees r8c5): one of them is 3.
    {"w-wing", "r4c1=35 r8c5=35 r5c1346789-5", "r4c5-3 r8c1-3"},
    {"w-wing", "r4c1=35 r8c5=35 r5c134789-5", ""},
    // r1c3 (1 3), r1c4 (6 9), r1c5 (1 9), r2c4 (3 6): every digit but 3 has
    // its cells seeing each other; what sees r1c3 and r2c4 loses 3.
    {"wxyz-wing", "r1c3=13 r1c4=69 r1c5=19 r2c4=36", "r1c6-3 r2c1-3 r2c2-3 r2c3-3"},
    {"wxyz-wing", "r1c3=13 r1c4=69 r1c5=19 r2c4=37", ""},

    // ---- Uniqueness
    // r1c1 r1c4 r2c1 r2c4: three corners are 2 7 only.
    {"unique-rectangle-1", "r12c14=27 r2c4=278", "r2c4-2 r2c4-7"},
    // Rows 1 and 5 cross four boxes: no deadly pattern.
    {"unique-rectangle-1", "r15c14=27 r5c4=278", ""},
    // Both roofs r1c4 r2c4 have 6 beside 2 7: one holds 6.
    {"unique-rectangle-2", "r345689c4-6 b2-6 r12c1=27 r12c4=267", "r7c4-6"},
    {"unique-rectangle-2", "r345689c4-6 b2-6 r12c1=27 r1c4=267 r2c4=278", ""},
    // The roofs' 3 or 9 with r5c4 (3 9) fill column 4's 3 and 9.
    {"unique-rectangle-3", "r34679c4-39 r8c4-3 r12c1=27 r1c4=237 r2c4=279 r5c4=39", "r8c4-9"},
    {"unique-rectangle-3", "r34679c4-39 r8c4-3 r12c1=27 r1c4=237 r2c4=279 r5c4=349", ""},
    // Column 4's 7 only in the roofs: neither roof can be 2.
    {"unique-rectangle-4", "r3456789c4-7 r12c1=27 r1c4=279 r2c4=278", "r1c4-2 r2c4-2"},
    {"unique-rectangle-4", "r345689c4-7 r12c1=27 r1c4=279 r2c4=278", ""},
    // r1c1 is 2 7; row 2 and column 4 hold 2 only inside the rectangle.
    {"hidden-unique-rectangle", "r1c1=27 r2c2356789-2 r3456789c4-2", "r2c4-7"},
    {"hidden-unique-rectangle", "r1c1=27 r2c235678-2 r3456789c4-2", ""},
    // Met on a real puzzle: every cell 2 candidates but r5c9, whose 4 is
    // three times in its row, column and box.
    {"bug-plus-one",
     "g:45.16.823.8342.561216538497...912.5.1.26537...65784.1.5.48.1.3...12.69.562.3.517. "
     "r1c3=79 r1c6=79 r2c1=79 r2c6=79 r4c1=78 r4c2=34 r4c3=78 r4c7=36 r4c9=46 r5c2=49 "
     "r5c8=48 r5c9=489 r6c1=39 r6c7=23 r6c9=29 r7c2=79 r7c5=79 r7c7=26 r7c9=26 r8c1=38 "
     "r8c2=37 r8c5=47 r8c8=48 r9c3=89 r9c5=49 r9c9=48",
     "r5c9=4", "...16..23.8.4....12.6..84.......2.5....6.3....6.78....5.4..1......2......2.3.517."},
    // Two cells of three candidates.
    {"bug-plus-one",
     "g:45.16.823.8342.561216538497...912.5.1.26537...65784.1.5.48.1.3...12.69.562.3.517. "
     "r1c3=79 r1c6=79 r2c1=79 r2c6=79 r4c1=378 r4c2=34 r4c3=78 r4c7=36 r4c9=46 r5c2=49 "
     "r5c8=48 r5c9=489 r6c1=39 r6c7=23 r6c9=29 r7c2=79 r7c5=79 r7c7=26 r7c9=26 r8c1=38 "
     "r8c2=37 r8c5=47 r8c8=48 r9c3=89 r9c5=49 r9c9=48",
     ""},

    // ---- Chains
    // 7 along r1c1 = r1c5 - r4c5 = r4c8 - r8c8 = r8c2: r7c1 and r9c1 see
    // both ends.
    {"x-chain",
     "d7: *...*.... ......... ......... ....*..*. ......... ......... *........ .*.....*. "
     "*........",
     "r7c1-7 r9c1-7"},
    // A third 7 in row 4 breaks the link r4c5 = r4c8.
    {"x-chain",
     "d7: *...*.... ......... ......... ..*.*..*. ......... ......... *........ .*.....*. "
     "*........",
     ""},
    // r1c1 (1 2) - r1c5 (2 3) - r5c5 (3 4) - r5c9 (4 1): r1c1 or r5c9 is 1.
    {"xy-chain", "r1c1=12 r1c5=23 r5c5=34 r5c9=14", "r1c9-1 r5c1-1"},
    {"xy-chain", "r1c1=12 r1c5=23 r5c5=345 r5c9=14", ""},
    // Met on a real puzzle: through the group r7c7 r7c9.
    {"aic",
     "g:..9....817..8.....81...5...2....9..838...29.659..8..7.1.83.7.9..729.83159..2..8.7 "
     "r1c1=46 r1c2=23456 r1c4=467 r1c5=23467 r1c6=346 r1c7=4567 r2c2=23456 r2c3=3456 "
     "r2c5=123469 r2c6=1346 r2c7=456 r2c8=23456 r2c9=349 r3c3=346 r3c4=467 r3c5=234679 "
     "r3c7=467 r3c8=2346 r3c9=349 r4c2=46 r4c3=167 r4c4=1456 r4c5=3467 r4c7=145 r4c8=345 "
     "r5c3=147 r5c4=1457 r5c5=47 r5c8=45 r6c3=146 r6c4=146 r6c6=346 r6c7=12 r6c9=234 "
     "r7c2=456 r7c5=56 r7c7=246 r7c9=24 r8c1=46 r8c5=46 r9c2=3456 r9c3=3456 r9c5=145 "
     "r9c6=146 r9c8=46",
     "r9c2-6", "..9....817.........1...5...2....9...38...2..65...8..7....3.7.9..7.9..315...2..8.."},
    // Every cell holds every digit: no strong link anywhere.
    {"aic", "", ""},

    // ---- Almost locked sets (met on real puzzles)
    {"als-xz",
     "g:27...156..5..7218......427...5....2.78.....51.2..85.4.597.1843...2..7.1.8164.379. "
     "r1c3=3489 r1c4=89 r1c5=39 r1c9=349 r2c1=3469 r2c3=349 r2c4=369 r2c9=349 r3c1=1369 "
     "r3c2=36 r3c3=138 r3c4=5689 r3c5=3569 r3c9=39 r4c1=1469 r4c2=346 r4c4=17 r4c5=34 "
     "r4c6=69 r4c7=3689 r4c9=78 r5c3=349 r5c4=23 r5c5=234 r5c6=69 r5c7=369 r6c1=1369 "
     "r6c3=139 r6c4=17 r6c7=369 r6c9=67 r7c4=26 r7c9=26 r8c1=34 r8c2=34 r8c4=569 r8c5=569 "
     "r8c7=68 r8c9=568 r9c5=25 r9c9=25",
     "r1c4-9 r3c4-9",
     ".....156..5..7218......4..........2.78.....5.....85.....7.1.4....2..7....164.37.."},
    {"als-xz", "", ""},
    {"als-xy-wing",
     "g:..9....817..8.....81...5...2....9..838...29.659..8..7.1.83.7.9..729.83159..2..8.7 "
     "r1c1=46 r1c2=23456 r1c4=467 r1c5=23467 r1c6=346 r1c7=4567 r2c2=23456 r2c3=3456 "
     "r2c5=123469 r2c6=1346 r2c7=456 r2c8=23456 r2c9=349 r3c3=346 r3c4=467 r3c5=234679 "
     "r3c7=467 r3c8=2346 r3c9=349 r4c2=46 r4c3=167 r4c4=1456 r4c5=3467 r4c7=145 r4c8=345 "
     "r5c3=147 r5c4=1457 r5c5=47 r5c8=45 r6c3=146 r6c4=146 r6c6=346 r6c7=12 r6c9=234 "
     "r7c2=456 r7c5=456 r7c7=246 r7c9=24 r8c1=46 r8c5=46 r9c2=3456 r9c3=3456 r9c5=145 "
     "r9c6=146 r9c8=46",
     "r7c5-4", "..9....817.........1...5...2....9...38...2..65...8..7....3.7.9..7.9..315...2..8.."},
    {"als-xy-wing", "", ""},

    // ---- Forcing (met on real puzzles)
    {"contradiction-net",
     "g:..9....817..8.....81...5...2....91.838...29.659..8.27.1.83.7492.729.83159..2..867 "
     "r1c1=46 r1c2=2356 r1c4=467 r1c5=2347 r1c6=346 r1c7=57 r2c2=235 r2c3=345 r2c5=1239 "
     "r2c6=1346 r2c7=56 r2c8=234 r2c9=349 r3c3=346 r3c4=467 r3c5=239 r3c7=67 r3c8=234 "
     "r3c9=349 r4c2=46 r4c3=67 r4c4=56 r4c5=37 r4c8=345 r5c3=147 r5c4=1457 r5c5=47 r5c8=45 "
     "r6c3=146 r6c4=146 r6c6=346 r6c9=34 r7c2=56 r7c5=56 r8c1=46 r8c5=46 r9c2=345 r9c3=345 "
     "r9c5=145 r9c6=14",
     "r3c4-6", "..9....817.........1...5...2....9...38...2..65...8..7....3.7.9..7.9..315...2..8.."},
    {"contradiction-net", "", ""},
    {"cell-forcing",
     "g:32..8..6757....83186.3.7.29.43...2.6.52.3..84.18.4.3.5137429658295...743486573..2 "
     "r1c3=149 r1c4=19 r1c6=145 r1c7=45 r2c3=49 r2c4=269 r2c5=69 r2c6=246 r3c3=14 r3c5=15 "
     "r3c7=45 r4c1=79 r4c4=1789 r4c5=159 r4c6=158 r4c8=179 r5c1=679 r5c4=1679 r5c6=16 "
     "r5c7=19 r6c1=679 r6c4=2679 r6c6=26 r6c8=79 r8c4=168 r8c5=16 r8c6=168 r9c7=19 r9c8=19",
     "r2c4-6", "32..8...75......3..6.....29..3.....6....3..84....4......742..5..9....74..865....."},
    {"cell-forcing", "", ""},
    {"unit-forcing",
     "g:32..8..6757....83186.3.7.29.43...2.6.52.3..84.18.4.3.5137429658295...743486573..2 "
     "r1c3=149 r1c4=19 r1c6=145 r1c7=45 r2c3=49 r2c4=269 r2c5=69 r2c6=246 r3c3=14 r3c5=15 "
     "r3c7=45 r4c1=79 r4c4=1789 r4c5=159 r4c6=158 r4c8=179 r5c1=679 r5c4=1679 r5c6=16 "
     "r5c7=19 r6c1=679 r6c4=2679 r6c6=26 r6c8=79 r8c4=168 r8c5=16 r8c6=168 r9c7=19 r9c8=19",
     "r6c1-7", "32..8...75......3..6.....29..3.....6....3..84....4......742..5..9....74..865....."},
    {"unit-forcing", "", ""},
    {"digit-forcing",
     "g:32..8..6757....83186.3.7.29.43...2.6.52.3..84.18.4.3.5137429658295...743486573..2 "
     "r1c3=149 r1c4=19 r1c6=145 r1c7=45 r2c3=49 r2c4=269 r2c5=69 r2c6=246 r3c3=14 r3c5=15 "
     "r3c7=45 r4c1=79 r4c4=1789 r4c5=159 r4c6=158 r4c8=179 r5c1=679 r5c4=1679 r5c6=16 "
     "r5c7=19 r6c1=679 r6c4=2679 r6c6=26 r6c8=79 r8c4=168 r8c5=16 r8c6=168 r9c7=19 r9c8=19",
     "r6c1-7", "32..8...75......3..6.....29..3.....6....3..84....4......742..5..9....74..865....."},
    {"digit-forcing", "", ""},
    // Easter Monster, which no contradiction of singles alone takes further.
    {"nested-contradiction-net",
     "g:1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1 "
     "r1c2=478 r1c3=34578 r1c4=3567 r1c5=3689 r1c6=5678 r1c7=3489 r1c8=369 r2c1=238 "
     "r2c3=378 r2c5=12368 r2c6=12678 r2c7=138 r2c9=368 r3c1=23458 r3c2=248 r3c4=1235 "
     "r3c5=12389 r3c6=1258 r3c8=139 r3c9=3489 r4c1=2468 r4c3=1478 r4c5=1246 r4c7=128 "
     "r4c8=1267 r4c9=678 r5c1=234689 r5c2=12468 r5c3=13489 r5c4=126 r5c6=1246 r5c7=123589 "
     "r5c8=12369 r5c9=35689 r6c1=2369 r6c2=1267 r6c3=1379 r6c6=126 r6c7=1239 r6c9=3679 "
     "r7c2=148 r7c3=14589 r7c4=1235 r7c5=12348 r7c6=12458 r7c8=239 r7c9=3459 r8c1=456 "
     "r8c3=145 r8c4=12567 r8c5=1246 r8c7=245 r8c9=457 r9c1=45689 r9c2=468 r9c4=3567 "
     "r9c5=3468 r9c6=45678 r9c7=3459 r9c8=379",
     "r1c2-8", "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1"},
    {"nested-contradiction-net", "", ""},
};

class WorkedGridTest : public ::testing::TestWithParam<WorkedGrid> {};

TEST_P(WorkedGridTest, FindsTheWorkedStep) {
    const WorkedGrid& worked = GetParam();
    const strategies::Strategy* strategy = strategies::StrategyById(worked.id);
    ASSERT_NE(strategy, nullptr) << worked.id;
    const Board board = testing::FixtureBoard(worked.state);
    const strategies::StrategyGrid grid = strategies::GridFromBoard(board);
    const auto step = strategies::FindStep(*strategy, grid);
    if (std::string(worked.conclusions).empty()) {
        EXPECT_FALSE(step.has_value()) << worked.id << ": " << (step ? step->text : "");
        return;
    }
    ASSERT_TRUE(step.has_value()) << worked.id;
    EXPECT_EQ(step->id, worked.id);
    EXPECT_EQ(testing::ConclusionLine(*step), worked.conclusions) << step->text;
    EXPECT_EQ(testing::StepFormFault(grid, *step), "") << step->text;
    if (worked.puzzle != nullptr) {
        const Board givens = testing::FixtureBoard(std::string("g:") + worked.puzzle);
        const testing::AllSolutions solutions = testing::FindAllSolutions(givens.cellDigit, 2);
        ASSERT_EQ(solutions.count, 1);
        EXPECT_EQ(testing::StepFault(grid, *step, solutions), "") << step->text;
    }
}

std::string WorkedGridName(const ::testing::TestParamInfo<WorkedGrid>& info) {
    std::string name;
    for (const char ch : std::string(info.param.id)) {
        name += ch == '-' ? '_' : ch;
    }
    return name + (std::string(info.param.conclusions).empty() ? "_NotFiring" : "_Firing") +
           std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Strategies, WorkedGridTest, ::testing::ValuesIn(workedGrids),
                         WorkedGridName);

}  // namespace
}  // namespace marvik
