// The narrow phase against brute force: a dense sampling of the segment decides whether
// a moving sphere touched a turned box, over many random cases; contacts push a sphere
// exactly out of touch.
#include "engine/physics/internal/ShapeTests.h"

#include "engine/math/Euler.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using engine::Vec3;
using engine::WorldShape;
namespace ShapeTests = engine::ShapeTests;

WorldShape TurnedBox(const Vec3& centre, const Vec3& half, const Vec3& eulerDegrees) {
    WorldShape box;
    box.Type = WorldShape::Kind::Box;
    box.Center = centre;
    box.HalfExtents = half;
    box.Axes = glm::mat3_cast(engine::Euler::ToQuat(eulerDegrees));
    return box;
}

float DistanceToBox(const WorldShape& box, const Vec3& p) {
    const Vec3 local = glm::transpose(box.Axes) * (p - box.Center);
    return glm::length(glm::max(glm::abs(local) - box.HalfExtents, Vec3(0.0f)));
}

// The distance from a point moving along a segment to a convex box is convex in time, so
// the best of a coarse sampling lies within one spacing of the true least distance.
float NearestOnSegment(const WorldShape& box, const Vec3& from, const Vec3& to) {
    constexpr int coarse = 400, fine = 400;
    int best = 0;
    float nearest = 1e9f;
    for (int k = 0; k <= coarse; ++k) {
        const float d = DistanceToBox(box, glm::mix(from, to, float(k) / coarse));
        if (d < nearest) nearest = d, best = k;
    }
    const float lo = std::max(0.0f, float(best - 1) / coarse), hi = std::min(1.0f, float(best + 1) / coarse);
    for (int k = 0; k <= fine; ++k) nearest = std::min(nearest, DistanceToBox(box, glm::mix(from, to, lo + (hi - lo) * float(k) / fine)));
    return nearest;
}

TEST(PhysicsShapes, SweptSphereAgreesWithDenseSampling) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    int touched = 0, checked = 0;
    for (int i = 0; i < 1200; ++i) {
        const WorldShape box = TurnedBox(Vec3(unit(random), unit(random), unit(random)) * 0.3f,
                                         Vec3(0.05f + std::abs(unit(random)), 0.05f + std::abs(unit(random)), 0.15f),
                                         Vec3(unit(random), unit(random), unit(random)) * 180.0f);
        const Vec3 from = Vec3(unit(random), unit(random), unit(random)) * 2.0f;
        const Vec3 to = Vec3(unit(random), unit(random), unit(random)) * 2.0f;
        const float radius = 0.3f * std::abs(unit(random));
        const float nearest = NearestOnSegment(box, from, to);
        if (std::abs(nearest - radius) < 1e-4f) continue; // too close to call in floats
        ++checked;
        const bool expected = nearest < radius;
        touched += expected;
        ASSERT_EQ(ShapeTests::SweptSphereTouches(box, from, to, radius), expected) << "case " << i;
    }
    EXPECT_GT(touched, checked / 10); // both outcomes well represented
    EXPECT_LT(touched, checked * 9 / 10);
}

TEST(PhysicsShapes, SweptSphereAgainstASphereAndDegenerateSegments) {
    WorldShape ball;
    ball.Center = Vec3(0.0f);
    ball.Radius = 1.0f;
    EXPECT_TRUE(ShapeTests::SweptSphereTouches(ball, Vec3(-5.0f, 1.2f, 0.0f), Vec3(5.0f, 1.2f, 0.0f), 0.3f));
    EXPECT_FALSE(ShapeTests::SweptSphereTouches(ball, Vec3(-5.0f, 1.4f, 0.0f), Vec3(5.0f, 1.4f, 0.0f), 0.3f));
    EXPECT_FALSE(ShapeTests::SweptSphereTouches(ball, Vec3(2.0f, 0.0f, 0.0f), Vec3(5.0f, 0.0f, 0.0f), 0.3f));
    const WorldShape box = TurnedBox(Vec3(0.0f), Vec3(0.5f), Vec3(0.0f));
    EXPECT_TRUE(ShapeTests::SweptSphereTouches(box, Vec3(0.6f, 0.0f, 0.0f), Vec3(0.6f, 0.0f, 0.0f), 0.2f));
    EXPECT_FALSE(ShapeTests::SweptSphereTouches(box, Vec3(0.8f, 0.0f, 0.0f), Vec3(0.8f, 0.0f, 0.0f), 0.2f));
    // A point-sized sphere through the box still touches it.
    EXPECT_TRUE(ShapeTests::SweptSphereTouches(box, Vec3(-2.0f, 0.1f, 0.0f), Vec3(2.0f, 0.1f, 0.0f), 0.0f));
}

// After the push-out a sphere just touches (no overlap, no gap), from outside or from
// a centre already inside the box, which leaves by the nearest face.
TEST(PhysicsShapes, ContactsPushASphereOutToTouching) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < 500; ++i) {
        const WorldShape box = TurnedBox(Vec3(0.0f), Vec3(0.5f, 0.2f, 0.8f), Vec3(unit(random), unit(random), unit(random)) * 180.0f);
        const Vec3 centre = Vec3(unit(random), unit(random), unit(random)) * 1.2f;
        const float radius = 0.05f + 0.3f * std::abs(unit(random));
        ShapeTests::Contact contact;
        if (!ShapeTests::SphereContact(box, centre, radius, contact)) {
            EXPECT_GE(DistanceToBox(box, centre), radius - 1e-5f);
            continue;
        }
        const Vec3 pushed = centre + contact.Normal * contact.Depth;
        EXPECT_NEAR(DistanceToBox(box, pushed), radius, 1e-4f) << "case " << i;
        EXPECT_NEAR(glm::length(contact.Normal), 1.0f, 1e-5f);
    }
    // Inside, nearest face: 0.15 below the top of a box 0.4 tall leaves upward.
    const WorldShape slab = TurnedBox(Vec3(0.0f), Vec3(2.0f, 0.2f, 2.0f), Vec3(0.0f));
    ShapeTests::Contact contact;
    ASSERT_TRUE(ShapeTests::SphereContact(slab, Vec3(0.3f, 0.05f, 0.0f), 0.1f, contact));
    EXPECT_EQ(contact.Normal, Vec3(0.0f, 1.0f, 0.0f));
    EXPECT_NEAR(contact.Depth, 0.25f, 1e-6f);
}

} // namespace
