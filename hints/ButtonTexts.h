// What each tool button looks for, in plain Japanese: the texts of its
// tooltip and of its accessible name and description, so that a newcomer and
// a screen reader both learn what a caption such as "口21" means.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace marvik {

struct ButtonText {
    int command;                   // n of "Commandn"
    std::string_view caption;      // as on the button
    std::string_view name;         // a few words: "ボックスの隠れたペア"
    std::string_view description;  // one or two sentences: what it looks for and does
};

// The 24 tool buttons, Command5 to Command26, Command28, Command29, in
// command order.
extern const std::array<ButtonText, 24> buttonTexts;

// The entry for a tool button, or null for any other command number.
const ButtonText* FindButtonText(int command);

// The accessible name: the caption, then the few words ("口21 ボックスの隠れたペア").
std::string AccessibleName(const ButtonText& text);

// The board (Picture1) and the palette (Picture2).
inline constexpr std::string_view boardName = "盤面";
inline constexpr std::string_view boardDescription =
    "9×9 の盤面。左クリックでパレットの数字を置き、右クリックで消します。";
inline constexpr std::string_view paletteName = "数字パレット";
inline constexpr std::string_view paletteDescription =
    "盤面に置く数字を 1 から 9 の中から選びます。";

}  // namespace marvik
