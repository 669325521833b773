// The buttons of marvik's window by what they do. Their values are the
// numbers by which the command-line results and the tests name them; the
// captions are in hints/ButtonTexts.h.
#pragma once

#include <array>
#include <cstdint>

namespace marvik {

enum class Button : std::uint8_t {
    ProblemEntry = 1,
    AnswerEntry = 2,
    KeepSnapshot = 3,
    RestoreSnapshot = 4,
    // Marks: a sprite on each cell found, nothing written.
    MarkBoxHiddenSingles = 5,
    MarkNakedSingles = 6,
    MarkRowHiddenSingles = 7,
    MarkColumnHiddenSingles = 8,
    // Fills: digits written.
    FillBoxHiddenSingles = 9,
    FillSingles = 10,
    // Techniques: candidates ruled out.
    Pointing = 11,
    Claiming = 12,
    BoxHiddenPairs = 13,
    RowNakedPairs = 14,
    ColumnNakedPairs = 15,
    BoxNakedPairs = 16,
    RowHiddenPairs = 17,
    ColumnHiddenPairs = 18,
    BoxNakedTriples = 19,
    RowTriples = 20,
    ColumnTriples = 21,
    RowNakedQuads = 22,
    ColumnNakedQuads = 23,
    RowNakedQuints = 24,
    ColumnNakedQuints = 25,
    CrossBandXWings = 26,
    Quit = 27,
    PairChains = 28,
    TarselWings = 29,
};

// The button's number, 1 to 29.
constexpr int NumberOf(Button button) {
    return static_cast<int>(button);
}

// One more than the highest number: tables indexed by number have this size.
inline constexpr int buttonNumberEnd = 30;

// Every button, in number order.
inline constexpr std::array<Button, 29> allButtons = [] {
    std::array<Button, 29> buttons{};
    for (int n = 1; n <= 29; ++n) {
        buttons[n - 1] = static_cast<Button>(n);
    }
    return buttons;
}();

// Every button except the mode, snapshot and quit buttons.
inline constexpr std::array<Button, 24> toolButtons{Button::MarkBoxHiddenSingles,
                                                    Button::MarkNakedSingles,
                                                    Button::MarkRowHiddenSingles,
                                                    Button::MarkColumnHiddenSingles,
                                                    Button::FillBoxHiddenSingles,
                                                    Button::FillSingles,
                                                    Button::Pointing,
                                                    Button::Claiming,
                                                    Button::BoxHiddenPairs,
                                                    Button::RowNakedPairs,
                                                    Button::ColumnNakedPairs,
                                                    Button::BoxNakedPairs,
                                                    Button::RowHiddenPairs,
                                                    Button::ColumnHiddenPairs,
                                                    Button::BoxNakedTriples,
                                                    Button::RowTriples,
                                                    Button::ColumnTriples,
                                                    Button::RowNakedQuads,
                                                    Button::ColumnNakedQuads,
                                                    Button::RowNakedQuints,
                                                    Button::ColumnNakedQuints,
                                                    Button::CrossBandXWings,
                                                    Button::PairChains,
                                                    Button::TarselWings};

// The tool buttons without the four mark buttons.
inline constexpr std::array<Button, 20> fillAndTechniqueButtons = [] {
    std::array<Button, 20> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = toolButtons[i + 4];
    }
    return buttons;
}();

constexpr bool IsMarkButton(Button button) {
    return button >= Button::MarkBoxHiddenSingles && button <= Button::MarkColumnHiddenSingles;
}
constexpr bool IsFillButton(Button button) {
    return button == Button::FillBoxHiddenSingles || button == Button::FillSingles;
}
constexpr bool IsTechniqueButton(Button button) {
    return button >= Button::Pointing && button <= Button::TarselWings && button != Button::Quit;
}

}  // namespace marvik
