// BattleFeedbackTest: what a player feels of the battle, on the real field: a ball on a
// top flashes it and shakes the camera by its weight (not at all with reduced motion),
// a fallen floor throws chunks, a miss splashes once where it meets the water, the
// bands between floors show the floors still standing, and none of it draws from the
// game's own generator.
#include "BattleFixture.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SurfaceBlob.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/BallController.h"
#include "game/battle/BallShadows.h"
#include "game/battle/CameraShake.h"
#include "game/battle/SplashWatcher.h"
#include "game/battle/TowerFeedback.h"

namespace {

class BattleFeedbackTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Build();
        Frames(1);
        bot->Enabled = false;
    }
    void TearDown() override {
        engine::DevicePreferences::SetReducedMotion(false);
        BattleFixture::TearDown();
    }

    // A ball of `weight` dropped straight onto a tower's top (the bot's by default).
    void DropOnBotTop(float weight, TowerController* tower = nullptr) {
        if (!tower) tower = botTower;
        const engine::Vec3 above = tower->TowerTop->transform.WorldPosition() + engine::Vec3(0.0f, 1.2f, 0.0f);
        engine::SceneObject& ball = scene->Spawn(*player->CannonBall, above, engine::QuatIdentity);
        ball.AddComponent<BallController>().Weight = weight;
    }

    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& root : scene->Roots())
            if (root->Name == name && !root->IsRemoved()) ++n;
        return n;
    }

    // The camera's largest distance from where it rests over `frames` frames.
    float ShakeOver(int frames) {
        const engine::Vec3 rest = CameraShake::Instance->GetTransform().LocalPosition();
        float most = 0.0f;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            most = std::max(most, glm::length(CameraShake::Instance->GetTransform().LocalPosition() - rest));
        }
        return most;
    }
};

TEST_F(BattleFeedbackTest, AHitFlashesTheTopShakesByWeightAndAFallenFloorThrowsChunks) {
    const engine::Color32 cap = botTower->TowerTop->Find("Cap")->GetComponent<engine::MeshRenderer>()->GetMaterial().Color;
    DropOnBotTop(2.5f);
    float light = 0.0f, heavy = 0.0f;
    for (int i = 0; i < 60 && light == 0.0f; ++i) light = ShakeOver(1);
    EXPECT_GT(botTower->WeightBalls, 0.0f) << "the ball did not land";
    EXPECT_EQ(Count("HitFlash"), 1);
    EXPECT_NE(botTower->TowerTop->Find("Cap")->GetComponent<engine::MeshRenderer>()->GetMaterial().Color, cap);
    light = std::max(light, ShakeOver(20));
    Frames(30);
    EXPECT_EQ(botTower->TowerTop->Find("Cap")->GetComponent<engine::MeshRenderer>()->GetMaterial().Color, cap)
        << "the flash does not fade";
    EXPECT_EQ(Count("Debris"), 0) << "no floor fell yet";

    // Heavy enough to bring a floor down (40 of resistance: 5 a floor).
    DropOnBotTop(6.0f);
    for (int i = 0; i < 60 && heavy == 0.0f; ++i) heavy = ShakeOver(1);
    heavy = std::max(heavy, ShakeOver(20));
    EXPECT_GT(heavy, light);
    EXPECT_EQ(Count("Debris"), TowerFeedback::ChunksPerFloor);
    Frames(120);
    EXPECT_EQ(Count("Debris"), 0) << "chunks stay";
}

TEST_F(BattleFeedbackTest, ReducedMotionStopsTheShakeOnly) {
    engine::DevicePreferences::SetReducedMotion(true);
    DropOnBotTop(6.0f);
    float shake = 0.0f;
    for (int i = 0; i < 60 && Count("Debris") == 0; ++i) shake = std::max(shake, ShakeOver(1));
    EXPECT_EQ(Count("Debris"), TowerFeedback::ChunksPerFloor) << "debris is not motion to reduce";
    EXPECT_EQ(std::max(shake, ShakeOver(30)), 0.0f);
}

