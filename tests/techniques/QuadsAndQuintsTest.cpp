#include <gtest/gtest.h>

#include <vector>

#include "techniques/Quads.h"
#include "techniques/Quints.h"
#include "tests/techniques/TechniqueCases.h"

namespace marvik {
namespace {

using testing::ExpectCases;
using testing::Press;
using testing::RowsAndColumns;
using testing::TechniqueCase;

// Every case runs on a row and, transposed, on a column.
const Press rowQuads{Button::RowNakedQuads};
const Press columnQuads{Button::ColumnNakedQuads};
const Press rowQuints{Button::RowNakedQuints};
const Press columnQuints{Button::ColumnNakedQuints};

TEST(Quads, NakedQuadsInALine) {
    const std::vector<TechniqueCase> rowCases = {
        {"four pairs of one quad", rowQuads, "r0c0=12 r0c1=23 r0c2=34 r0c3=14", "r0c45678-1234"},
        {"whole quad, pairs and a triple", rowQuads, "r5c0=1234 r5c2=12 r5c5=34 r5c8=123",
         "r5c13467-1234"},
        {"a naked triple with a fourth cell", rowQuads, "r8c1=12 r8c3=23 r8c5=13 r8c7=14",
         "r8c02468-1234"},
        {"single-candidate cell never matches", rowQuads, "r3c0=12 r3c1=23 r3c2=34 r3c3=4", ""},
        {"cell with no candidate never matches", rowQuads, "r7c0=12 r7c1=23 r7c2=34 r7c3=-", ""},
        // The first quad leaves the sixth cell with {5}; counted as a
        // two-candidate cell from the start, it still completes {5,6,7,8}.
        {"a cell narrowed by an earlier match still takes part", rowQuads,
         "r1c0=12 r1c1=23 r1c2=34 r1c3=14 r1c5=45 r1c6=56 r1c7=67 r1c8=78", "r1c4=9 r1c5=5"},
        // Impossible: four cells hold only {1,2}. All nine digits leave the
        // other five, which then lie within every quad and clear the four.
        {"four equal pairs empty the whole line", rowQuads,
         "r4c0246=12 r4c1=3456 r4c3=789 r4c5=1234 r4c7=56789 r4c8=34", "r4=-"},
    };
    ExpectCases(RowsAndColumns(rowCases, columnQuads));
}

TEST(Quints, NakedQuintsInALine) {
    const std::vector<TechniqueCase> rowCases = {
        {"five pairs of one quint", rowQuints, "r0c0=12 r0c1=23 r0c2=34 r0c3=45 r0c4=15",
         "r0c5678-12345"},
        {"digits 3, 5, 6, 7, 9 at the third, fifth to seventh and ninth cells", rowQuints,
         "r6c2=35 r6c4=56 r6c5=67 r6c6=79 r6c8=39", "r6c0137=1248"},
        {"single-candidate cell never matches", rowQuints, "r2c0=12 r2c1=23 r2c2=34 r2c3=45 r2c4=5",
         ""},
        // Impossible: five cells cover only 1 to 4. Every quint that holds
        // them empties the other four cells, which then join later matches
        // that clear the five as well.
        {"five cells within four digits empty the whole line", rowQuints,
         "r3c02=12 r3c13=34 r3c4=1234", "r3=-"},
        {"a quad is no quint", rowQuints, "r8c0=12 r8c1=23 r8c2=34 r8c3=14", ""},
    };
    ExpectCases(RowsAndColumns(rowCases, columnQuints));
}

}  // namespace
}  // namespace marvik
