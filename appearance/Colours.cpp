/*
 * Derives the colours of both schemes and measures their contrast. Linear decodes an sRGB channel,
 * RelativeLuminance weights the three decoded channels, and ContrastRatio compares two luminances.
 * DarkPixel maps a picture pixel through the fixed pairs of darkPixels and falls back to
 * TurnedOver's HSL inversion. Over blends a translucent colour onto an opaque one, and DarkChrome
 * hands out one palette that is built on first use.
 */
#include "appearance/Colours.h"

#include <algorithm>
#include <cmath>

namespace appearance {

namespace {

// Decodes sRGB to linear light on 0..1: a straight segment up to 0.04045 and a 2.4 power above it,
// so 0 gives 0 and 255 gives 1.
double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

constexpr Rgb lightGround{255, 255, 255};
constexpr Rgb darkGround{30, 30, 30};

// The four colours the pictures are drawn in, and theirs in the dark scheme.
struct PixelPair {
    Rgb light;
    Rgb dark;
};
constexpr PixelPair darkPixels[] = {
    {lightGround, darkGround},
    {{0, 0, 0}, {230, 230, 230}},    // answers, lines
    {{255, 0, 0}, {255, 128, 128}},  // givens
    {{0, 128, 0}, {96, 208, 96}},    // marks
};

// Hue kept, lightness turned over (HSL), for any other colour.
Rgb TurnedOver(Rgb light) {
    const double r = light.r / 255.0;
    const double g = light.g / 255.0;
    const double b = light.b / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double lightness = (high + low) / 2;
    const double chroma = high - low;
    // The chroma that keeps the saturation at the new lightness.
    const double newLightness = 0.12 + 0.78 * (1 - lightness);
    const double saturation = chroma == 0 ? 0 : chroma / (1 - std::abs(2 * lightness - 1));
    const double newChroma = (1 - std::abs(2 * newLightness - 1)) * saturation;
    const auto channel = [&](double c) {
        const double shifted =
            chroma == 0 ? newLightness : newLightness + (c - (high + low) / 2) * newChroma / chroma;
        return static_cast<std::uint8_t>(std::lround(std::clamp(shifted, 0.0, 1.0) * 255));
    };
    return {channel(r), channel(g), channel(b)};
}

}  // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(colour.r) + 0.7152 * Linear(colour.g) + 0.0722 * Linear(colour.b);
}

double ContrastRatio(Rgb a, Rgb b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb Over(Rgba top, Rgb ground) {
    const auto mix = [&](std::uint8_t t, std::uint8_t g) {
        // Example: the highlight tint (255, 200, 0, alpha 80) over white gives green (200·80 +
        // 255·175) / 255 ≈ 238 and blue 175.
        return static_cast<std::uint8_t>(
            std::lround((t * top.alpha + g * (255 - top.alpha)) / 255.0));
    };
    return {mix(top.r, ground.r), mix(top.g, ground.g), mix(top.b, ground.b)};
}

Rgb PictureGround(Scheme scheme) {
    return scheme == Scheme::Light ? lightGround : darkGround;
}

Rgb DarkPixel(Rgb light) {
    for (const PixelPair& pair : darkPixels) {
        if (pair.light == light) {
            return pair.dark;
        }
    }
    return TurnedOver(light);
}

const ChromeColours& DarkChrome() {
    static const ChromeColours chrome{
        .window = {45, 45, 45},
        .windowText = {230, 230, 230},
        .base = darkGround,
        .text = {230, 230, 230},
        .button = {60, 60, 60},
        .buttonText = {230, 230, 230},
        .disabledText = {140, 140, 140},
        .highlight = {70, 110, 180},
        .highlightedText = {255, 255, 255},
        .toolTipBase = {60, 60, 60},
        .toolTipText = {230, 230, 230},
        .mid = {90, 90, 90},
    };
    return chrome;
}

}  // namespace appearance