TEST_F(BattleFeedbackTest, AMissSplashesOnceWhereItMeetsTheWater) {
    auto* water = scene->FindRoot("Water")->GetComponent<SplashWatcher>();
    ASSERT_NE(water, nullptr);
    engine::SceneObject& ball = scene->Spawn(*player->CannonBall, {0.0f, 0.0f, 3.0f}, engine::QuatIdentity);
    ball.AddComponent<BallController>().Weight = 1.0f;
    for (int i = 0; i < 120; ++i) Frames(1); // it falls, lands and rests on the water
    EXPECT_EQ(water->SplashCount(), 1);
}

// A band marks each joint while the floor above it stands: n standing floors show n - 1.
TEST_F(BattleFeedbackTest, TheBandsShowTheJointsOfTheStandingFloors) {
    DataState::GameState = GameState::MAIN_MENU; // a fallen tower ends nothing here
    for (TowerController* tower : {playerTower, botTower}) {
        for (const int floors : {tower->FloorsCount, 5, 1, 0, tower->FloorsCount}) {
            SetFloors(*tower, floors);
            Frames(1);
            int shown = 0;
            for (const auto& child : tower->Object().Children())
                if (child->Name == "FloorBand" && child->ActiveSelf()) ++shown;
            EXPECT_EQ(shown, std::max(floors - 1, 0)) << tower->Object().Name << " at " << floors;
        }
    }
}

TEST_F(BattleFeedbackTest, EffectsLeaveTheGamesDrawsAlone) {
    engine::Random::Seed(11);
    const uint32_t expected = [] {
        engine::Random::Seed(11);
        return engine::Random::NextUInt();
    }();
    engine::Random::Seed(11);
    // A hit, a shake and a fallen floor's chunks on the player's tower (whose floors
    // bring no praise, the one draw of the rules here), and a splash.
    DropOnBotTop(6.0f, playerTower);
    engine::SceneObject& miss = scene->Spawn(*player->CannonBall, {0.0f, 0.0f, 3.0f}, engine::QuatIdentity);
    miss.AddComponent<BallController>().Weight = 1.0f;
    Frames(30);
    EXPECT_EQ(Count("Debris"), TowerFeedback::ChunksPerFloor) << "no floor fell";
    Frames(60);
    EXPECT_EQ(scene->FindRoot("Water")->GetComponent<SplashWatcher>()->SplashCount(), 1);
    EXPECT_EQ(engine::Random::NextUInt(), expected);
}

