// The contrast measure, and every overlay colour in both schemes against
// everything it is drawn on: small digits and marks readable, lines and
// shapes seen, and the dark pictures keeping givens, answers and marks apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "appearance/Colours.h"

namespace appearance {
namespace {

constexpr Rgb white{255, 255, 255};
constexpr Rgb black{0, 0, 0};

TEST(Contrast, FollowsTheRelativeLuminanceFormula) {
    const struct {
        Rgb a, b;
        double ratio;
    } cases[] = {
        {black, white, 21.0},
        {white, white, 1.0},
        {{255, 0, 0}, white, 3.998},      // pure red on white
        {{0, 0, 255}, white, 8.592},      // pure blue
        {{118, 118, 118}, white, 4.542},  // the lightest grey readable on white
        {{119, 119, 119}, white, 4.478},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.001);
        EXPECT_DOUBLE_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a));
    }
    EXPECT_NEAR(RelativeLuminance({128, 128, 128}), 0.2158605, 1e-6);
    EXPECT_EQ(Over({255, 0, 0, 255}, white), (Rgb{255, 0, 0}));
    EXPECT_EQ(Over({0, 0, 0, 0}, white), white);
    EXPECT_EQ(Over({0, 0, 0, 128}, white), (Rgb{127, 127, 127}));
}

// What is drawn on what over the board. Text: small digits, at least 4.5:1.
// Marks: lines and shapes that carry a state beside its colour, at least 3:1
// (the guidelines' measure for graphics). Faded: a ruled-out digit, drawn
// pale on purpose under its line (a mark), only to be seen.
enum class Role { Text, Mark, Faded };
constexpr double TextMinimum = 4.5;
constexpr double MarkMinimum = 3.0;
constexpr double FadedMinimum = 1.25;

// The ground of a cell: the pictures' own, or under a tint.
enum class Ground { Plain, Highlight, Hint, Problem, HighlightBox, HintBox, PathStep };

struct Drawn {
    Overlay overlay;
    Role role;
    std::vector<Ground> on;
};

const std::vector<Drawn> drawnOverlays = {
    {Overlay::CandidateInk, Role::Text, {Ground::Plain, Ground::Hint, Ground::Problem}},
    {Overlay::HighlightInk, Role::Text, {Ground::HighlightBox}},
    {Overlay::HintInk, Role::Text, {Ground::HintBox}},
    {Overlay::StruckInk, Role::Faded, {Ground::Plain, Ground::Hint, Ground::Problem}},
    {Overlay::PressInk,
     Role::Mark,
     {Ground::Plain, Ground::Highlight, Ground::Hint, Ground::Problem}},
    {Overlay::HighlightMark, Role::Mark, {Ground::Highlight}},
    {Overlay::HintMark, Role::Mark, {Ground::Hint, Ground::HintBox}},
    {Overlay::ProblemMark, Role::Mark, {Ground::Problem}},
    {Overlay::Cursor,
     Role::Mark,
     {Ground::Plain, Ground::Highlight, Ground::Hint, Ground::Problem}},
    {Overlay::WrongAnswerInk,
     Role::Mark,
     {Ground::Plain, Ground::Highlight, Ground::Hint, Ground::Problem}},
    {Overlay::SolutionRuledOutInk,
     Role::Mark,
     {Ground::Plain, Ground::Highlight, Ground::Hint, Ground::Problem}},
    // The preview's digits are read like the sprites' digits.
    {Overlay::PathPlacedDigit, Role::Text, {Ground::Plain, Ground::PathStep}},
    {Overlay::PathFrame, Role::Mark, {Ground::Plain}},
    {Overlay::PersonStruckInk, Role::Faded, {Ground::Plain, Ground::Hint, Ground::Problem}},
    {Overlay::PersonMarkLine, Role::Mark, {Ground::Plain, Ground::Hint, Ground::Problem}},
};

Rgb GroundOf(Ground ground, Scheme scheme) {
    const Rgb plain = PictureGround(scheme);
    switch (ground) {
        case Ground::Plain:
            return plain;
        case Ground::Highlight:
            return Over(ColourOf(Overlay::HighlightTint, scheme), plain);
        case Ground::Hint:
            return Over(ColourOf(Overlay::HintTint, scheme), plain);
        case Ground::Problem:
            return Over(ColourOf(Overlay::ProblemTint, scheme), plain);
        case Ground::HighlightBox:
            return ColourOf(Overlay::HighlightBox, scheme).opaque();
        case Ground::HintBox:
            return ColourOf(Overlay::HintBox, scheme).opaque();
        case Ground::PathStep:
            return Over(ColourOf(Overlay::PathStepTint, scheme), plain);
    }
    return plain;
}

double Minimum(Role role) {
    return role == Role::Text ? TextMinimum : role == Role::Mark ? MarkMinimum : FadedMinimum;
}

TEST(OverlayColours, EveryOneIsReadableOnWhatItIsDrawnOnInBothSchemes) {
    for (const Scheme scheme : {Scheme::Light, Scheme::Dark}) {
        SCOPED_TRACE(scheme == Scheme::Light ? "light" : "dark");
        for (const Drawn& drawn : drawnOverlays) {
            const OverlayColour& entry = overlayColours[static_cast<std::size_t>(drawn.overlay)];
            SCOPED_TRACE(entry.name);
            const Rgba ink = ColourOf(drawn.overlay, scheme);
            EXPECT_EQ(ink.alpha, 255) << "ink is opaque";
            for (const Ground ground : drawn.on) {
                const double ratio = ContrastRatio(ink.opaque(), GroundOf(ground, scheme));
                EXPECT_GE(ratio, Minimum(drawn.role)) << "on ground " << static_cast<int>(ground);
            }
        }
        // A faded digit stays fainter than a plain one, so that the two
        // differ in more than hue.
        const Rgb plain = PictureGround(scheme);
        for (const Overlay faded : {Overlay::StruckInk, Overlay::PersonStruckInk}) {
            EXPECT_LT(ContrastRatio(ColourOf(faded, scheme).opaque(), plain),
                      ContrastRatio(ColourOf(Overlay::CandidateInk, scheme).opaque(), plain));
        }
        // The lit button keeps its caption readable.
        const Rgb caption = scheme == Scheme::Light ? black : DarkChrome().buttonText;
        EXPECT_GE(ContrastRatio(ColourOf(Overlay::ButtonFlash, scheme).opaque(), caption),
                  TextMinimum);
    }
}

