/*
 * Samples the colour and alpha keys separately at one clamped time and joins them into a single
 * colour. Without colour keys the result is white, and without alpha keys it is opaque.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

bool operator==(const GradientColorKey& a, const GradientColorKey& b) { return a.Color == b.Color && a.Time == b.Time; }
bool operator==(const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.Alpha == b.Alpha && a.Time == b.Time; }

namespace {
// Keys must be in ascending Time order, since the first key at or past t ends the search. With
// keys at 0.2 and 0.6, t = 0.3 blends a quarter of the way; outside that range the nearest end key
// holds.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().Time) return get(keys.front());
    if (t >= keys.back().Time) return get(keys.back());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].Time) {
            const float span = keys[i].Time - keys[i - 1].Time;
            const float f = span > 0.0f ? (t - keys[i - 1].Time) / span : 1.0f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
        }
    }
    return get(keys.back());
}
} // namespace

Vec4 Gradient::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    const Vec3 rgb = Sample(ColorKeys, t, Vec3(1.0f), [](const GradientColorKey& k) {
        return Vec3(k.Color.r, k.Color.g, k.Color.b) / 255.0f;
    });
    const float a = Sample(AlphaKeys, t, 1.0f, [](const GradientAlphaKey& k) {
        // Scaled per key before blending, so both alpha styles can share a gradient.
        return k.Alpha > 1.0f ? k.Alpha / 255.0f : k.Alpha;
    });
    return {rgb, std::clamp(a, 0.0f, 1.0f)};
}

} // namespace engine
