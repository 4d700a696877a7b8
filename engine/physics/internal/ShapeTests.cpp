// ShapeTests: sphere against sphere or oriented box: overlap, contact, swept touch.
#include "engine/physics/internal/ShapeTests.h"

#include <algorithm>
#include <cmath>

namespace engine::ShapeTests {

namespace {

float DistanceSquaredToBox(const Vec3& local, const Vec3& half) {
    const Vec3 outside = glm::max(glm::abs(local) - half, Vec3(0.0f));
    return glm::dot(outside, outside);
}

bool SphereSphereContact(const WorldShape& shape, const Vec3& centre, float radius, Contact* contact) {
    const Vec3 d = centre - shape.Center;
    const float reach = radius + shape.Radius;
    const float distanceSquared = glm::dot(d, d);
    if (distanceSquared >= reach * reach) return false;
    if (contact) {
        const float distance = std::sqrt(distanceSquared);
        // Concentric: any direction is as good; up lets a ball climb out of a buried sphere.
        contact->Normal = distance > 1e-6f ? d / distance : Vec3(0.0f, 1.0f, 0.0f);
        contact->Depth = reach - distance;
    }
    return true;
}

bool SphereBoxContact(const WorldShape& shape, const Vec3& centre, float radius, Contact* contact) {
    const Vec3 local = glm::transpose(shape.Axes) * (centre - shape.Center);
    const Vec3& half = shape.HalfExtents;
    const Vec3 closest = glm::clamp(local, -half, half);
    const Vec3 d = local - closest;
    const float distanceSquared = glm::dot(d, d);
    if (distanceSquared > 1e-12f) {
        if (distanceSquared >= radius * radius) return false;
        if (contact) {
            const float distance = std::sqrt(distanceSquared);
            contact->Normal = shape.Axes * (d / distance);
            contact->Depth = radius - distance;
        }
        return true;
    }
    // The centre is inside the box: leave through the nearest face. Substepping keeps
    // a ball from reaching past the middle of a box thick enough, so this is its own side.
    if (contact) {
        int axis = 0;
        float gap = half.x - std::abs(local.x);
        for (int i = 1; i < 3; ++i) {
            const float g = half[i] - std::abs(local[i]);
            if (g < gap) {
                gap = g;
                axis = i;
            }
        }
        Vec3 n(0.0f);
        n[axis] = local[axis] < 0.0f ? -1.0f : 1.0f;
        contact->Normal = shape.Axes * n;
        contact->Depth = gap + radius;
    }
    return true;
}

float PointSegmentDistanceSquared(const Vec3& point, const Vec3& a, const Vec3& b) {
    const Vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    const Vec3 d = a + ab * t - point;
    return glm::dot(d, d);
}

bool SweptBoxTouches(const WorldShape& shape, const Vec3& from, const Vec3& to, float radius) {
    const glm::mat3 toLocal = glm::transpose(shape.Axes);
    const Vec3 a = toLocal * (from - shape.Center);
    const Vec3 d = toLocal * (to - from);
    const Vec3& half = shape.HalfExtents;
    // Clip the segment to the box grown by the radius (slabs). What survives is where
    // the sphere may touch; the rounded corners are settled below.
    const Vec3 grown = half + Vec3(radius);
    float t0 = 0.0f, t1 = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(a[i]) >= grown[i]) return false;
            continue;
        }
        float enter = (-grown[i] - a[i]) / d[i];
        float exit = (grown[i] - a[i]) / d[i];
        if (enter > exit) std::swap(enter, exit);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, exit);
        if (t0 > t1) return false;
    }
    // The squared distance from a moving point to a convex box is convex in time, so a
    // golden-section search finds its least value on the clipped interval.
    // A point-sized sphere still counts as touching once it is inside.
    const float radiusSquared = std::max(radius * radius, 1e-12f);
    auto distanceAt = [&](float t) { return DistanceSquaredToBox(a + d * t, half); };
    if (distanceAt(t0) < radiusSquared || distanceAt(t1) < radiusSquared) return true;
    constexpr float ratio = 0.618034f;
    float lo = t0, hi = t1;
    float m1 = hi - ratio * (hi - lo), m2 = lo + ratio * (hi - lo);
    float f1 = distanceAt(m1), f2 = distanceAt(m2);
    for (int i = 0; i < 40 && hi - lo > 1e-6f; ++i) {
        if (f1 < radiusSquared || f2 < radiusSquared) return true;
        if (f1 < f2) {
            hi = m2;
            m2 = m1;
            f2 = f1;
            m1 = hi - ratio * (hi - lo);
            f1 = distanceAt(m1);
        } else {
            lo = m1;
            m1 = m2;
            f1 = f2;
            m2 = lo + ratio * (hi - lo);
            f2 = distanceAt(m2);
        }
    }
    return std::min(f1, f2) < radiusSquared;
}

} // namespace

bool SphereOverlaps(const WorldShape& shape, const Vec3& centre, float radius) {
    return shape.Type == WorldShape::Kind::Sphere ? SphereSphereContact(shape, centre, radius, nullptr)
                                                  : SphereBoxContact(shape, centre, radius, nullptr);
}

bool SphereContact(const WorldShape& shape, const Vec3& centre, float radius, Contact& contact) {
    return shape.Type == WorldShape::Kind::Sphere ? SphereSphereContact(shape, centre, radius, &contact)
                                                  : SphereBoxContact(shape, centre, radius, &contact);
}

bool SweptSphereTouches(const WorldShape& shape, const Vec3& from, const Vec3& to, float radius) {
    if (shape.Type == WorldShape::Kind::Sphere) {
        const float reach = radius + shape.Radius;
        return PointSegmentDistanceSquared(shape.Center, from, to) < reach * reach;
    }
    return SweptBoxTouches(shape, from, to, radius);
}

} // namespace engine::ShapeTests
