#include "engine/render/VerticalGradient.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A power curve's straight pieces over 32 strips stray at most about
// power * (power - 1) / 8 / 32^2 from it: under a fifth of an 8-bit step up to a power
// of 3.
constexpr int CurvedStrips = 32;
} // namespace

void AppendVerticalGradient(const VerticalGradientSpan& span, std::vector<BatchVertex>& corners) {
    if (span.Max.x <= span.Min.x || span.Max.y <= span.Min.y) return;
    const float power = std::max(span.Power, 1e-3f);
    const int strips = std::abs(power - 1.0f) < 1e-6f ? 1 : CurvedStrips;
    const Vec4 shape{static_cast<float>(ShapeMode::Texture), 0, 0, 0};
    const auto colourAt = [&](float share) { return glm::mix(span.Bottom, span.Top, std::pow(share, power)); };
    const float height = span.Max.y - span.Min.y;
    for (int i = 0; i < strips; ++i) {
        const float lowShare = static_cast<float>(i) / static_cast<float>(strips);
        const float highShare = static_cast<float>(i + 1) / static_cast<float>(strips);
        // The last strip ends exactly on the top edge, so rounding leaves no gap.
        const float low = span.Min.y + height * lowShare;
        const float high = i + 1 == strips ? span.Max.y : span.Min.y + height * highShare;
        const Vec4 below = colourAt(lowShare), above = colourAt(highShare);
        corners.push_back({{span.Min.x, low, 0.0f}, {0, 0}, below, shape});
        corners.push_back({{span.Max.x, low, 0.0f}, {1, 0}, below, shape});
        corners.push_back({{span.Max.x, high, 0.0f}, {1, 1}, above, shape});
        corners.push_back({{span.Min.x, high, 0.0f}, {0, 1}, above, shape});
    }
}

} // namespace engine
