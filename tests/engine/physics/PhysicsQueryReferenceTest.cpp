// CheckSphere and FirstSphereHit against a brute-force reference: every live collider of
// the scene on the mask, its world shape computed afresh, tested on its own. The statics
// are moved, turned, scaled, resized, reparented, hidden and shown between the queries by
// code (no step in between), so a cached pose that missed a change gives another answer.
#include "PhysicsFixture.h"

#include "engine/core/Random.h"
#include "engine/physics/internal/ShapeTests.h"

#include <limits>
#include <span>
#include <string>
#include <vector>

namespace physics_test {
namespace {

using engine::Physics;
using engine::Random;

// Runs the engine's sphere queries and a plain loop over the scene on the same random input and
// demands equal answers. The setup builds thirty static colliders, some under holder objects, plus
// six balls, then runs a frame so that the queries begin on a stepped world. Each random round
// applies a few disturbances, then asks both sides. Disturbing edits only transforms, shapes,
// flags, layers and parents and removes nothing, so the pointers kept by the fixture stay valid.
// Everything draws from one seeded generator, so adding or reordering a draw changes all later
// cases.
class PhysicsQueryReference : public PhysicsFixture {
protected:
    // The upper bound of the integer draws is exclusive, so statics land on layers 0 to 3. Layer 4
    // stays empty, and the balls have layer 5 to themselves.
    static constexpr int Layers = 4;
    static constexpr int BallLayer = 5;

    void SetUp() override {
        PhysicsFixture::SetUp();
        Random::Seed(20261224);
        for (int i = 0; i < 4; ++i) holders.push_back(&scene.CreateObject("Holder" + std::to_string(i)));
        holders[1]->SetParent(holders[0]); // a chain two deep
        for (int i = 0; i < 30; ++i) {
            // The index fixes the mix: 20 boxes and 10 spheres, 8 of the 30 triggers, and the 15
            // odd ones under a holder.
            const bool box = i % 3 != 0;
            engine::SceneObject& o = scene.CreateObject("Static" + std::to_string(i));
            o.transform.SetLocalPosition(RandomPoint());
            o.Layer = Random::Range(0, Layers);
            engine::Collider* collider;
            if (box) {
                auto& shape = o.AddComponent<engine::BoxCollider>();
                shape.SetSize(RandomSize());
                collider = &shape;
            } else {
                auto& shape = o.AddComponent<engine::SphereCollider>();
                shape.SetRadius(Random::Range(0.2f, 2.0f));
                collider = &shape;
            }
            collider->IsTrigger = i % 4 == 0;
            if (i % 2) o.SetParent(holders[size_t(Random::Range(0, int(holders.size())))]);
            statics.push_back(collider);
        }
        for (int i = 0; i < 6; ++i) {
            // Raised by 10, the balls start at heights 6 to 18, while the centres queried lie
            // between -4 and 8.
            engine::SceneObject& ball = Ball("Ball" + std::to_string(i), RandomPoint() + Vec3(0.0f, 10.0f, 0.0f),
                                             Vec3(Random::Range(-3.0f, 3.0f), 0.0f, 0.0f), 0.4f);
            ball.Layer = BallLayer;
        }
        RunFrame();
    }

    static Vec3 RandomPoint() {
        // Braced initialisers are evaluated left to right, so the draws go to x, y and z in that
        // order.
        return {Random::Range(-12.0f, 12.0f), Random::Range(-4.0f, 8.0f), Random::Range(-6.0f, 6.0f)};
    }
    static Vec3 RandomSize() { return {Random::Range(0.1f, 4.0f), Random::Range(0.1f, 4.0f), Random::Range(0.1f, 4.0f)}; }
    // Keeps bits 0 to 5, since (1 << 6) - 1 is 63. The mask may come out as 0, and then both sides
    // must answer no.
    static uint32_t RandomMask() { return Random::NextUInt() & ((1u << (BallLayer + 1)) - 1u); }

    // One change that game code could make between two queries.
    void Disturb() {
        // The draw picks a static, but one time in three the transform and active-state changes go
        // to a holder instead, which reaches the colliders below it only through the hierarchy.
        // The other changes stay with the picked collider or its object.
        engine::Collider& collider = *statics[size_t(Random::Range(0, int(statics.size())))];
        engine::SceneObject& object = collider.Object();
        engine::SceneObject& target =
            Random::Range(0, 3) == 0 ? *holders[size_t(Random::Range(0, int(holders.size())))] : object;
        switch (Random::Range(0, 9)) {
        case 0: target.transform.SetLocalPosition(target.transform.LocalPosition() + RandomPoint() * 0.2f); break;
        case 1:
            target.transform.SetLocalEulerAngles(
                {Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f)});
            break;
        // Sets the scale instead of multiplying it, so repeated changes cannot shrink or grow an
        // object without limit.
        case 2: target.transform.SetLocalScale(Vec3(Random::Range(0.5f, 1.5f), Random::Range(0.5f, 1.5f), 1.0f)); break;
        case 3: collider.SetCenter(RandomPoint() * 0.1f); break;
        case 4:
            // The list holds only boxes and spheres, so a failed box cast means a sphere and the
            // static cast below is valid.
            if (auto* box = engine::ComponentCast<engine::BoxCollider>(&collider))
                box->SetSize(RandomSize());
            else
                static_cast<engine::SphereCollider&>(collider).SetRadius(Random::Range(0.2f, 2.0f));
            break;
        case 5: target.SetActive(!target.ActiveSelf()); break;
        case 6: collider.Enabled = !collider.Enabled; break;
        case 7: object.Layer = Random::Range(0, Layers); break;
        case 8: {
            // Under another holder (or back to the roots), keeping or dropping its place.
            const int pick = Random::Range(-1, int(holders.size()));
            // A pick of -1 means no parent. Only statics are moved here, never holders, so no
            // parent loop can form.
            object.SetParent(pick < 0 ? nullptr : holders[size_t(pick)], Random::Range(0, 2) == 0);
            break;
        }
        }
    }

