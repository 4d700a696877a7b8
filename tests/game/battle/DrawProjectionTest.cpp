// DrawProjectionTest: where the preview's walk stops (a single point, the k-th point
// whatever numPoints says, the first numPoints points when nothing is met, nothing at
// all for numPoints 0), its colours, and its use of the vertical gravity only.
#include "BattleFixture.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"

namespace {

// Checks the preview line the player's cannon draws against an arc computed separately here. SetUp
// records the muzzle and launch velocity once, so Arc holds only while the cannon keeps that aim.
// The tests then change the layer mask, obstacles, numPoints, gravity or the gauge, and run a
// frame so that the preview is redrawn before its LineRenderer is read.
class DrawProjectionTest : public BattleFixture {
protected:
    static constexpr int ProbeLayer = 20;

    void SetUp() override {
        BattleFixture::SetUp();
        Build();
        Frames(1);
        projection = player->Object().GetComponent<DrawProjection>();
        line = player->LineRenderer;
        // With only the probe layer in the mask, towers and water cannot end the walk; just the
        // obstacles placed by a test can.
        projection->CollidableLayers = 1u << ProbeLayer;
        p0 = player->ShotPoint->transform.WorldPosition();
        v = player->ShotPoint->transform.Up() * player->BlastPower;
    }
    void TearDown() override {
        // Gravity is global to the physics, so the sideways pull set by one test would otherwise
        // carry over into the next.
        engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
        BattleFixture::TearDown();
    }

    engine::SceneObject& Obstacle(const engine::Vec3& centre, float radius) {
        engine::SceneObject& object = scene->CreateObject("Obstacle");
        object.Layer = ProbeLayer;
        object.transform.SetLocalPosition(centre);
        object.AddComponent<engine::SphereCollider>().SetRadius(radius);
        return object;
    }

    // The -9.81 is written out rather than read from the physics, so the arc stays vertical-only
    // even when a test changes gravity.
    engine::Vec3 Arc(float t) const { return {p0.x + v.x * t, p0.y + t * v.y + t * (t * (-9.81f * 0.5f)), p0.z + v.z * t}; }

    DrawProjection* projection = nullptr;
    engine::LineRenderer* line = nullptr;
    engine::Vec3 p0{0.0f}, v{0.0f};
};

TEST_F(DrawProjectionTest, AMuzzleNearAColliderDrawsItselfOnly) {
    Obstacle(p0 + engine::Vec3(0.0f, 1.5f, 0.0f), 0.1f);
    Frames(1);
    ASSERT_EQ(line->PositionCount, 1);
    ASSERT_EQ(line->Positions.size(), 1u);
    EXPECT_EQ(line->Positions[0], p0);
}

TEST_F(DrawProjectionTest, TheFirstPointNearAnObstacleIsTheLastDrawnEvenBeyondNumPoints) {
    // At right angles to the arc's plane, so an obstacle set off along it is nearer to its target
    // point than to any other point of the walk.
    const engine::Vec3 side = glm::normalize(glm::cross(v, engine::Vec3(0.0f, 1.0f, 0.0f)));
    // The walk asks in batches of 16, 32, 64, ... points: the k-th point is found whether
    // it opens a batch, closes one or sits inside one. numPoints 5 walks 51 points, 50 walks 501.
    const struct {
        // Batches end at points 16, 48, 112, 240 and 496: 16 and 48 close one, 17, 49, 113 and 241
        // open one, 13 and 400 lie inside.
        int numPoints, k;
    } cases[] = {{5, 13}, {5, 16}, {5, 17}, {5, 48}, {5, 49}, {50, 113}, {50, 241}, {50, 400}};
    for (const auto [numPoints, k] : cases) {
        SCOPED_TRACE("point " + std::to_string(k));
        projection->numPoints = numPoints;
        float t = 0.0f; // summed as the walk sums it
        // The first point is at t = 0, so the k-th takes k - 1 steps: k = 13 gives about 1.2.
        // Adding 0.1f repeatedly keeps the same rounding as the walk.
        for (int i = 1; i < k; ++i) t += 0.1f;
        const engine::Vec3 target = Arc(t);
        engine::SceneObject& obstacle = Obstacle(target + side * 2.0f, 0.1f);
        Frames(1);
        EXPECT_EQ(line->PositionCount, k);
        ASSERT_EQ(line->Positions.size(), static_cast<size_t>(k));
        EXPECT_LT(glm::length(line->Positions.back() - target), 1e-3f);
        EXPECT_EQ(line->DrawnPointCount(), k);
        // Left in place, the obstacle at point 13 would also stop the later cases, whose points
        // lie farther along.
        scene->Remove(obstacle);
    }
}

TEST_F(DrawProjectionTest, AnArcThatMeetsNothingIsDrawnOverItsFirstNumPointsOfAllItsPoints) {
    projection->CollidableLayers = 0;
    Frames(1);
    EXPECT_EQ(line->PositionCount, 50);
    // Positions keeps all 50 * 10 + 1 points while PositionCount limits the drawing to 50; a walk
    // that meets something cuts Positions itself to k.
    EXPECT_EQ(line->Positions.size(), 501u);
    EXPECT_EQ(line->DrawnPointCount(), 50);
    // Index 10 is ten steps of 0.1, hence t = 1.
    EXPECT_LT(glm::length(line->Positions[10] - Arc(1.0f)), 1e-3f);

    projection->numPoints = 0;
    Frames(1);
    EXPECT_EQ(line->PositionCount, 0);
    EXPECT_TRUE(line->Positions.empty());
}

TEST_F(DrawProjectionTest, TheMuzzleEndTakesTheFeverColourWhileTheGaugeIsFull) {
    auto muzzleColour = [&](CannonController& c) {
        return c.LineRenderer->ColorGradient.ColorKeys.at(0).Color;
    };
    EXPECT_EQ(muzzleColour(*player), (engine::Color32{255, 127, 127, 255}));
    EXPECT_EQ(muzzleColour(*bot), (engine::Color32{238, 231, 28, 255}));
    const auto& keys = line->ColorGradient;
    EXPECT_EQ(keys.ColorKeys.at(1).Color, engine::White);
    EXPECT_EQ(keys.AlphaKeys.at(0).Alpha, 255.0f);
    EXPECT_EQ(keys.AlphaKeys.at(1).Alpha, 18.0f);

    // Five shots fill the gauge, and the sixth spends it on the big ball, which brings the normal
    // colour back.
    for (int i = 0; i < 5; ++i) player->ShootBall();
    Frames(1);
    EXPECT_EQ(muzzleColour(*player), CannonController::FeverColor);
    player->ShootBall(); // the big ball
    Frames(1);
    EXPECT_EQ(muzzleColour(*player), (engine::Color32{255, 127, 127, 255}));
}

TEST_F(DrawProjectionTest, SidewaysGravityBendsTheBallButNotThePreview) {
    engine::Physics::SetGravity({2.0f, -9.81f, 0.0f});
    projection->CollidableLayers = 0;
    Frames(1);
    EXPECT_LT(glm::length(line->Positions[10] - Arc(1.0f)), 1e-3f);

    player->ShootBall();
    engine::SceneObject* ball = Balls().back();
    ball->GetComponent<engine::SphereCollider>()->Enabled = false; // fly free of the field
    Frames(60);
    // After 60 frames, one second, a sideways pull of 2 has moved the ball 0.5 * 2 * 1 * 1 = 1 off
    // the arc; the tolerance leaves room for stepwise integration.
    EXPECT_NEAR(ball->transform.WorldPosition().x - Arc(1.0f).x, 1.0f, 0.05f);
}

} // namespace
