// Ball motion: the exact arc, the fixed-step accumulator, bounces, rest, friction,
// tunnelling, moving statics and bodies ignoring each other.
#include "PhysicsFixture.h"

#include "engine/math/Euler.h"

#include <cmath>

namespace physics_test {
namespace {

using engine::Physics;

class PhysicsMotion : public PhysicsFixture {};

struct ArcCase {
    Vec3 Start;
    Vec3 Launch;
    float FrameDelta; // frames of other lengths must not bend the arc
};

TEST_F(PhysicsMotion, FreeFlightFollowsTheAnalyticArc) {
    const ArcCase cases[] = {
        {{0.0f, 2.0f, 0.0f}, {3.0f, 8.0f, -1.0f}, Frame},
        {{-5.0f, 3.0f, -0.7f}, {9.7f, 4.5f, -1.5f}, Frame},
        {{10.0f, 0.0f, 4.0f}, {-2.0f, 0.0f, 0.0f}, 1.0f / 30.0f},
        {{0.0f, 50.0f, 0.0f}, {0.0f, 20.0f, 0.0f}, 0.1f},
    };
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "launch " << c.Launch.x << "," << c.Launch.y << "," << c.Launch.z);
        engine::SceneObject& ball = Ball("Ball", c.Start, c.Launch);
        const Vec3 g = Physics::Gravity();
        const int frames = int(std::lround(3.0f / c.FrameDelta));
        float worst = 0.0f;
        for (int i = 1; i <= frames; ++i) {
            RunFrame(c.FrameDelta);
            const float t = float(i) * c.FrameDelta;
            const Vec3 expected = c.Start + c.Launch * t + 0.5f * g * t * t;
            worst = std::max(worst, glm::length(PositionOf(ball) - expected));
        }
        EXPECT_LT(worst, 1e-3f);
        EXPECT_LT(glm::length(BodyOf(ball).Velocity - (c.Launch + g * 3.0f)), 1e-3f);
        scene.Remove(ball);
        scene.CollectRemoved();
        Physics::ClearAccumulator();
    }
}

TEST_F(PhysicsMotion, WithoutGravityABallFliesStraight) {
    engine::SceneObject& ball = Ball("Ball", Vec3(0.0f), Vec3(1.0f, 2.0f, 3.0f));
    BodyOf(ball).UseGravity = false;
    RunFrames(120);
    EXPECT_LT(glm::length(PositionOf(ball) - Vec3(2.0f, 4.0f, 6.0f)), 1e-4f);
}

TEST_F(PhysicsMotion, TheAccumulatorRunsWholeStepsAndCapsABacklog) {
    engine::SceneObject& ball = Ball("Ball", Vec3(0.0f), Vec3(0.0f));
    const float perStep = -9.81f * Frame;
    auto stepsRun = [&] { return std::lround(BodyOf(ball).Velocity.y / perStep); };

    RunFrame(Frame * 0.5f);
    EXPECT_EQ(stepsRun(), 0);
    RunFrame(Frame * 0.5f);
    EXPECT_EQ(stepsRun(), 1);
    // A two-second hitch runs the cap and drops the rest, instead of catching up later.
    RunFrame(2.0f);
    EXPECT_EQ(stepsRun(), 1 + Physics::MaxStepsPerFrame);
    RunFrame(Frame);
    EXPECT_EQ(stepsRun(), 2 + Physics::MaxStepsPerFrame);
    // Clearing the accumulator forgets a half step.
    RunFrame(Frame * 0.6f);
    Physics::ClearAccumulator();
    RunFrame(Frame * 0.6f);
    EXPECT_EQ(stepsRun(), 2 + Physics::MaxStepsPerFrame);
}