    // Triggers count as hits because nothing here checks for them, and balls are found through
    // their own sphere colliders.
    bool Reference(const Vec3& centre, float radius, uint32_t mask) const {
        for (engine::Component* c : scene.Components()) {
            auto* collider = engine::ComponentCast<engine::Collider>(c);
            if (!collider || !collider->Enabled) continue;
            const engine::SceneObject& o = collider->Object();
            if (o.IsRemoved() || !o.ActiveInHierarchy() || !(mask & (1u << o.Layer))) continue;
            if (engine::ShapeTests::SphereOverlaps(collider->ComputeWorldShape(), centre, radius)) return true;
        }
        return false;
    }

    std::vector<engine::SceneObject*> holders;
    std::vector<engine::Collider*> statics;
};

TEST_F(PhysicsQueryReference, CheckSphereAnswersAsTheBruteForceAmongMovingStatics) {
    int hits = 0, queries = 0;
    for (int round = 0; round < 400; ++round) {
        // Zero to three changes; with zero, the queries run again on poses that have not changed
        // since the last round.
        const int changes = Random::Range(0, 4);
        for (int k = 0; k < changes; ++k) Disturb();
        if (round % 50 == 49) RunFrame(); // the balls move on, and the statics are synced by the step
        for (int q = 0; q < 12; ++q) {
            const Vec3 centre = RandomPoint();
            const float radius = Random::Range(0.0f, 3.0f);
            const uint32_t mask = RandomMask();
            const bool expected = Reference(centre, radius, mask);
            ASSERT_EQ(Physics::CheckSphere(centre, radius, mask), expected)
                << "round " << round << " query " << q << " at " << centre.x << "," << centre.y << "," << centre.z
                << " r " << radius << " mask " << mask;
            hits += expected;
            ++queries;
        }
    }
    // Both answers came up often enough for the comparison to mean something.
    EXPECT_GT(hits, queries / 10);
    // With 400 rounds of 12 queries, hits must lie strictly between 480 and 4320.
    EXPECT_LT(hits, queries * 9 / 10);
}

TEST_F(PhysicsQueryReference, FirstSphereHitIsTheFirstPointTheBruteForceFinds) {
    int found = 0;
    for (int round = 0; round < 300; ++round) {
        const int changes = Random::Range(0, 4);
        for (int k = 0; k < changes; ++k) Disturb();
        // An arc like a preview's, with points 0.1 s apart.
        const Vec3 start = RandomPoint();
        const Vec3 velocity(Random::Range(-8.0f, 8.0f), Random::Range(0.0f, 8.0f), Random::Range(-2.0f, 2.0f));
        std::vector<Vec3> points;
        for (int i = 0; i < Random::Range(1, 80); ++i) {
            const float t = 0.1f * float(i);
            // The drop is half of 9.8 times t squared: at i = 10, t is 1 and the point lies 4.9
            // below the straight line.
            points.push_back(start + velocity * t + Vec3(0.0f, -4.9f * t * t, 0.0f));
        }
        const float radius = Random::Range(0.0f, 2.5f);
        const uint32_t mask = RandomMask();
        // Stays -1 when no point overlaps, the same value the query returns for a miss.
        int expected = -1;
        for (size_t i = 0; i < points.size() && expected < 0; ++i)
            if (Reference(points[i], radius, mask)) expected = int(i);
        ASSERT_EQ(Physics::FirstSphereHit(points, radius, mask), expected) << "round " << round;
        found += expected >= 0;
    }
    EXPECT_GT(found, 30);
    EXPECT_LT(found, 270);
}

// Points that are not numbers overlap nothing, and widen nothing: the points around
// them are still found.
TEST_F(PhysicsQueryReference, FirstSphereHitSkipsPointsThatAreNotNumbers) {
    // Far from the setup's statics, which start within 14 of the origin along x, so only this box
    // can answer on layer 0.
    Box("Target", Vec3(40.0f, 0.0f, 0.0f), Vec3(1.0f), false, 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Vec3> points = {Vec3(nan, 0.0f, 0.0f), Vec3(30.0f, nan, 0.0f), Vec3(39.0f, 0.0f, 0.0f)};
    // The box's near face is at x = 39.5, 0.5 from the last point and within the radius of 0.6, so
    // index 2 is the hit.
    EXPECT_EQ(Physics::FirstSphereHit(points, 0.6f, 1u), 2);
    // Without that last point only the two invalid ones remain, and the answer is a miss, as it is
    // for an empty list.
    EXPECT_EQ(Physics::FirstSphereHit(std::span<const Vec3>(points.data(), 2), 0.6f, 1u), -1);
    EXPECT_EQ(Physics::FirstSphereHit({}, 0.6f, 1u), -1);
}

} // namespace
} // namespace physics_test
