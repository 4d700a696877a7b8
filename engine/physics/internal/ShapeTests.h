// ShapeTests: the narrow phase. Sphere against sphere or oriented box: overlap, contact
// (normal and depth to push the sphere out) and a swept test for a sphere moving along
// a straight segment.
// Does not: test box against box (bodies are spheres only), or report a time of impact
// (the swept test says only whether the moving sphere touched the shape at all).
#pragma once

#include "engine/physics/internal/WorldShape.h"

namespace engine::ShapeTests {

struct Contact {
    Vec3 Normal{0.0f, 1.0f, 0.0f}; // from the shape towards the sphere
    float Depth = 0.0f;            // how far the sphere must move along Normal to touch only
};

// Whether a sphere of centre `centre` and radius `radius` overlaps `shape` (touching
// is not overlapping).
bool SphereOverlaps(const WorldShape& shape, const Vec3& centre, float radius);
// Like SphereOverlaps, and fills `contact` when they overlap.
bool SphereContact(const WorldShape& shape, const Vec3& centre, float radius, Contact& contact);
// Whether a sphere moving in a straight line from `from` to `to` overlaps `shape` at
// any point of the way.
bool SweptSphereTouches(const WorldShape& shape, const Vec3& from, const Vec3& to, float radius);

} // namespace engine::ShapeTests