// A dropped ball bounces lower each time and comes to rest on top of the ground, never
// sinking into it. The ground is either too big for the grid (its own list) or gridded.
TEST_F(PhysicsMotion, ADroppedBallBouncesAndComesToRest) {
    for (const Vec3 groundSize : {Vec3(40.0f, 1.0f, 40.0f), Vec3(2.0f, 0.3f, 2.0f)}) {
        SCOPED_TRACE(testing::Message() << "ground width " << groundSize.x);
        engine::SceneObject& ground = Ground(groundSize);
        const float radius = 0.25f;
        engine::SceneObject& ball = Ball("Ball", Vec3(0.0f, 3.0f, 0.0f), Vec3(0.0f), radius);
        float lowest = 1e9f;
        int bounces = 0;
        bool rising = false;
        std::vector<float> apexes;
        float previousY = PositionOf(ball).y;
        for (int i = 0; i < 300; ++i) {
            RunFrame();
            const float y = PositionOf(ball).y;
            lowest = std::min(lowest, y);
            if (!rising && BodyOf(ball).Velocity.y > 0.0f) {
                rising = true;
                ++bounces;
            } else if (rising && BodyOf(ball).Velocity.y <= 0.0f) {
                rising = false;
                apexes.push_back(previousY);
            }
            previousY = y;
        }
        EXPECT_GE(bounces, 2);
        ASSERT_GE(apexes.size(), 2u);
        EXPECT_LT(apexes[0], 3.0f * 0.2f); // restitution 0.35 keeps about an eighth of the height
        EXPECT_LT(apexes[1], apexes[0]);
        EXPECT_GT(lowest, radius - 0.02f);
        EXPECT_NEAR(PositionOf(ball).y, radius, 1e-3f);
        EXPECT_LT(glm::length(BodyOf(ball).Velocity), 1e-3f);
        // Resting is stable: another ten seconds change nothing.
        RunFrames(600);
        EXPECT_NEAR(PositionOf(ball).y, radius, 1e-3f);
        scene.Remove(ball);
        scene.Remove(ground);
        scene.CollectRemoved();
    }
}

TEST_F(PhysicsMotion, FrictionStopsARollingBallAndRestitutionShapesTheBounce) {
    Ground();
    engine::SceneObject& slow = Ball("Slow", Vec3(0.0f, 0.25f, 0.0f), Vec3(3.0f, 0.0f, 0.0f));
    engine::SceneObject& slippery = Ball("Slippery", Vec3(0.0f, 0.25f, 5.0f), Vec3(3.0f, 0.0f, 0.0f));
    BodyOf(slippery).Friction = 0.0f;
    RunFrames(120);
    // Coulomb braking of 0.4 g stops 3 units/s within about 0.8 s, after about 1.15 units.
    EXPECT_LT(glm::length(BodyOf(slow).Velocity), 1e-3f);
    EXPECT_NEAR(PositionOf(slow).x, 3.0f * 3.0f / (2.0f * 0.4f * 9.81f), 0.1f);
    EXPECT_NEAR(BodyOf(slippery).Velocity.x, 3.0f, 1e-4f);
    EXPECT_NEAR(PositionOf(slippery).y, 0.25f, 1e-3f);

    // Restitution 1 on a fast drop keeps the speed; 0 kills the bounce.
    engine::SceneObject& lively = Ball("Lively", Vec3(10.0f, 0.3f, 0.0f), Vec3(0.0f, -5.0f, 0.0f));
    engine::SceneObject& dead = Ball("Dead", Vec3(-10.0f, 0.3f, 0.0f), Vec3(0.0f, -5.0f, 0.0f));
    BodyOf(lively).Restitution = 1.0f;
    BodyOf(dead).Restitution = 0.0f;
    RunFrames(2);
    EXPECT_NEAR(BodyOf(lively).Velocity.y, 5.0f, 0.35f);
    EXPECT_NEAR(BodyOf(dead).Velocity.y, 0.0f, 0.2f);
}

struct WallCase {
    float Radius;
    float Speed;
    float YawDegrees; // the wall's turn about y; the ball comes along the wall's normal
};

// A thin wall stops balls of any size at cannon speeds: the ball ends on its own side,
// moving back, and never got its centre past the wall's near face.
TEST_F(PhysicsMotion, FastBallsDoNotTunnelThroughAThinWall) {
    const WallCase cases[] = {
        {0.02f, 25.0f, 0.0f}, {0.25f, 25.0f, 0.0f}, {0.6f, 25.0f, 0.0f},
        {0.1f, 25.0f, 37.0f}, {0.25f, 20.0f, 90.0f}, {0.05f, 12.0f, 0.0f},
    };
    Physics::SetGravity(Vec3(0.0f));
    for (const WallCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.Radius << " speed " << c.Speed << " yaw " << c.YawDegrees);
        engine::SceneObject& wall = Box("Wall", Vec3(0.0f, 1.0f, 0.0f), Vec3(0.3f, 4.0f, 4.0f));
        wall.transform.SetLocalEulerAngles(Vec3(0.0f, c.YawDegrees, 0.0f));
        const Vec3 normal = wall.transform.Right(); // the wall's thin axis
        // Several starting phases, so that some step would end inside the wall.
        for (int phase = 0; phase < 5; ++phase) {
            const Vec3 start = Vec3(0.0f, 1.0f, 0.0f) - normal * (3.0f + 0.083f * float(phase));
            engine::SceneObject& ball = Ball("Ball", start, normal * c.Speed, c.Radius);
            float deepest = -1e9f;
            for (int i = 0; i < 30; ++i) {
                RunFrame();
                deepest = std::max(deepest, glm::dot(PositionOf(ball) - Vec3(0.0f, 1.0f, 0.0f), normal));
            }
            EXPECT_LT(deepest, -0.15f + 1e-3f) << "phase " << phase;
            EXPECT_LT(glm::dot(BodyOf(ball).Velocity, normal), 0.0f) << "phase " << phase;
            scene.Remove(ball);
            scene.CollectRemoved();
        }
        scene.Remove(wall);
        scene.CollectRemoved();
    }
}

