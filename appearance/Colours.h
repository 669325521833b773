// The two colour schemes of both windows: the colours of everything drawn
// over the board (one table, a light and a dark value each), the colours the
// pictures' own pixels take in the dark scheme, and the dark chrome. The
// light scheme is the windows as they always looked. Contrast is measured as
// the ratio of relative luminances (sRGB, as for the web's accessibility
// guidelines).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace appearance {

enum class Scheme { Light, Dark };

struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// A colour painted over others with opacity alpha (255: opaque).
struct Rgba {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    std::uint8_t alpha = 255;
    constexpr Rgb opaque() const { return {r, g, b}; }
    friend constexpr bool operator==(Rgba, Rgba) = default;
};

// Relative luminance, 0 (black) to 1 (white).
double RelativeLuminance(Rgb colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(Rgb a, Rgb b);
// top painted over ground with top's alpha, rounded to whole channel values.
Rgb Over(Rgba top, Rgb ground);

// ---- The overlays over marvik's board

enum class Overlay {
    // Small digits of the candidate view.
    CandidateInk,
    // What the last press ruled out: the line through a struck small digit
    // and the outline of a filled cell.
    PressInk,
    // The struck small digit itself, faded under its line.
    StruckInk,
    // The chosen digit: a tint over its cells, a line under the digit there,
    // and a box behind its small digits with their ink.
    HighlightTint,
    HighlightMark,
    HighlightBox,
    HighlightInk,
    // The hint: a tint over its cells with a corner mark, and a box behind
    // its small digits, bracketed above and below, with their ink.
    HintTint,
    HintMark,
    HintBox,
    HintInk,
    // A duplicate or a contradiction: a tint over its cells and a wavy line
    // along their foot.
    ProblemTint,
    ProblemMark,
    // The keyboard's cell cursor.
    Cursor,
    // The button a hint names, lit up.
    ButtonFlash,
    // The checks against the solution: a wrong answer crossed out, an empty
    // cell whose solution digit was ruled out bracketed at its corners.
    WrongAnswerInk,
    SolutionRuledOutInk,
    // The solution path's preview: a tint over the chosen step's cells, the
    // digits the steps up to it would place (with a corner mark) and the
    // board's dashed frame.
    PathStepTint,
    PathPlacedDigit,
    PathFrame,
    // What the person ruled out by hand: the small digit faded under a line
    // that rises across it (a press's lies level).
    PersonStruckInk,
    PersonMarkLine,
};

struct OverlayColour {
    Overlay overlay;
    std::string_view name;
    Rgba light;
    Rgba dark;
};

// Every overlay colour, in the order of the enum. The light values are the
// board's look as it always was (but the problem tint, made paler so that
// small digits on it stay readable); the dark ones are drawn on the dark
// ground with light ink.
inline constexpr std::array<OverlayColour, 22> overlayColours{{
    {Overlay::CandidateInk, "candidate ink", {96, 96, 96}, {170, 170, 170}},
    {Overlay::PressInk, "press ink", {208, 72, 0}, {255, 150, 60}},
    {Overlay::StruckInk, "struck ink", {255, 176, 112}, {150, 100, 60}},
    {Overlay::HighlightTint, "highlight tint", {255, 200, 0, 80}, {255, 200, 0, 36}},
    {Overlay::HighlightMark, "highlight mark", {150, 100, 0}, {255, 214, 64}},
    {Overlay::HighlightBox, "highlight box", {255, 214, 64}, {120, 96, 0}},
    {Overlay::HighlightInk, "highlight ink", {0, 0, 0}, {255, 255, 255}},
    {Overlay::HintTint, "hint tint", {150, 60, 255, 56}, {150, 60, 255, 56}},
    {Overlay::HintMark, "hint mark", {96, 0, 176}, {200, 160, 255}},
    {Overlay::HintBox, "hint box", {190, 150, 255}, {80, 40, 140}},
    {Overlay::HintInk, "hint ink", {64, 0, 128}, {240, 220, 255}},
    {Overlay::ProblemTint, "problem tint", {255, 0, 0, 48}, {255, 0, 0, 48}},
    {Overlay::ProblemMark, "problem mark", {192, 0, 0}, {255, 110, 110}},
    {Overlay::Cursor, "cursor", {0, 0, 255}, {120, 180, 255}},
    {Overlay::ButtonFlash, "button flash", {206, 170, 255}, {90, 50, 150}},
    {Overlay::WrongAnswerInk, "wrong answer ink", {200, 0, 0}, {255, 96, 96}},
    {Overlay::SolutionRuledOutInk, "solution ruled out ink", {0, 120, 120}, {64, 208, 208}},
    {Overlay::PathStepTint, "path step tint", {255, 140, 0, 56}, {255, 140, 0, 48}},
    {Overlay::PathPlacedDigit, "path placed digit", {0, 88, 176}, {120, 184, 255}},
    {Overlay::PathFrame, "path frame", {0, 88, 176}, {120, 184, 255}},
    {Overlay::PersonStruckInk, "person struck ink", {240, 160, 210}, {120, 70, 105}},
    {Overlay::PersonMarkLine, "person mark line", {176, 0, 112}, {255, 110, 210}},
}};

constexpr Rgba ColourOf(Overlay overlay, Scheme scheme) {
    const OverlayColour& entry = overlayColours[static_cast<std::size_t>(overlay)];
    return scheme == Scheme::Light ? entry.light : entry.dark;
}

// ---- The pictures

// The ground of the pictures (the board, the palette, the sheet): white in
// the light scheme.
Rgb PictureGround(Scheme scheme);
// The colour a pixel of the pictures as drawn (white ground, black answers
// and lines, red givens, green marks) shows in the dark scheme: the ground
// dark, the ink light, each hue kept so that givens, answers and marks stay
// apart. Colours other than those four keep their hue with their lightness
// turned over.
Rgb DarkPixel(Rgb light);

// ---- The chrome of the dark scheme: menus, buttons, labels, notes

struct ChromeColours {
    Rgb window;
    Rgb windowText;
    Rgb base;
    Rgb text;
    Rgb button;
    Rgb buttonText;
    Rgb disabledText;
    Rgb highlight;
    Rgb highlightedText;
    Rgb toolTipBase;
    Rgb toolTipText;
    Rgb mid;
};
const ChromeColours& DarkChrome();

}  // namespace appearance
