/*
 * Checks fixed tables: the lists of 2- to 5-subsets of the positions 0 to 8, each entry with its
 * complement, in lexicographic order. It also checks the candidate masks, where a set bit rules a
 * digit out, and the box geometry of cells, segments, diagonal pairs and blocks of three.
 */
#include "board/Combinations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/Candidates.h"
#include "board/Geometry.h"

namespace marvik {
namespace {

// Copies any array into a vector so that gtest can compare and print it.
template <typename Array>
std::vector<int> AsInts(const Array& values) {
    return std::vector<int>(values.begin(), values.end());
}

// C(9,2) = 36, C(9,3) = 84 and C(9,4) = C(9,5) = 126.
TEST(Combinations, ListSizes) {
    EXPECT_EQ(pairList.size(), 36u);
    EXPECT_EQ(tripleList.size(), 84u);
    EXPECT_EQ(quadList.size(), 126u);
    EXPECT_EQ(quintList.size(), 126u);
}

// One expected subset: its size k, its index in that size's list and its positions.
struct Entry {
    int k;
    int index;
    std::vector<int> items;
};

// Indices follow lexicographic order. Eight pairs start with 0, so {0,8} is 7 and {1,2} is 8.
// C(8,2) = 28 triples start with 0, so {1,2,3} is 28.
TEST(Combinations, NamedEntriesInBindingOrder) {
    const std::vector<Entry> entries = {
        {2, 0, {0, 1}},
        {2, 7, {0, 8}},
        {2, 8, {1, 2}},
        {2, 35, {7, 8}},
        {3, 6, {0, 1, 8}},
        {3, 7, {0, 2, 3}},
        {3, 27, {0, 7, 8}},
        {3, 28, {1, 2, 3}},
        {3, 31, {1, 2, 6}},
        {3, 51, {2, 3, 6}},
        {3, 58, {2, 5, 6}},
        {3, 83, {6, 7, 8}},
        {4, 5, {0, 1, 2, 8}},
        {4, 6, {0, 1, 3, 4}},
        {4, 125, {5, 6, 7, 8}},
        {5, 4, {0, 1, 2, 3, 8}},
        {5, 5, {0, 1, 2, 4, 5}},
        {5, 116, {2, 4, 5, 6, 8}},
        {5, 125, {4, 5, 6, 7, 8}},
    };
    for (const Entry& e : entries) {
        std::vector<int> items;
        switch (e.k) {
            case 2:
                items = AsInts(pairList[e.index].items);
                break;
            case 3:
                items = AsInts(tripleList[e.index].items);
                break;
            case 4:
                items = AsInts(quadList[e.index].items);
                break;
            default:
                items = AsInts(quintList[e.index].items);
                break;
        }
        EXPECT_EQ(items, e.items) << e.k << "-subset " << e.index;
    }
}

// rest holds the positions outside items, ascending: {2,5,6} leaves {0,1,3,4,7,8}.
TEST(Combinations, Complements) {
    EXPECT_EQ(AsInts(tripleList[58].rest), (std::vector<int>{0, 1, 3, 4, 7, 8}));
    EXPECT_EQ(AsInts(quintList[116].rest), (std::vector<int>{0, 1, 3, 7}));
    EXPECT_EQ(AsInts(pairList[0].rest), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
}

// Strictly rising entries are distinct, so with the sizes checked above each list holds every
// subset once. Items and rest must also split 0 to 8 between them.
template <typename List>
void ExpectStrictlyLexicographic(const List& list) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        EXPECT_TRUE(std::lexicographical_compare(list[i - 1].items.begin(), list[i - 1].items.end(),
                                                 list[i].items.begin(), list[i].items.end()))
            << "entry " << i;
    }
    for (const auto& entry : list) {
        std::vector<int> all = AsInts(entry.items);
        all.insert(all.end(), entry.rest.begin(), entry.rest.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_TRUE(std::is_sorted(entry.items.begin(), entry.items.end()));
        EXPECT_TRUE(std::is_sorted(entry.rest.begin(), entry.rest.end()));
    }
}

TEST(Combinations, EveryListIsOrderedAndComplete) {
    ExpectStrictlyLexicographic(pairList);
    ExpectStrictlyLexicographic(tripleList);
    ExpectStrictlyLexicographic(quadList);
    ExpectStrictlyLexicographic(quintList);
}

// A mask rules out every digit but the given ones: 511 − 1 − 2 = 508, 511 − 128 − 256 = 127, and
// an empty set leaves 511.
TEST(PairMask, OfFirstAndLastPair) {
    EXPECT_EQ(pairMask(1, 2), 508);
    EXPECT_EQ(pairMask(8, 9), 127);
    EXPECT_EQ(candidateSetMask({9}), 255);
    EXPECT_EQ(candidateSetMask({}), 511);
}

// The whole mask is compared, so a subset or superset of {4,7} fails, as do 511 and 0.
TEST(HoldsExactly, WholeMaskEquality) {
    const std::int16_t set47 = candidateSetMask({4, 7});
    EXPECT_TRUE(holdsExactly(candidateSetMask({4, 7}), set47));
    EXPECT_FALSE(holdsExactly(candidateSetMask({4}), set47));        // single candidate
    EXPECT_FALSE(holdsExactly(candidateSetMask({4, 7, 9}), set47));  // one more
    EXPECT_FALSE(holdsExactly(allRuledOut, set47));                  // filled or empty
    EXPECT_FALSE(holdsExactly(0, set47));                            // all nine
}

// These are the 18 pairs of box positions that share neither a row nor a column of the box. That
// is four partners for each of nine positions, halved, listed in ascending order.
TEST(Geometry, DiagonalCellPairsInListedOrder) {
    const std::vector<std::pair<int, int>> expected = {
        {0, 4}, {0, 5}, {0, 7}, {0, 8}, {1, 3}, {1, 5}, {1, 6}, {1, 8}, {2, 3},
        {2, 4}, {2, 6}, {2, 7}, {3, 7}, {3, 8}, {4, 6}, {4, 8}, {5, 6}, {5, 7}};
    ASSERT_EQ(diagonalCellPairs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(diagonalCellPairs[i].first, expected[i].first) << i;
        EXPECT_EQ(diagonalCellPairs[i].second, expected[i].second) << i;
    }
}

TEST(Geometry, BoxPositionsSegmentsAndOutsideLines) {
    const Box centre{3, 3};
    // Position p is row R0 + p / 3 and column C0 + p % 3: 5 gives (4,5) and 7 gives (5,4).
    EXPECT_EQ(boxCell(centre, 0), (Cell{3, 3}));
    EXPECT_EQ(boxCell(centre, 5), (Cell{4, 5}));
    EXPECT_EQ(boxCell(centre, 7), (Cell{5, 4}));
    EXPECT_EQ(rowSegment(centre, 2), (std::array<Cell, 3>{Cell{5, 3}, Cell{5, 4}, Cell{5, 5}}));
    EXPECT_EQ(columnSegment(Box{6, 0}, 1),
              (std::array<Cell, 3>{Cell{6, 1}, Cell{7, 1}, Cell{8, 1}}));
    // Box {3,6} covers rows 3 to 5 and columns 6 to 8; the outside lines are the other six of
    // each.
    EXPECT_EQ(AsInts(outsideRows(Box{3, 6})), (std::vector<int>{0, 1, 2, 6, 7, 8}));
    EXPECT_EQ(AsInts(outsideColumns(Box{3, 6})), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(boxOf(7, 4), (Box{6, 3}));
}

// The nine boxes once each, band by band and left to right within a band.
TEST(Geometry, BoxesInReadingOrder) {
    // Each origin must be a multiple of 3 below 9, and each must follow the one before by row,
    // then column, which also rules out repeats.
    for (std::size_t b = 0; b < boxesInReadingOrder.size(); ++b) {
        const Box box = boxesInReadingOrder[b];
        EXPECT_TRUE(box.R0 % 3 == 0 && box.R0 < 9 && box.C0 % 3 == 0 && box.C0 < 9) << b;
        if (b > 0) {
            const Box previous = boxesInReadingOrder[b - 1];
            EXPECT_TRUE(previous.R0 < box.R0 || (previous.R0 == box.R0 && previous.C0 < box.C0))
                << b;
        }
    }
}

TEST(Geometry, OtherTwoInBlock) {
    const std::vector<std::pair<int, int>> expected = {{1, 2}, {0, 2}, {0, 1}, {4, 5}, {3, 5},
                                                       {3, 4}, {7, 8}, {6, 8}, {6, 7}};
    // Each index's pair is the other two of its group of three, ascending: 4 gives 3 and 5.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(otherTwoInBlock[i][0], expected[i].first) << i;
        EXPECT_EQ(otherTwoInBlock[i][1], expected[i].second) << i;
    }
}

}  // namespace
}  // namespace marvik