// Wherever the player's ball ends (against the bot's tower's face, in the water behind
// it, beside it on either side, off the screen), the player sees something there within
// 0.3 s, on a 9:16 and a 9:19.5 phone and in a 16:9 landscape window (whose view reaches
// past the screens' column): a puff on the face, a splash on the water, for water the
// tower hides spray whose crown stands over the tower's top on the screen, and for a place
// out of view a marker inside the view's edge on the side where the ball went.
TEST_F(BattleFeedbackTest, EveryMissShowsWithinAFewFramesWhereItEnds) {
    const BattleLayout layout;
    struct Case {
        const char* What;
        float Yaw, Barrel;
        bool OnTheFace, OffTheScreen;
    };
    const Case cases[] = {
        {"short, into the water before the tower", layout.StartYaw, 86.0f, false, false},
        {"the starting aim, short", layout.StartYaw, layout.PlayerStartBarrel, true, false},
        {"a little short", layout.StartYaw, 72.0f, true, false},
        {"long, behind the tower", layout.StartYaw, 56.0f, false, false},
        {"as long as it goes", layout.StartYaw, 45.0f, false, false},
        {"off to the right", 22.0f, 65.0f, false, false},
        {"off to the left", -5.0f, 65.0f, false, false},
        {"turned far right", 45.0f, 60.0f, false, true},
        {"turned far left", -35.0f, 60.0f, false, true},
        {"turned round, behind the camera", 180.0f, 55.0f, false, true},
    };
    for (const float aspect : {16.0f / 9.0f, 19.5f / 9.0f, 720.0f / 1280.0f})
        for (const Case& c : cases) {
            engine::Screen::SetAspect(aspect);
            Build();
            Frames(1);
            bot->Enabled = false;
            const auto* watcher = scene->FindRoot("Water")->GetComponent<SplashWatcher>();
            const engine::Camera* camera = engine::Camera::Main();
            player->GetTransform().SetLocalEulerAngles({0.0f, c.Yaw, 0.0f});
            player->Cannon->transform.SetLocalEulerAngles({0.0f, 0.0f, c.Barrel});
            player->ShootBall();
            const std::string what = std::string(c.What) + " at " + std::to_string(engine::Screen::Width()) + "x" +
                                     std::to_string(engine::Screen::Height());

            const engine::Vec3 base = botTower->Object().transform.WorldPosition();
            const engine::Vec3 top = botTower->TowerTop->transform.WorldPosition();
            const float capTop = top.y + layout.CapSize.y;
            // The tower on the screen: its highest point (the muzzle over the cap), its centre
            // and the half width of its plinth.
            const engine::Vec3 muzzle = camera->WorldToScreenPoint(bot->ShotPoint->transform.WorldPosition());
            const float silhouetteTop = std::max(muzzle.y, camera->WorldToScreenPoint({top.x, capTop, top.z}).y);
            const engine::Vec3 centre = camera->WorldToScreenPoint(top);
            const float halfWidth =
                std::abs(camera->WorldToScreenPoint(top + camera->GetTransform().Right() * (0.5f * layout.CapSize.z + 0.2f)).x - centre.x);

            float ended = -1.0f;
            bool onTheFace = false;
            engine::Vec3 at{0.0f};
            for (int frame = 1; frame < 400; ++frame) {
                Frames(1);
                const float now = static_cast<float>(frame) / 60.0f;
                const auto balls = Balls();
                if (ended < 0.0f && !balls.empty()) {
                    const engine::Vec3 p = balls[0]->transform.WorldPosition();
                    const float r = 0.5f * balls[0]->transform.LossyScale().y;
                    const bool face = p.x <= base.x + 0.5f * layout.CapSize.x + r + 0.02f && p.x > base.x - 1.0f &&
                                      p.y < capTop && std::abs(p.z - base.z) < 0.5f * layout.CapSize.z + r;
                    if (face || p.y <= layout.WaterLevel + r + 0.05f) {
                        ended = now;
                        onTheFace = face;
                        at = p;
                    }
                }
                if (ended >= 0.0f && now >= ended + 0.3f) break;
            }
            ASSERT_GE(ended, 0.0f) << what << ": the ball never came down";
            EXPECT_EQ(onTheFace, c.OnTheFace) << what;
            if (onTheFace) {
                EXPECT_EQ(watcher->PuffCount(), 1) << what << ": no puff on the face within 0.3 s";
                continue;
            }
            EXPECT_EQ(watcher->SplashCount(), 1) << what << ": no splash within 0.3 s";
            const engine::Vec3 water = camera->WorldToScreenPoint(at);
            // The view across: a landscape window shows the world past the column's sides.
            const float w = engine::Screen::Width(), h = engine::Screen::Height();
            const float left = 0.5f * (w - engine::Screen::ViewWidth()), right = w - left;
            const bool offTheScreen = water.z <= 0.0f || water.x < left || water.x > right || water.y < 0.0f || water.y > h;
            if (aspect > 1.0f) {
                EXPECT_EQ(offTheScreen, c.OffTheScreen) << what << ": the splash at " << water.x << ", " << water.y;
            }
            if (offTheScreen) {
                // Out of view: a marker whose middle, with room around it, lies inside the
                // view's edges, toward where the ball went.
                ASSERT_EQ(watcher->MarkerCount(), 1) << what << ": the splash at " << water.x << ", " << water.y
                                                     << " is off the screen and nothing shows it";
                const engine::Vec3 marker = camera->WorldToScreenPoint(watcher->LastMarker());
                const float radius = camera->WorldToScreenPoint(watcher->LastMarker() + camera->GetTransform().Right() * 0.15f).x - marker.x;
                EXPECT_TRUE(marker.z > 0.0f && marker.x - radius > left && marker.x + radius < right && marker.y - radius > 0.0f &&
                            marker.y + radius < h)
                    << what << ": the marker at " << marker.x << ", " << marker.y << " is not whole on the screen";
                const float side = water.z > 0.0f ? water.x - 0.5f * w : 0.5f * w - water.x;
                EXPECT_GT(side * (marker.x - 0.5f * w), 0.0f) << what << ": the marker is on the other side";
                continue;
            }
            EXPECT_EQ(watcher->MarkerCount(), 0) << what << ": a marker for a splash in view";
            const float crown = camera->WorldToScreenPoint(at + engine::Vec3(0.0f, watcher->LastPlumeHeight(), 0.0f)).y;
            // Water is hidden only beyond the tower, as the camera looks over the sea; water in
            // front of it needs no plume, which would stand in front of the tower.
            const engine::Vec3 eye = camera->GetTransform().WorldPosition();
            const bool beyond = glm::length(engine::Vec2(at.x - eye.x, at.z - eye.z)) >
                                glm::length(engine::Vec2(base.x - eye.x, base.z - eye.z));
            const bool hidden = beyond && std::abs(water.x - centre.x) < halfWidth && water.y < silhouetteTop;
            EXPECT_TRUE(beyond || watcher->LastPlumeHeight() == 0.0f) << what << ": a plume in front of the tower";
            EXPECT_TRUE(!hidden || crown > silhouetteTop + 20.0f)
                << what << ": the splash at screen " << water.x << ", " << water.y << " is behind the tower (top at "
                << silhouetteTop << ") and its spray rises to " << crown;
        }
}

