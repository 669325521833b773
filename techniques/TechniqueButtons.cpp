// Which searches each technique button runs, in call order.
#include "techniques/TechniqueFrame.h"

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
    {Button::Pointing,
     false,
     {FindRowPointingPairs, FindColumnPointingPairs, FindRowPointingTriples,
      FindColumnPointingTriples}},
    {Button::Claiming, false, {FindRowClaims, FindColumnClaims}},
    {Button::BoxHiddenPairs, true, {FindBoxHiddenPairs}},
    {Button::RowNakedPairs, true, {FindRowPairs}},
    {Button::ColumnNakedPairs, true, {FindColumnPairs}},
    {Button::BoxNakedPairs, true, {FindBoxPairs}},
    {Button::RowHiddenPairs, true, {FindRowHiddenPairs}},
    {Button::ColumnHiddenPairs, true, {FindColumnHiddenPairs}},
    {Button::BoxNakedTriples,
     true,
     {FindBoxTriplesTopLeft, FindBoxTriplesTopMiddle, FindBoxTriplesTopRight,
      FindBoxTriplesLowerRows}},
    {Button::RowTriples, true, {FindRowTriples, FindBoxRowSegmentTriples}},
    {Button::ColumnTriples, true, {FindColumnTriples, FindBoxColumnSegmentTriples}},
    {Button::RowNakedQuads, true, {FindRowQuads}},
    {Button::ColumnNakedQuads, true, {FindColumnQuads}},
    {Button::RowNakedQuints, true, {FindRowQuints}},
    {Button::ColumnNakedQuints, true, {FindColumnQuints}},
    {Button::CrossBandXWings, true, {FindCrossBandXWings}},
    {Button::PairChains, true, {FindPairChains}},
    {Button::TarselWings, true, {FindTarselWings}},
}};

const std::array<TechniqueButton, 18> plainTechniqueButtons{{
    {Button::Pointing,
     false,
     {plain::FindRowPointingPairs, plain::FindColumnPointingPairs, plain::FindRowPointingTriples,
      plain::FindColumnPointingTriples}},
    {Button::Claiming, false, {plain::FindRowClaims, plain::FindColumnClaims}},
    {Button::BoxHiddenPairs, true, {plain::FindBoxHiddenPairs}},
    {Button::RowNakedPairs, true, {plain::FindRowPairs}},
    {Button::ColumnNakedPairs, true, {plain::FindColumnPairs}},
    {Button::BoxNakedPairs, true, {plain::FindBoxPairs}},
    {Button::RowHiddenPairs, true, {plain::FindRowHiddenPairs}},
    {Button::ColumnHiddenPairs, true, {plain::FindColumnHiddenPairs}},
    {Button::BoxNakedTriples,
     true,
     {plain::FindBoxTriplesTopLeft, plain::FindBoxTriplesTopMiddle, plain::FindBoxTriplesTopRight,
      plain::FindBoxTriplesLowerRows}},
    {Button::RowTriples, true, {plain::FindRowTriples, plain::FindBoxRowSegmentTriples}},
    {Button::ColumnTriples, true, {plain::FindColumnTriples, plain::FindBoxColumnSegmentTriples}},
    {Button::RowNakedQuads, true, {plain::FindRowQuads}},
    {Button::ColumnNakedQuads, true, {plain::FindColumnQuads}},
    {Button::RowNakedQuints, true, {plain::FindRowQuints}},
    {Button::ColumnNakedQuints, true, {plain::FindColumnQuints}},
    {Button::CrossBandXWings, true, {plain::FindCrossBandXWings}},
    {Button::PairChains, true, {plain::FindPairChains}},
    {Button::TarselWings, true, {plain::FindTarselWings}},
}};

}  // namespace marvik
