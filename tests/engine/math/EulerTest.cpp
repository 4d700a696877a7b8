// Euler conventions: z then x then y, the read-back branch, and rotated parents.
#include "engine/core/SceneObject.h"
#include "engine/math/Euler.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(engine::Vec3 a, engine::Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(EulerTest, KnownRotationsMoveTheAxesWhereTheConventionSays) {
    const engine::Quat gate = engine::Euler::ToQuat({180, 90, -90});
    ExpectNear(gate * engine::Vec3(0, 1, 0), {0, 0, -1});  // up along world -z
    ExpectNear(gate * engine::Vec3(0, -1, 0), {0, 0, 1});  // down along +z
    ExpectNear(gate * engine::Vec3(-1, 0, 0), {0, -1, 0}); // left along -y
    ExpectNear(gate * engine::Vec3(1, 0, 0), {0, 1, 0});   // right along +y
    ExpectNear(engine::Euler::ToQuat({0, 0, 90}) * engine::Vec3(1, 0, 0), {0, 1, 0});
    // A positive turn about y takes +z towards +x (left-handed, seen from above: clockwise).
    ExpectNear(engine::Euler::ToQuat({0, 90, 0}) * engine::Vec3(0, 0, 1), {1, 0, 0});
}

TEST(EulerTest, ReadBackPicksXWithinNinetyAndWrapsIntoZeroTo360) {
    struct Case {
        engine::Vec3 in, out;
    } cases[] = {
        {{0, 8.8f, 0}, {0, 8.8f, 0}},
        {{0, -10, 0}, {0, 350, 0}},
        {{0, 0, -0.0f}, {0, 0, 0}},
        {{180, 0, 0}, {0, 180, 180}},   // the other branch of the same rotation
        {{30, 200, 65}, {30, 200, 65}},
        {{-45, 0, 300}, {315, 0, 300}},
    };
    for (const auto& c : cases) {
        const engine::Vec3 back = engine::Euler::FromQuat(engine::Euler::ToQuat(c.in));
        ExpectNear(back, c.out, 2e-3f);
        EXPECT_FALSE(std::signbit(back.x) || std::signbit(back.y) || std::signbit(back.z));
    }
}

TEST(EulerTest, AYawUnderAHalfTurnedParentReadsAsItself) {
    engine::SceneObject parent("parent");
    parent.transform.SetLocalRotation(engine::Euler::ToQuat({0, 180, 0}));
    engine::SceneObject& cannon = parent.AddChild("cannon");
    // Turn the child 8.8 degrees about the world vertical, as the bot's first aim does.
    cannon.transform.RotateWorld({0, 8.8f, 0});
    ExpectNear(cannon.transform.LocalEulerAngles(), {0, 8.8f, 0}, 1e-3f);
    ExpectNear(cannon.transform.WorldEulerAngles(), {0, 188.8f, 0}, 1e-3f);
}

} // namespace