TEST_F(PhysicsMotion, AFastBallShotDownStaysAboveAThinFloor) {
    Box("Floor", Vec3(0.0f, -0.15f, 0.0f), Vec3(3.0f, 0.3f, 3.0f));
    engine::SceneObject& ball = Ball("Ball", Vec3(0.0f, 2.0f, 0.0f), Vec3(0.0f, -25.0f, 0.0f), 0.05f);
    // Bounces of 8.75, 3.1 and 1.1 units/s: settled within three seconds.
    for (int i = 0; i < 240; ++i) {
        RunFrame();
        ASSERT_GT(PositionOf(ball).y, 0.0f) << "frame " << i;
    }
    EXPECT_NEAR(PositionOf(ball).y, 0.05f, 1e-3f);
}

TEST_F(PhysicsMotion, ABallBouncesOffAStaticSphere) {
    Physics::SetGravity(Vec3(0.0f));
    engine::SceneObject& post = scene.CreateObject("Post");
    post.AddComponent<engine::SphereCollider>().SetRadius(1.0f);
    engine::SceneObject& ball = Ball("Ball", Vec3(-4.0f, 0.0f, 0.0f), Vec3(10.0f, 0.0f, 0.0f));
    BodyOf(ball).Restitution = 0.5f;
    RunFrames(60);
    EXPECT_NEAR(BodyOf(ball).Velocity.x, -5.0f, 1e-3f);
    EXPECT_LT(PositionOf(ball).x, -1.25f);
}

// The tower top moves down when hit: a ball resting on a moved platform falls to its new
// height and rests there; one that a platform jumps onto is pushed out on top.
TEST_F(PhysicsMotion, StaticsMovedByCodeAreSeenAtTheirNewPlace) {
    engine::SceneObject& platform = Box("Platform", Vec3(0.0f, 1.85f, 0.0f), Vec3(1.0f, 0.3f, 1.0f));
    engine::SceneObject& ball = Ball("Ball", Vec3(0.0f, 2.5f, 0.0f), Vec3(0.0f));
    RunFrames(120);
    EXPECT_NEAR(PositionOf(ball).y, 2.25f, 1e-3f);
    platform.transform.SetLocalPosition(platform.transform.LocalPosition() - Vec3(0.0f, 0.25f, 0.0f));
    RunFrames(120);
    EXPECT_NEAR(PositionOf(ball).y, 2.0f, 1e-3f);

    // Move it through a parent this time, up by 0.1: the ball is lifted out.
    engine::SceneObject& holder = scene.CreateObject("Holder");
    platform.SetParent(&holder);
    holder.transform.SetLocalPosition(holder.transform.LocalPosition() + Vec3(0.0f, 0.1f, 0.0f));
    RunFrame();
    EXPECT_NEAR(PositionOf(ball).y, 2.1f, 1e-3f);
}

// Copies of a ball start close together: balls never push each other.
TEST_F(PhysicsMotion, BallsPassThroughEachOther) {
    Physics::SetGravity(Vec3(0.0f));
    engine::SceneObject& left = Ball("Left", Vec3(-2.0f, 0.0f, 0.0f), Vec3(4.0f, 0.0f, 0.0f), 0.5f);
    engine::SceneObject& right = Ball("Right", Vec3(2.0f, 0.0f, 0.0f), Vec3(-4.0f, 0.0f, 0.0f), 0.5f);
    engine::SceneObject& twin = Ball("Twin", Vec3(2.0f, 0.0f, 0.0f), Vec3(-4.0f, 0.0f, 0.0f), 0.5f);
    RunFrames(60);
    EXPECT_NEAR(PositionOf(left).x, 2.0f, 1e-4f);
    EXPECT_NEAR(PositionOf(right).x, -2.0f, 1e-4f);
    EXPECT_EQ(PositionOf(twin), PositionOf(right));
    EXPECT_EQ(BodyOf(left).Velocity, Vec3(4.0f, 0.0f, 0.0f));
}

