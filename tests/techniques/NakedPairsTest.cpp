/*
 * Tests the row, column and box naked-pair searches one at a time against candidate states. A pair
 * rules its two digits out of the other cells of its own unit only. Cells with a third or a single
 * candidate, or with two different pairs, never match. States with "|" show that a search reads
 * the masks of the last refresh, not the live cube.
 */
#include "techniques/NakedPairs.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/techniques/TechniqueCases.h"

namespace marvik {
namespace {

using testing::ExpectCases;
using testing::TechniqueCase;

// Two pairs shared by several cases. rowZeroPair sits at columns 2 and 6 of row 0, in different
// boxes, so the box search finds nothing. columnThreePair holds the same digits in column 3.
const std::string rowZeroPair = "r0c26=48";
const std::string columnThreePair = "r26c3=48";

// When three cells of a row hold {4,8}, the expectation "r0-48" removes both digits from the whole
// row, the three cells included.
TEST(NakedPairs, EliminationsOfOneSearch) {
    const TechniqueCase cases[] = {
        {"row pair, rows", FindRowPairs, rowZeroPair, "r0c0134578-48"},
        {"row pair, columns", FindColumnPairs, rowZeroPair, ""},
        {"row pair across boxes, boxes", FindBoxPairs, rowZeroPair, ""},
        {"column pair, columns", FindColumnPairs, columnThreePair, "r0134578c3-48"},
        {"column pair, rows", FindRowPairs, columnThreePair, ""},
        {"third candidate", FindRowPairs, "r0c2=48 r0c6=489", ""},
        {"single candidate", FindRowPairs, "r0c2=4 r0c6=48", ""},
        {"different pairs", FindRowPairs, "r0c2=48 r0c6=47", ""},
        // Only the masks count: a cell that lost 9 in the cube alone is no pair yet,
        // and a cell whose mask holds the pair still counts after losing 8.
        {"mask lags cube, pair not yet seen", FindRowPairs, "r0c2=48 r0c6=489 | r0c6=48", ""},
        {"mask lags cube, pair still seen", FindRowPairs, rowZeroPair + " | r0c6=4",
         "r0c0134578-48"},
        {"three cells of a row hold the pair", FindRowPairs, "r0c147=48", "r0-48"},
        {"box pair on a diagonal", FindBoxPairs, "r0c0=37 r2c1=37", "r0c12-37 r1c012-37 r2c02-37"},
        {"box pair in one row leaves the rest of the row", FindBoxPairs, "r1c02=37",
         "r02c012-37 r1c1-37"},
        {"box pair, third candidate", FindBoxPairs, "r0c0=37 r2c1=379", ""},
        {"box pair, mask lags cube", FindBoxPairs, "r0c0=37 r2c1=379 | r2c1=37", ""},
        {"last box", FindBoxPairs, "r6c6=12 r8c8=12", "r6c78-12 r7c678-12 r8c67-12"},
        {"three cells of a box hold the pair", FindBoxPairs, "r0c0=37 r1c1=37 r2c2=37",
         "r012c012-37"},
        {"pair over filled cells and a line without the digits", FindRowPairs,
         "r0=123569 r0c0=- " + rowZeroPair, ""},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace marvik