// A ball's blob lies on what is under it (the bot's cap, else the water), fainter the
// higher the ball, and goes with the ball.
TEST_F(BattleFeedbackTest, ABallsShadowLiesOnWhatIsUnderItAndGoesWithIt) {
    auto* shadows = scene->FindRoot("BallShadows")->GetComponent<BallShadows>();
    ASSERT_NE(shadows, nullptr);
    const BattleLayout layout;
    const float capTop = botTower->TowerTop->transform.WorldPosition().y + layout.CapSize.y;
    const auto blobUnder = [&](const engine::SceneObject& ball) -> const engine::SceneObject* {
        for (const auto& root : scene->Roots())
            if (root->Name == "BallShadow" && !root->IsRemoved()) {
                const engine::Vec3 d = root->transform.WorldPosition() - ball.transform.WorldPosition();
                if (std::abs(d.x) < 0.05f && std::abs(d.z) < 0.05f) return root.get();
            }
        return nullptr;
    };
    engine::SceneObject& overTop = scene->Spawn(*player->CannonBall,
        botTower->TowerTop->transform.WorldPosition() + engine::Vec3(0.0f, 3.0f, 0.0f), engine::QuatIdentity);
    overTop.AddComponent<BallController>().Weight = 0.0f;
    engine::SceneObject& overSea = scene->Spawn(*player->CannonBall, {0.0f, 4.0f, 3.0f}, engine::QuatIdentity);
    overSea.AddComponent<BallController>().Weight = 0.0f;
    Frames(1);
    ASSERT_EQ(shadows->Count(), 2);
    const engine::SceneObject* onTop = blobUnder(overTop);
    const engine::SceneObject* onSea = blobUnder(overSea);
    ASSERT_TRUE(onTop && onSea);
    EXPECT_NEAR(onTop->transform.WorldPosition().y, capTop, 0.05f);
    EXPECT_NEAR(onSea->transform.WorldPosition().y, layout.WaterLevel, 0.05f);
    const uint8_t high = onSea->GetComponent<engine::SurfaceBlob>()->Color.a;
    Frames(20); // falling
    ASSERT_TRUE(blobUnder(overSea));
    EXPECT_GT(blobUnder(overSea)->GetComponent<engine::SurfaceBlob>()->Color.a, high) << "a lower ball casts a darker blob";
    scene->Remove(overSea);
    Frames(2);
    EXPECT_EQ(shadows->Count(), 1);
}

} // namespace
