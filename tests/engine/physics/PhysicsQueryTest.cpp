// CheckSphere: layers, triggers, liveness, statics moved or resized by code, oriented
// boxes, bodies; and the registration lifecycle (templates, spawns, scene reloads).
#include "PhysicsFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace physics_test {
namespace {

using engine::Physics;

class PhysicsQuery : public PhysicsFixture {};

constexpr uint32_t Bit(int layer) { return 1u << layer; }

// Every collider kind is seen on its own layer only, and dead ones not at all.
TEST_F(PhysicsQuery, CheckSphereSeesLiveCollidersOnTheMaskedLayers) {
    Box("Solid", Vec3(0.0f), Vec3(1.0f), false, 3);
    Box("Trigger", Vec3(10.0f, 0.0f, 0.0f), Vec3(1.0f), true, 4);
    engine::SceneObject& bubble = scene.CreateObject("Bubble");
    bubble.Layer = 5;
    bubble.transform.SetLocalPosition(Vec3(20.0f, 0.0f, 0.0f));
    bubble.AddComponent<engine::SphereCollider>().SetRadius(1.0f);
    Box("Hidden", Vec3(30.0f, 0.0f, 0.0f), Vec3(1.0f), false, 3).SetActive(false);
    engine::SceneObject& parent = scene.CreateObject("HiddenParent");
    parent.SetActive(false);
    Box("UnderHidden", Vec3(40.0f, 0.0f, 0.0f), Vec3(1.0f), false, 3).SetParent(&parent);
    Box("Disabled", Vec3(50.0f, 0.0f, 0.0f), Vec3(1.0f), false, 3).GetComponent<engine::BoxCollider>()->Enabled = false;
    scene.Remove(Box("Removed", Vec3(60.0f, 0.0f, 0.0f), Vec3(1.0f), false, 3));

    struct Probe {
        Vec3 Centre;
        float Radius;
        uint32_t Mask;
        bool Expected;
    };
    const Probe probes[] = {
        {{0.0f, 1.4f, 0.0f}, 1.0f, Bit(3), true},          // reaches the top face
        {{0.0f, 1.6f, 0.0f}, 1.0f, Bit(3), false},         // just short of it
        {{0.0f, 1.4f, 0.0f}, 1.0f, Bit(4) | Bit(5), false}, // wrong layers
        {{0.0f, 0.0f, 0.0f}, 0.01f, ~0u, true},           // inside
        {{10.0f, 0.0f, 0.0f}, 0.1f, Bit(4), true},        // triggers count
        {{20.0f, 1.9f, 0.0f}, 1.0f, Bit(5), true},        // static sphere
        {{20.0f, 2.1f, 0.0f}, 1.0f, Bit(5), false},
        {{30.0f, 0.0f, 0.0f}, 1.0f, ~0u, false},          // inactive
        {{40.0f, 0.0f, 0.0f}, 1.0f, ~0u, false},          // under an inactive parent
        {{50.0f, 0.0f, 0.0f}, 1.0f, ~0u, false},          // disabled collider
        {{60.0f, 0.0f, 0.0f}, 1.0f, ~0u, false},          // marked for removal
        {{0.0f, 0.0f, 0.0f}, 100.0f, 0u, false},          // empty mask
        {{25.0f, 0.0f, 0.0f}, 100.0f, Bit(4), true},      // a probe wider than the grid
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "probe " << p.Centre.x << "," << p.Centre.y << " r " << p.Radius);
        EXPECT_EQ(Physics::CheckSphere(p.Centre, p.Radius, p.Mask), p.Expected);
    }
}

// Statics move by code with no step in between: the query sees the new place at once,
// whether the collider moves itself, through a parent, or by a change of its centre or
// size, or a turn.
TEST_F(PhysicsQuery, CheckSphereSeesStaticsMovedByCodeAtOnce) {
    engine::SceneObject& holder = scene.CreateObject("Holder");
    engine::SceneObject& box = Box("Box", Vec3(0.0f), Vec3(1.0f));
    box.SetParent(&holder);
    auto& collider = *box.GetComponent<engine::BoxCollider>();
    auto probeAt = [](float x) { return Physics::CheckSphere(Vec3(x, 0.0f, 0.0f), 0.1f, ~0u); };
    ASSERT_TRUE(probeAt(0.0f));

    box.transform.SetLocalPosition(Vec3(7.0f, 0.0f, 0.0f));
    EXPECT_FALSE(probeAt(0.0f));
    EXPECT_TRUE(probeAt(7.0f));

    holder.transform.SetLocalPosition(Vec3(10.0f, 0.0f, 0.0f));
    EXPECT_FALSE(probeAt(7.0f));
    EXPECT_TRUE(probeAt(17.0f));

    collider.SetCenter(Vec3(-3.0f, 0.0f, 0.0f));
    EXPECT_TRUE(probeAt(14.0f));
    collider.SetSize(Vec3(8.0f, 1.0f, 1.0f));
    EXPECT_TRUE(probeAt(10.5f));
    holder.transform.SetLocalScale(Vec3(2.0f));
    EXPECT_TRUE(probeAt(10.0f + 2.0f * 7.0f - 6.0f - 7.5f));

    // A quarter turn about y lays the long box along z.
    collider.SetCenter(Vec3(0.0f));
    holder.transform.SetLocalScale(Vec3(1.0f));
    box.transform.SetLocalEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
    EXPECT_FALSE(probeAt(17.0f + 3.0f));
    EXPECT_TRUE(Physics::CheckSphere(Vec3(17.0f, 0.0f, 3.0f), 0.1f, ~0u));
}

