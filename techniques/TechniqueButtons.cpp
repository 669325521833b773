// Which searches each technique button runs, in call order.
#include "techniques/TechniqueCommand.h"

#include "techniques/BoxTriples.h"
#include "techniques/Claims.h"
#include "techniques/HiddenPairs.h"
#include "techniques/LineTriples.h"
#include "techniques/NakedPairs.h"
#include "techniques/PairChains.h"
#include "techniques/Pointing.h"
#include "techniques/Quads.h"
#include "techniques/Quints.h"
#include "techniques/TarselWings.h"
#include "techniques/XWings.h"

namespace marvik {

const std::array<TechniqueButton, 18> techniqueButtons{{
    // "複合1"
    {11,
     false,
     {FindRowPointingPairs, FindColumnPointingPairs, FindRowPointingTriples,
      FindColumnPointingTriples}},
    // "複合2"
    {12, false, {FindRowClaims, FindColumnClaims}},
    // "口21"
    {13, true, {FindBoxHiddenPairs}},
    // "横21"
    {14, true, {FindRowPairs}},
    // "縦21"
    {15, true, {FindColumnPairs}},
    // "口22"
    {16, true, {FindBoxPairs}},
    // "横22"
    {17, true, {FindRowHiddenPairs}},
    // "縦22"
    {18, true, {FindColumnHiddenPairs}},
    // "口3"
    {19,
     true,
     {FindBoxTriplesTopLeft, FindBoxTriplesTopMiddle, FindBoxTriplesTopRight,
      FindBoxTriplesLowerRows}},
    // "横3"
    {20, true, {FindRowTriples, FindBoxRowSegmentTriples}},
    // "縦3"
    {21, true, {FindColumnTriples, FindBoxColumnSegmentTriples}},
    // "横4"
    {22, true, {FindRowQuads}},
    // "縦4"
    {23, true, {FindColumnQuads}},
    // "横5"
    {24, true, {FindRowQuints}},
    // "縦5"
    {25, true, {FindColumnQuints}},
    // "＃4"
    {26, true, {FindCrossBandXWings}},
    // "変4"
    {28, true, {FindPairChains}},
    // "Tarsel"
    {29, true, {FindTarselWings}},
}};

const std::array<TechniqueButton, 18> plainTechniqueButtons{{
    // "複合1"
    {11,
     false,
     {plain::FindRowPointingPairs, plain::FindColumnPointingPairs, plain::FindRowPointingTriples,
      plain::FindColumnPointingTriples}},
    // "複合2"
    {12, false, {plain::FindRowClaims, plain::FindColumnClaims}},
    // "口21"
    {13, true, {plain::FindBoxHiddenPairs}},
    // "横21"
    {14, true, {plain::FindRowPairs}},
    // "縦21"
    {15, true, {plain::FindColumnPairs}},
    // "口22"
    {16, true, {plain::FindBoxPairs}},
    // "横22"
    {17, true, {plain::FindRowHiddenPairs}},
    // "縦22"
    {18, true, {plain::FindColumnHiddenPairs}},
    // "口3"
    {19,
     true,
     {plain::FindBoxTriplesTopLeft, plain::FindBoxTriplesTopMiddle, plain::FindBoxTriplesTopRight,
      plain::FindBoxTriplesLowerRows}},
    // "横3"
    {20, true, {plain::FindRowTriples, plain::FindBoxRowSegmentTriples}},
    // "縦3"
    {21, true, {plain::FindColumnTriples, plain::FindBoxColumnSegmentTriples}},
    // "横4"
    {22, true, {plain::FindRowQuads}},
    // "縦4"
    {23, true, {plain::FindColumnQuads}},
    // "横5"
    {24, true, {plain::FindRowQuints}},
    // "縦5"
    {25, true, {plain::FindColumnQuints}},
    // "＃4"
    {26, true, {plain::FindCrossBandXWings}},
    // "変4"
    {28, true, {plain::FindPairChains}},
    // "Tarsel"
    {29, true, {plain::FindTarselWings}},
}};

}  // namespace marvik
