// Which searches each technique button runs, in call order: the fast
// searches and the written loop nests that define them.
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

// Each entry gives the button, whether the hourglass shows, up to four fast searches and, place
// for place, the plain loop nests they stand for. Places left out of a brace list are
// value-initialized to null and skipped when a press runs them. Only Pointing and Claiming run
// without the hourglass. A press runs the searches in the listed order on the live board, so each
// search sees what the earlier ones ruled out: Pointing's column pairs run after its row pairs.
// FindTechniqueButton returns the first entry whose button matches.
const std::array<TechniqueButton, 18> techniqueButtons{{
    {Button::Pointing,
     false,
     {FindRowPointingPairs, FindColumnPointingPairs, FindRowPointingTriples,
      FindColumnPointingTriples},
     {plain::FindRowPointingPairs, plain::FindColumnPointingPairs, plain::FindRowPointingTriples,
      plain::FindColumnPointingTriples}},
    {Button::Claiming,
     false,
     {FindRowClaims, FindColumnClaims},
     {plain::FindRowClaims, plain::FindColumnClaims}},
    {Button::BoxHiddenPairs, true, {FindBoxHiddenPairs}, {plain::FindBoxHiddenPairs}},
    {Button::RowNakedPairs, true, {FindRowPairs}, {plain::FindRowPairs}},
    {Button::ColumnNakedPairs, true, {FindColumnPairs}, {plain::FindColumnPairs}},
    {Button::BoxNakedPairs, true, {FindBoxPairs}, {plain::FindBoxPairs}},
    {Button::RowHiddenPairs, true, {FindRowHiddenPairs}, {plain::FindRowHiddenPairs}},
    {Button::ColumnHiddenPairs, true, {FindColumnHiddenPairs}, {plain::FindColumnHiddenPairs}},
    {Button::BoxNakedTriples,
     true,
     {FindBoxTriplesTopLeft, FindBoxTriplesTopMiddle, FindBoxTriplesTopRight,
      FindBoxTriplesLowerRows},
     {plain::FindBoxTriplesTopLeft, plain::FindBoxTriplesTopMiddle, plain::FindBoxTriplesTopRight,
      plain::FindBoxTriplesLowerRows}},
    {Button::RowTriples,
     true,
     {FindRowTriples, FindBoxRowSegmentTriples},
     {plain::FindRowTriples, plain::FindBoxRowSegmentTriples}},
    {Button::ColumnTriples,
     true,
     {FindColumnTriples, FindBoxColumnSegmentTriples},
     {plain::FindColumnTriples, plain::FindBoxColumnSegmentTriples}},
    {Button::RowNakedQuads, true, {FindRowQuads}, {plain::FindRowQuads}},
    {Button::ColumnNakedQuads, true, {FindColumnQuads}, {plain::FindColumnQuads}},
    {Button::RowNakedQuints, true, {FindRowQuints}, {plain::FindRowQuints}},
    {Button::ColumnNakedQuints, true, {FindColumnQuints}, {plain::FindColumnQuints}},
    {Button::CrossBandXWings, true, {FindCrossBandXWings}, {plain::FindCrossBandXWings}},
    {Button::PairChains, true, {FindPairChains}, {plain::FindPairChains}},
    {Button::TarselWings, true, {FindTarselWings}, {plain::FindTarselWings}},
}};

}  // namespace marvik
