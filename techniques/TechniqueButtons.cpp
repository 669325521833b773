// Which searches each technique button runs, in call order.
#include "techniques/TechniqueCommand.h"

#include "techniques/BoxTriples.h"
#include "techniques/LineTriples.h"
#include "techniques/Quads.h"
#include "techniques/Quints.h"

namespace marvik {

const std::array<TechniqueButton, 18> techniqueButtons{{
    {11, false, {}},  // "複合1"
    {12, false, {}},  // "複合2"
    {13, true, {}},   // "口21"
    {14, true, {}},   // "横21"
    {15, true, {}},   // "縦21"
    {16, true, {}},   // "口22"
    {17, true, {}},   // "横22"
    {18, true, {}},   // "縦22"

    {19,
     true,
     {FindBoxTriplesTopLeft, FindBoxTriplesTopMiddle, FindBoxTriplesTopRight,
      FindBoxTriplesLowerRows}},                                   // "口3"
    {20, true, {FindRowTriples, FindBoxRowSegmentTriples}},        // "横3"
    {21, true, {FindColumnTriples, FindBoxColumnSegmentTriples}},  // "縦3"
    {22, true, {FindRowQuads}},                                    // "横4"
    {23, true, {FindColumnQuads}},                                 // "縦4"
    {24, true, {FindRowQuints}},                                   // "横5"
    {25, true, {FindColumnQuints}},                                // "縦5"

    {26, true, {}},  // "＃4"
    {28, true, {}},  // "変4"
    {29, true, {}},  // "Tarsel"
}};

}  // namespace marvik