// Whichever of body and collider is added first, the object is one ball; a body with no
// sphere stays put, and its box collider is no static obstacle.
TEST_F(PhysicsMotion, BodyAndColliderPairInEitherOrder) {
    Ground();
    engine::SceneObject& colliderFirst = Ball("ColliderFirst", Vec3(0.0f, 2.0f, 0.0f), Vec3(0.0f));
    engine::SceneObject& bodyFirst = scene.CreateObject("BodyFirst");
    bodyFirst.transform.SetLocalPosition(Vec3(3.0f, 2.0f, 0.0f));
    bodyFirst.AddComponent<engine::RigidBody>();
    bodyFirst.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
    engine::SceneObject& boxOnly = scene.CreateObject("BoxOnly");
    boxOnly.transform.SetLocalPosition(Vec3(-3.0f, 2.0f, 0.0f));
    boxOnly.AddComponent<engine::RigidBody>();
    boxOnly.AddComponent<engine::BoxCollider>();

    EXPECT_EQ(colliderFirst.GetComponent<engine::SphereCollider>()->AttachedBody(), &BodyOf(colliderFirst));
    EXPECT_EQ(BodyOf(bodyFirst).BodyCollider(), bodyFirst.GetComponent<engine::SphereCollider>());
    EXPECT_EQ(BodyOf(boxOnly).BodyCollider(), nullptr);

    RunFrames(120);
    EXPECT_NEAR(PositionOf(colliderFirst).y, 0.25f, 1e-3f);
    EXPECT_NEAR(PositionOf(bodyFirst).y, 0.25f, 1e-3f);
    EXPECT_EQ(PositionOf(boxOnly).y, 2.0f);
    EXPECT_FALSE(Physics::CheckSphere(Vec3(-3.0f, 2.0f, 0.0f), 0.1f, ~0u));
}

// A ball whose collider is disabled keeps flying but touches nothing: it falls through
// the ground and a trigger, and queries do not see it.
TEST_F(PhysicsMotion, ABallWithADisabledColliderFliesThroughEverything) {
    Ground();
    engine::SceneObject& trigger = Box("Trigger", Vec3(0.0f, 1.0f, 0.0f), Vec3(2.0f, 0.5f, 2.0f), true);
    const auto lines = Log(trigger).Lines;
    engine::SceneObject& ball = Ball("Ball", Vec3(0.0f, 3.0f, 0.0f), Vec3(0.0f));
    ball.GetComponent<engine::SphereCollider>()->Enabled = false;
    RunFrames(60);
    EXPECT_NEAR(PositionOf(ball).y, 3.0f - 0.5f * 9.81f, 1e-3f);
    EXPECT_TRUE(lines->empty());
    EXPECT_FALSE(Physics::CheckSphere(PositionOf(ball), 0.1f, ~0u));
}

// A ball under a scaled, rotated parent, with its collider off the object's origin: the
// collider's centre is what lands on the ground, and the world radius follows the scale.
TEST_F(PhysicsMotion, TheColliderCentreAndScaleDecideWhereABallRests) {
    Ground();
    engine::SceneObject& parent = scene.CreateObject("Parent");
    parent.transform.SetLocalScale(Vec3(2.0f));
    parent.transform.SetLocalEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
    engine::SceneObject& ball = scene.CreateObject("Ball", &parent);
    ball.transform.SetLocalPosition(Vec3(0.0f, 1.0f, 0.0f));
    auto& sphere = ball.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(0.25f);
    sphere.SetCenter(Vec3(0.0f, -0.5f, 0.0f));
    ball.AddComponent<engine::RigidBody>();
    EXPECT_FLOAT_EQ(sphere.WorldRadius(), 0.5f);
    RunFrames(180);
    EXPECT_NEAR(sphere.WorldCenter().y, 0.5f, 1e-3f);
    EXPECT_NEAR(PositionOf(ball).y, 1.5f, 1e-3f);
}

} // namespace
} // namespace physics_test
