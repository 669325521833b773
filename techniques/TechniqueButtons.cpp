// Which searches each technique button runs, in call order.
#include "techniques/TechniqueCommand.h"

#include "techniques/HiddenPairs.h"
#include "techniques/NakedPairs.h"
#include "techniques/TarselWings.h"

namespace marvik {

const std::array<TechniqueButton, 18> techniqueButtons{{
    {11, false, {}},                      // "複合1"
    {12, false, {}},                      // "複合2"
    {13, true, {FindBoxHiddenPairs}},     // "口21"
    {14, true, {FindRowPairs}},           // "横21"
    {15, true, {FindColumnPairs}},        // "縦21"
    {16, true, {FindBoxPairs}},           // "口22"
    {17, true, {FindRowHiddenPairs}},     // "横22"
    {18, true, {FindColumnHiddenPairs}},  // "縦22"
    {19, true, {}},                       // "口3"
    {20, true, {}},                       // "横3"
    {21, true, {}},                       // "縦3"
    {22, true, {}},                       // "横4"
    {23, true, {}},                       // "縦4"
    {24, true, {}},                       // "横5"
    {25, true, {}},                       // "縦5"
    {26, true, {}},                       // "＃4"
    {28, true, {}},                       // "変4"
    {29, true, {FindTarselWings}},        // "Tarsel"
}};

}  // namespace marvik