// An oriented box is no bigger than itself: a point inside its world bounds but off its
// turned faces is a miss.
TEST_F(PhysicsQuery, OrientedBoxesAreTestedAsTurned) {
    engine::SceneObject& box = Box("Diamond", Vec3(0.0f), Vec3(2.0f, 2.0f, 2.0f));
    box.transform.SetLocalEulerAngles(Vec3(0.0f, 0.0f, 45.0f));
    // The corner of the world bounds (1.41, 1.41) is 0.59 from the turned face.
    EXPECT_FALSE(Physics::CheckSphere(Vec3(1.3f, 1.3f, 0.0f), 0.5f, ~0u));
    EXPECT_TRUE(Physics::CheckSphere(Vec3(1.3f, 1.3f, 0.0f), 0.9f, ~0u));
    EXPECT_TRUE(Physics::CheckSphere(Vec3(0.0f, 1.5f, 0.0f), 0.1f, ~0u)); // the top corner
}

// Balls are found on their layer where they are now: fresh, moved by a step, or
// positioned by code right after they were made.
TEST_F(PhysicsQuery, CheckSphereFindsBodiesOnTheirLayer) {
    engine::SceneObject& ball = Ball("Ball", Vec3(0.0f, 5.0f, 0.0f), Vec3(0.0f));
    ball.Layer = 8;
    EXPECT_TRUE(Physics::CheckSphere(Vec3(0.0f, 5.0f, 0.0f), 0.1f, Bit(8)));
    EXPECT_FALSE(Physics::CheckSphere(Vec3(0.0f, 5.0f, 0.0f), 0.1f, Bit(0)));
    RunFrames(30); // falls 1.2
    EXPECT_FALSE(Physics::CheckSphere(Vec3(0.0f, 5.0f, 0.0f), 0.1f, Bit(8)));
    EXPECT_TRUE(Physics::CheckSphere(PositionOf(ball), 0.1f, Bit(8)));

    engine::SceneObject& late = Ball("Late", Vec3(0.0f), Vec3(0.0f));
    late.transform.SetLocalPosition(Vec3(9.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Physics::CheckSphere(Vec3(9.0f, 0.0f, 0.0f), 0.1f, Bit(0)));
    late.SetActive(false);
    EXPECT_FALSE(Physics::CheckSphere(Vec3(9.0f, 0.0f, 0.0f), 0.1f, Bit(0)));
    EXPECT_TRUE(Physics::CheckSphere(PositionOf(ball), 0.1f, Bit(8)));
}

// Templates (objects outside any scene) are not in the world; their spawned copies are,
// and removal takes them out at the end of the frame, dropping the world with the last.
TEST_F(PhysicsQuery, OnlyObjectsInTheLiveSceneTakePart) {
    engine::SceneObject prefab("Prefab");
    prefab.AddComponent<engine::SphereCollider>();
    prefab.AddComponent<engine::RigidBody>().Velocity = Vec3(1.0f, 0.0f, 0.0f);
    EXPECT_FALSE(Physics::CheckSphere(Vec3(0.0f), 0.1f, ~0u));
    EXPECT_EQ(engine::PhysicsWorld::Find(&scene), nullptr);

    engine::SceneObject& copy = scene.Spawn(prefab, Vec3(3.0f, 0.0f, 0.0f), engine::QuatIdentity);
    EXPECT_TRUE(Physics::CheckSphere(Vec3(3.0f, 0.0f, 0.0f), 0.1f, ~0u));
    RunFrame();
    EXPECT_GT(PositionOf(copy).x, 3.0f);
    EXPECT_EQ(prefab.transform.LocalPosition(), Vec3(0.0f));

    scene.Remove(copy);
    EXPECT_NE(engine::PhysicsWorld::Find(&scene), nullptr); // still there until the frame ends
    scene.CollectRemoved();
    EXPECT_EQ(engine::PhysicsWorld::Find(&scene), nullptr);
}

// A scene reload drops every collider of the old scene; the new one starts clean, and
// stepping with no scene at all does nothing.
TEST_F(PhysicsQuery, ASceneReloadStartsAFreshWorld) {
    int builds = 0;
    engine::SceneManager::Register("PhysicsReload", [&](engine::Scene& s) {
        ++builds;
        engine::SceneObject& o = s.CreateObject("Box");
        o.transform.SetLocalPosition(Vec3(float(builds), 0.0f, 0.0f));
        o.AddComponent<engine::BoxCollider>();
    });
    ASSERT_TRUE(engine::SceneManager::LoadNow("PhysicsReload"));
    EXPECT_TRUE(Physics::CheckSphere(Vec3(1.0f, 0.0f, 0.0f), 0.1f, ~0u));
    ASSERT_TRUE(engine::SceneManager::LoadNow("PhysicsReload"));
    EXPECT_FALSE(Physics::CheckSphere(Vec3(1.0f, 0.0f, 0.0f), 0.1f, ~0u));
    EXPECT_TRUE(Physics::CheckSphere(Vec3(2.0f, 0.0f, 0.0f), 0.1f, ~0u));
    EXPECT_EQ(engine::PhysicsWorld::Find(engine::SceneManager::Active())->StaticCount(), 1u);
    engine::EngineContext::Get().Reset();
    EXPECT_FALSE(Physics::CheckSphere(Vec3(2.0f, 0.0f, 0.0f), 0.1f, ~0u));
    Physics::Step(Frame);
}

} // namespace
} // namespace physics_test
