// Gradient: colour and alpha keys along a line or trail, 0 at its start and 1 at its end.
// Colours are 8-bit; an alpha key of at most 1 is a fraction, and an alpha key above 1 is
// read as an 8-bit value (255 opaque), so keys of 255 and 18 fade from opaque to nearly clear.
#pragma once

#include "engine/math/MathTypes.h"

#include <vector>

namespace engine {

struct GradientColorKey {
    Color32 Color;
    float Time = 0.0f;
};

struct GradientAlphaKey {
    float Alpha = 1.0f;
    float Time = 0.0f;
};

struct Gradient {
    std::vector<GradientColorKey> ColorKeys;
    std::vector<GradientAlphaKey> AlphaKeys;

    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
        ColorKeys = std::move(colors);
        AlphaKeys = std::move(alphas);
    }
    // The colour at `t` in [0, 1], channels in [0, 1].
    Vec4 Evaluate(float t) const;
    bool operator==(const Gradient&) const = default;
};

bool operator==(const GradientColorKey& a, const GradientColorKey& b);
bool operator==(const GradientAlphaKey& a, const GradientAlphaKey& b);

} // namespace engine
