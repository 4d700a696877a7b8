// CannonControllerTest: the player's press, drag and release; reload and its bar; the
// shot's ball (normal and big); the fever cycle; and the gate spawn schedule.
#include "BattleFixture.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/battle/BallController.h"

#include <algorithm>
#include <set>

namespace {

// Drives the player's cannon through queued touches, or by direct ShootBall and Reload calls where
// a test needs many shots.
class CannonControllerTest : public BattleFixture {
protected:
    // The characteristics are in place before Build: a ball weight of 2.5 and a reload of 0.5 s,
    // about 30 frames.
    void SetUp() override {
        BattleFixture::SetUp();
        DataState::Player = std::make_shared<Characteristics>(Characteristics{2.5f, 40.0f, 0.5f});
        Build();
        Frames(1);
        // Only the player's cannon is under test here.
        bot->Enabled = false;
        // Needed before any touch: outside play the cannon ignores input and its reload stands
        // still.
        DataState::GameState = GameState::IN_GAME;
    }

    void Press() {
        engine::Input::QueueTouchDown(0, finger);
        Frames(1);
    }
    // Lifts the finger and runs the frame, so a move queued beforehand is handled in that same
    // frame.
    void Release() {
        engine::Input::QueueTouchUp(0, finger);
        Frames(1);
    }
    void Shoot() {
        Press();
        Release();
    }
    // The cap of 600 frames makes a reload that does not complete fail the test's later checks
    // instead of hanging it.
    void WaitReloaded() {
        for (int i = 0; i < 600 && !player->IsReload; ++i) Frames(1);
    }

    // Relies on Balls() listing the latest ball last; null when there is none.
    engine::SceneObject* NewestBall() const {
        auto balls = Balls();
        return balls.empty() ? nullptr : balls.back();
    }

