// WorldShape: a collider's shape placed in world space (a sphere, or a box with its
// world axes and half extents), as the narrow phase tests it.
// Engine side. Colliders compute it from their transform; static colliders keep it
// cached between pose changes.
#pragma once

#include "engine/physics/Aabb.h"

#include <glm/glm.hpp>

namespace engine {

struct WorldShape {
    enum class Kind : uint8_t { Sphere, Box };

    Kind Type = Kind::Sphere;
    Vec3 Center{0.0f};
    float Radius = 0.0f;     // sphere
    glm::mat3 Axes{1.0f};    // box: world directions of its local x, y, z (orthonormal columns)
    Vec3 HalfExtents{0.0f};  // box

    Aabb Bounds() const {
        if (Type == Kind::Sphere) return Aabb::AroundPoint(Center, Radius);
        // The box's reach along each world axis is the sum of its rotated half extents.
        const glm::mat3 absAxes(glm::abs(Axes[0]), glm::abs(Axes[1]), glm::abs(Axes[2]));
        const Vec3 reach = absAxes * HalfExtents;
        return {Center - reach, Center + reach};
    }
};

} // namespace engine