// Each colour of the table is checked above or is a ground the checks use:
// a colour added to the table without its check fails here.
TEST(OverlayColours, TheTableHoldsEachOverlayOnceInOrderAndEachIsChecked) {
    std::set<Overlay> checked{Overlay::HighlightTint, Overlay::HintTint, Overlay::ProblemTint,
                              Overlay::HighlightBox,  Overlay::HintBox,  Overlay::ButtonFlash,
                              Overlay::PathStepTint};
    for (const Drawn& drawn : drawnOverlays) {
        checked.insert(drawn.overlay);
    }
    for (std::size_t i = 0; i < overlayColours.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(overlayColours[i].overlay), i);
        EXPECT_TRUE(checked.contains(overlayColours[i].overlay)) << overlayColours[i].name;
    }
    EXPECT_EQ(checked.size(), overlayColours.size());
}

// The tints are seen on their ground in both schemes, and the dark scheme is
// dark: light ink on a dark ground.
TEST(OverlayColours, TintsShowAndTheDarkSchemeIsDark) {
    for (const Scheme scheme : {Scheme::Light, Scheme::Dark}) {
        for (const Ground tint :
             {Ground::Highlight, Ground::Hint, Ground::Problem, Ground::PathStep}) {
            EXPECT_GT(ContrastRatio(GroundOf(tint, scheme), PictureGround(scheme)), 1.05)
                << static_cast<int>(tint);
        }
    }
    EXPECT_LT(RelativeLuminance(PictureGround(Scheme::Dark)), 0.05);
    EXPECT_GT(RelativeLuminance(ColourOf(Overlay::CandidateInk, Scheme::Dark).opaque()), 0.3);
}

// The pictures in the dark scheme: the ground dark, answers and lines light,
// givens and marks keep their hue; each readable on the ground and under
// every tint, and no two alike.
TEST(DarkPictures, KeepGivensAnswersAndMarksApartAndReadable) {
    const Rgb answer = DarkPixel(black);
    const Rgb given = DarkPixel({255, 0, 0});
    const Rgb mark = DarkPixel({0, 128, 0});
    EXPECT_EQ(DarkPixel(white), PictureGround(Scheme::Dark));
    EXPECT_GT(given.r, given.g + 60) << "givens stay red";
    EXPECT_GT(mark.g, mark.r + 60) << "marks stay green";
    EXPECT_LT(std::abs(answer.r - answer.g) + std::abs(answer.g - answer.b), 10) << "answers grey";
    for (const Rgb ink : {answer, given, mark}) {
        for (const Ground ground :
             {Ground::Plain, Ground::Highlight, Ground::Hint, Ground::Problem}) {
            EXPECT_GE(ContrastRatio(ink, GroundOf(ground, Scheme::Dark)), TextMinimum)
                << int(ink.r) << "," << int(ink.g) << "," << int(ink.b) << " on "
                << static_cast<int>(ground);
        }
    }
    // Other colours keep their hue and turn their lightness over: dark ink
    // readable on white stays readable on the dark ground, a pale ground
    // turns dark.
    const struct {
        Rgb light;
        int hueChannel;  // 0 red, 1 green, 2 blue: the strongest, before and after
    } others[] = {{{0, 0, 96}, 2}, {{128, 64, 0}, 0}, {{0, 96, 0}, 1}, {{64, 64, 64}, -1}};
    for (const auto& other : others) {
        const Rgb dark = DarkPixel(other.light);
        ASSERT_GE(ContrastRatio(other.light, white), TextMinimum);
        EXPECT_GE(ContrastRatio(dark, PictureGround(Scheme::Dark)), TextMinimum);
        const int channels[3] = {dark.r, dark.g, dark.b};
        if (other.hueChannel >= 0) {
            EXPECT_EQ(std::max_element(channels, channels + 3) - channels, other.hueChannel);
        }
    }
    const Rgb pale = DarkPixel({200, 200, 255});
    EXPECT_LT(ContrastRatio(pale, PictureGround(Scheme::Dark)), 1.6);
    EXPECT_GT(pale.b, pale.r);
}

// The dark chrome: its texts readable on their grounds, disabled text seen.
TEST(DarkChromeColours, TextsAreReadable) {
    const ChromeColours& c = DarkChrome();
    const struct {
        const char* name;
        Rgb text, ground;
        double minimum;
    } pairs[] = {{"window", c.windowText, c.window, TextMinimum},
                 {"base", c.text, c.base, TextMinimum},
                 {"button", c.buttonText, c.button, TextMinimum},
                 {"selection", c.highlightedText, c.highlight, TextMinimum},
                 {"tooltip", c.toolTipText, c.toolTipBase, TextMinimum},
                 {"disabled button", c.disabledText, c.button, MarkMinimum}};
    for (const auto& pair : pairs) {
        EXPECT_GE(ContrastRatio(pair.text, pair.ground), pair.minimum) << pair.name;
    }
}

}  // namespace
}  // namespace appearance