    engine::Vec2 finger{540.0f, 800.0f};
};

TEST_F(CannonControllerTest, TheFirstReleaseFiresAtOnce) {
    Shoot();
    EXPECT_EQ(player->CountShotPlayer, 1);
    // IsReload means loaded: a shot clears it and the completed reload sets it again.
    EXPECT_FALSE(player->IsReload);
    EXPECT_EQ(Balls().size(), 1u);
    EXPECT_EQ(engine::AudioLog::PlayCount("Sounds/shoot"), 1);
    EXPECT_EQ(player->Smoke->PlayCount(), 1);
    EXPECT_EQ(engine::AudioLog::Vibrations(), 0);
}

TEST_F(CannonControllerTest, APressDuringReloadShowsThePreviewOnceLoadedAndTheShotWaitsForARelease) {
    Shoot();
    Shoot(); // during the reload: nothing
    EXPECT_EQ(player->CountShotPlayer, 1);
    // The press made during the reload is remembered here, although its release fired nothing and
    // no preview shows yet.
    EXPECT_TRUE(player->CanDrawTrajectory);
    EXPECT_FALSE(player->LineRenderer->Enabled);
    WaitReloaded();
    // One more frame is needed because the call that completes the reload is used up by it.
    Frames(1);
    EXPECT_TRUE(player->LineRenderer->Enabled);
    EXPECT_EQ(player->CountShotPlayer, 1);
    Shoot();
    EXPECT_EQ(player->CountShotPlayer, 2);
    EXPECT_FALSE(player->LineRenderer->Enabled);
    EXPECT_FALSE(player->CanDrawTrajectory);
}

TEST_F(CannonControllerTest, AReleaseInTheFrameThatCompletesTheReloadFiresNothing) {
    Shoot();
    // The finger stays down while the loop takes Period just past ReloadTime; IsReload is still
    // false there, as the following call is the one that notices.
    Press();
    while (!(player->Period > DataState::Player->ReloadTime)) Frames(1);
    Release(); // this frame's call completes the reload, and costs it
    EXPECT_TRUE(player->IsReload);
    EXPECT_EQ(player->CountShotPlayer, 1);
    Shoot();
    EXPECT_EQ(player->CountShotPlayer, 2);
}

TEST_F(CannonControllerTest, AReleaseThatAlsoMovesFiresWithThePreviousAimThenTurns) {
    Press();
    const engine::Vec3 up = player->ShotPoint->transform.Up();
    const float barrel = player->Cannon->transform.LocalEulerAngles().z;
    const float yaw = player->GetTransform().LocalEulerAngles().y;
    finger += engine::Vec2(50.0f, 100.0f);
    // Queued without a frame of its own, so Release delivers the move and the lift together.
    engine::Input::QueueTouchMove(0, finger);
    Release();
    auto* ball = NewestBall();
    ASSERT_NE(ball, nullptr);
    const engine::Vec3 velocity = ball->GetComponent<engine::RigidBody>()->Velocity;
    EXPECT_LT(glm::length(velocity - up * player->BlastPower), 1e-4f);
    // Vertical drag turns the barrel and sideways drag the whole cannon, by pixels times
    // rotationSpeed: 100 for the barrel, 50 for the yaw.
    EXPECT_NEAR(player->Cannon->transform.LocalEulerAngles().z, barrel + 100.0f * player->rotationSpeed, 1e-3f);
    EXPECT_NEAR(player->GetTransform().LocalEulerAngles().y, yaw + 50.0f * player->rotationSpeed, 1e-3f);
}

TEST_F(CannonControllerTest, OutsidePlayTheBarsFollowTheirAnchorsAndTheReloadPauses) {
    Shoot();
    // Lets Period rise above zero, so a paused reload can be told from one that was reset.
    Frames(3);
    DataState::GameState = GameState::IS_STARTING;
    const float period = player->Period;
    engine::Transform& bar = player->ReloadBarPosition->transform;
    bar.SetLocalPosition(bar.LocalPosition() + engine::Vec3(0.0f, 0.5f, 0.0f));
    // Thirty frames are 0.5 s, the whole reload time, so a reload that kept running would show in
    // Period.
    Frames(30);
    EXPECT_EQ(player->Period, period);
    // The bar is placed in screen coordinates, so the moved anchor is projected through the main
    // camera to find where it belongs.
    const engine::Vec3 expected =
        engine::Camera::Main()->WorldToScreenPoint(player->ReloadBarPosition->transform.WorldPosition());
    EXPECT_LT(glm::length(player->ReloadBar->Object().transform.WorldPosition() - expected), 1e-2f);
    EXPECT_EQ(player->ReloadBar->MaxValue(), DataState::Player->ReloadTime);
    engine::Input::QueueTouchDown(0, finger);
    Frames(1);
    EXPECT_FALSE(player->CanDrawTrajectory) << "input read outside play";
}

TEST_F(CannonControllerTest, AReloadOfZeroStillTakesTwoCalls) {
    DataState::Player = std::make_shared<Characteristics>(Characteristics{2.5f, 40.0f, 0.0f});
    player->ShootBall();
    player->Reload();
    // The first call adds time to Period and the next finds it above ReloadTime, so even 0 needs
    // two; the second also puts Period back to zero.
    EXPECT_FALSE(player->IsReload);
    EXPECT_EQ(player->ReloadBar->Value(), player->Period);
    EXPECT_GT(player->Period, 0.0f);
    player->Reload();
    EXPECT_TRUE(player->IsReload);
    EXPECT_EQ(player->Period, 0.0f);
}

TEST_F(CannonControllerTest, EverySixthShotIsABigBall) {
    const engine::Color32 fever{57, 111, 188, 255};
    for (int shot = 1; shot <= 12; ++shot) {
        player->ShootBall();
        engine::SceneObject& ball = *NewestBall();
        const auto& record = *ball.GetComponent<BallController>();
        const auto& trail = ball.GetComponent<engine::TrailRenderer>()->ColorGradient;
        ASSERT_EQ(trail.ColorKeys.size(), 2u);
        EXPECT_EQ(trail.ColorKeys[1].Color, engine::White);
        EXPECT_EQ(trail.AlphaKeys[0].Alpha, 255.0f);
        EXPECT_EQ(trail.AlphaKeys[1].Alpha, 18.0f);
        const bool big = shot % 6 == 0;
        EXPECT_EQ(record.IsSpecial, big) << shot;
        if (big) {
            EXPECT_EQ(record.Weight, 5.0f);
            EXPECT_EQ(ball.transform.LocalScale(), engine::Vec3(2.0f * BattleLayout{}.BallScale));
            EXPECT_EQ(ball.GetComponent<engine::MeshRenderer>()->GetMaterial().Path, "Materials/BiggerBall");
            EXPECT_EQ(trail.ColorKeys[0].Color, fever);
            EXPECT_EQ(player->FillImage->FillAmount(), 0.0f);
        } else {
            EXPECT_EQ(record.Weight, 2.5f);
            EXPECT_EQ(ball.GetComponent<engine::MeshRenderer>()->GetMaterial().Path, "Materials/Canon");
            EXPECT_EQ(trail.ColorKeys[0].Color, (engine::Color32{231, 45, 45, 255}));
            EXPECT_EQ(player->FillImage->Color, fever);
        }
        // Five normal balls fill the gauge; the sixth shot spends it and brings it back to 0.
        if (shot == 5) {
            EXPECT_EQ(player->FillImage->FillAmount(), 1.0f);
        }
        if (shot == 6) {
            EXPECT_EQ(player->CountShotPlayer, 5);
        }
    }
    // Big balls are not counted: 12 shots less the 2 big ones gives 10.
    EXPECT_EQ(player->CountShotPlayer, 10);
    EXPECT_EQ(player->CountShotBot, 0);
}

TEST_F(CannonControllerTest, TheBotsShotsWearYellow) {
    // Disabling the bot stops its own turns, but a direct call still fires.
    bot->ShootBall();
    engine::SceneObject& ball = *NewestBall();
    EXPECT_EQ(ball.GetComponent<engine::MeshRenderer>()->GetMaterial().Path, "Materials/YellowBot");
    EXPECT_EQ(ball.GetComponent<engine::TrailRenderer>()->ColorGradient.ColorKeys[0].Color,
              (engine::Color32{238, 231, 28, 255}));
    EXPECT_EQ(bot->CountShotBot, 1);
    EXPECT_EQ(bot->CountShotPlayer, 0);
    auto fill = [](CannonController& c) {
        return c.ReloadBar->Object().Find("Fill Area")->Find("Fill")->GetComponent<engine::Image>()->Color;
    };
    EXPECT_EQ(fill(*bot), (engine::Color32{238, 231, 28, 255}));
    EXPECT_EQ(fill(*player), (engine::Color32{231, 45, 45, 255}));
}

// A gate comes when the reload completes with CountShotPlayer at a multiple of 3. Big balls at
// shots 6, 12 and 18 do not raise the count, so shot 7 gives 6, 10 gives 9, 14 gives 12 and 17
// gives 15; shot 18 leaves it at 15, which spawns another gate straight away.
TEST_F(CannonControllerTest, GatesSpawnWhenTheReloadsAfterShots3_7_10_14_17_18_21Complete) {
    // Gates are told apart by handle: a freed gate's address may be reused by the next.
    std::vector<engine::ObjectHandle> seen;
    std::vector<int> spawnedAfter;
    for (int shot = 1; shot <= 21; ++shot) {
        player->ShootBall();
        while (!player->IsReload) player->Reload();
        for (engine::SceneObject* gate : scene->FindObjectsWithTag("BoostPlayer")) {
            if (std::find(seen.begin(), seen.end(), gate->Handle()) != seen.end()) continue;
            seen.push_back(gate->Handle());
            spawnedAfter.push_back(shot);
        }
        // Checked before the frame ends: a gate being replaced must already be missing from the
        // tag search, though it is still to be freed.
        EXPECT_LE(scene->FindObjectsWithTag("BoostPlayer").size(), 1u);
        Frames(1); // a replaced gate goes at the end of the frame
        int standing = 0;
        for (const engine::ObjectHandle& gate : seen) standing += gate.IsAlive() ? 1 : 0;
        EXPECT_LE(standing, 1);
    }
    EXPECT_EQ(spawnedAfter, (std::vector<int>{3, 7, 10, 14, 17, 18, 21}));
    EXPECT_TRUE(scene->FindObjectsWithTag("BoostBot").empty());
}

} // namespace
