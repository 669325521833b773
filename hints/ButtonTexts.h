// Every button's caption, and what each tool button looks for in plain
// Japanese: the texts of its tooltip and of its accessible name and
// description, so that a newcomer and a screen reader both learn what a
// caption such as "口21" means.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "board/Button.h"

namespace marvik {

struct ButtonText {
    Button button;
    std::string_view caption;     // as on the button
    std::string_view objectName;  // the button's object name in the window
    // A few words ("ボックスの隠れたペア") and one or two sentences: what the
    // button looks for and does. Empty for the mode, snapshot and quit
    // buttons, whose captions say it.
    std::string_view name;
    std::string_view description;
};

// Every button, in number order.
extern const std::array<ButtonText, 29> buttonTexts;

const ButtonText& TextOf(Button button);

// The accessible name: the caption, then the few words ("口21 ボックスの隠れたペア").
std::string AccessibleName(const ButtonText& text);

// The board and the digit palette.
inline constexpr std::string_view boardName = "盤面";
inline constexpr std::string_view boardDescription =
    "9×9 の盤面。左クリックでパレットの数字を置き、右クリックで消します。";
// The board's description while 候補を編集 is on.
inline constexpr std::string_view boardEditingDescription =
    "9×9 の盤面。候補を編集中: 左クリックでその位置の候補を外し、もう一度で戻します。"
    "右クリックで消します。";
inline constexpr std::string_view paletteName = "数字パレット";
inline constexpr std::string_view paletteDescription =
    "盤面に置く数字を 1 から 9 の中から選びます。";

}  // namespace marvik
