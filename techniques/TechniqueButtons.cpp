// Which searches each technique button runs, in call order.
#include "techniques/TechniqueCommand.h"

#include "techniques/Claims.h"
#include "techniques/PairChains.h"
#include "techniques/Pointing.h"
#include "techniques/XWings.h"

namespace marvik {

const std::array<TechniqueButton, 18> techniqueButtons{{
    {11,
     false,
     {FindRowPointingPairs, FindColumnPointingPairs, FindRowPointingTriples,
      FindColumnPointingTriples}},  // "複合1"
    {12, false, {FindRowClaims, FindColumnClaims}},  // "複合2"
    {13, true, {}},   // "口21"
    {14, true, {}},   // "横21"
    {15, true, {}},   // "縦21"
    {16, true, {}},   // "口22"
    {17, true, {}},   // "横22"
    {18, true, {}},   // "縦22"
    {19, true, {}},   // "口3"
    {20, true, {}},   // "横3"
    {21, true, {}},   // "縦3"
    {22, true, {}},   // "横4"
    {23, true, {}},   // "縦4"
    {24, true, {}},   // "横5"
    {25, true, {}},   // "縦5"
    {26, true, {FindCrossBandXWings}},  // "＃4"
    {28, true, {FindPairChains}},  // "変4"
    {29, true, {}},   // "Tarsel"
}};

}  // namespace marvik
