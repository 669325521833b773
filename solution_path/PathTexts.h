// What the path window says: its title, the names and descriptions of its
// list and buttons (for the tooltips and a screen reader) and its status
// lines. No Qt.
#pragma once

#include <string>
#include <string_view>

namespace marvik::path_texts {

inline constexpr std::string_view title = "解き方";

inline constexpr std::string_view listName = "解き方の手順";
inline constexpr std::string_view listDescription =
    "今の盤面からボタンを順に押して進む手順です。1 行が 1 手です。行を選ぶと、その手のあとの"
    "盤面を盤面の上に示します。盤面はまだ変わりません。";
inline constexpr std::string_view numberColumn = "手";
inline constexpr std::string_view buttonColumn = "ボタン";
inline constexpr std::string_view changeColumn = "変化";

inline constexpr std::string_view advanceName = "ここまで進める";
inline constexpr std::string_view advanceDescription =
    "選んだ手までのボタンを順に押します（Ctrl+Enter）。「元に戻す」で一度に戻せます。";
inline constexpr std::string_view copyName = "コピー";
inline constexpr std::string_view copyDescription =
    "手順をテキストとしてコピーします。1 行が 1 手です（Ctrl+C）。";
inline constexpr std::string_view closeName = "閉じる";
inline constexpr std::string_view closeDescription = "このウィンドウを閉じます（Esc）。";

inline constexpr std::string_view statusName = "解き方の状態";
inline constexpr std::string_view searching = "解き方を探しています…";
inline constexpr std::string_view problemEntry =
    "問題の入力中です。「答え入力」を押すと解き方を出せます。";

// "12 手" once the path is found.
inline std::string StepCount(std::size_t steps) {
    return std::to_string(steps) + " 手";
}

}  // namespace marvik::path_texts
