// Aabb: an axis-aligned box in world space: a collider's reach (Collider::WorldBounds),
// as the game's aimer reads it, and the currency of the broad phase. A plain value.
#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

struct Aabb {
    Vec3 Min{0.0f};
    Vec3 Max{0.0f};

    static Aabb AroundPoint(const Vec3& centre, float halfSize) { return {centre - Vec3(halfSize), centre + Vec3(halfSize)}; }
    bool Overlaps(const Aabb& other) const {
        return Min.x <= other.Max.x && other.Min.x <= Max.x && Min.y <= other.Max.y && other.Min.y <= Max.y &&
               Min.z <= other.Max.z && other.Min.z <= Max.z;
    }
};

} // namespace engine
