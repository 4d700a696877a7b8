// AimWindowTest: how much skill the player's aim takes. For every floor pair it fires
// fans of balls from the player's cannon with the real physics and finds the range of
// barrel angles and of yaws that land in the bot's top; the narrowest range, turned into
// drag on a 360-CSS-pixel phone (3 reference pixels a CSS pixel) through the cannon's
// rotationSpeed, must be wide enough to aim with a thumb, while every angle a battle
// needs lies within a drag of 60% of the screen from the starting aim. The starting aim
// itself falls short, in the water in front of the bot's tower, where the player sees it.
#include "BattleFixture.h"

#include "engine/core/ObjectHandle.h"
#include "engine/render/Camera.h"
#include "engine/physics/RigidBody.h"
#include "game/battle/BallController.h"
#include "game/menus/DragHint.h"
#include "game/scene/MenuScreens.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace {

constexpr float CssPixel = 3.0f; // reference pixels per CSS pixel on a 360-px-wide phone

struct Window {
    float Low = 0.0f, High = 0.0f; // degrees; Low > High when nothing hit
    float Width() const { return High - Low; }
    float Centre() const { return 0.5f * (Low + High); }
};

class AimWindowTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // Weightless balls: the bot's tower counts them (their tag changes) but never sinks.
        DataState::Player = std::make_shared<Characteristics>(Characteristics{0.0f, 40.0f, 0.0f});
        Build();
        Frames(1);
        bot->Enabled = false;
        for (CannonController* c : {player, bot}) c->Object().GetComponent<DrawProjection>()->numPoints = 3;
    }

    // Fires one ball per aim at once (balls never meet each other) and tells which landed.
    // The balls are copies of the template launched as a shot launches them, without the
    // shot's sound (an emitter per shot would pile up in the scene).
    std::vector<bool> Fan(const std::vector<std::pair<float, float>>& aims) {
        std::vector<engine::ObjectHandle> balls;
        for (auto [yaw, barrel] : aims) {
            player->GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
            player->Cannon->transform.SetLocalEulerAngles({0.0f, 0.0f, barrel});
            const engine::Transform& muzzle = player->ShotPoint->transform;
            engine::SceneObject& ball = scene->Spawn(*player->CannonBall, muzzle.WorldPosition(), muzzle.WorldRotation());
            ball.AddComponent<BallController>().Weight = 0.0f;
            ball.GetComponent<engine::RigidBody>()->Velocity = muzzle.Up() * player->BlastPower;
            balls.push_back(ball.Handle());
        }
        Frames(100);
        std::vector<bool> hits;
        for (const auto& handle : balls) hits.push_back(handle.Get() && handle.Get()->Tag() == "CannonBallEntered");
        for (const auto& handle : balls)
            if (engine::SceneObject* b = handle.Get()) scene->Remove(*b);
        Frames(1);
        return hits;
    }

    // The run of hits around `around` along one axis (the other held).
    Window Sweep(bool barrelAxis, float yaw, float barrel, float around, float span, float step) {
        std::vector<std::pair<float, float>> aims;
        std::vector<float> values;
        for (float v = around - span; v <= around + span + 1e-4f; v += step) {
            values.push_back(v);
            aims.push_back(barrelAxis ? std::make_pair(yaw, v) : std::make_pair(v, barrel));
        }
        const std::vector<bool> hits = Fan(aims);
        // The longest run of hits.
        Window best{1.0f, 0.0f};
        for (size_t i = 0; i < hits.size();) {
            if (!hits[i]) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j + 1 < hits.size() && hits[j + 1]) ++j;
            if (values[j] - values[i] > best.Width()) best = {values[i], values[j]};
            i = j + 1;
        }
        return best;
    }
};

TEST_F(AimWindowTest, TheHitWindowTakesAThumbAndEveryAimIsInReach) {
    const BattleLayout layout;
    const float speed = player->rotationSpeed;
    float narrowestBarrel = 1e9f, narrowestYaw = 1e9f;
    float lowestBarrel = 1e9f, highestBarrel = -1e9f, lowestYaw = 1e9f, highestYaw = -1e9f;
    std::ostringstream table;
    for (int b = 8; b >= 1; --b) {
        for (int p = 8; p >= 1; --p) {
            SetFloors(*botTower, b);
            SetFloors(*playerTower, p);
            // The bot's rule mirrored is a good first guess; then each axis around the
            // other's centre, and the barrel again at the yaw found.
            const float guess = 65.0f + 2.0f * static_cast<float>(p - b);
            Window barrel = Sweep(true, layout.StartYaw, 0.0f, guess, 8.0f, 0.2f);
            ASSERT_GT(barrel.Width(), 0.0f) << "no hit at floors " << b << "/" << p;
            const Window yaw = Sweep(false, 0.0f, barrel.Centre(), layout.StartYaw, 8.0f, 0.2f);
            ASSERT_GT(yaw.Width(), 0.0f) << "no hit sideways at floors " << b << "/" << p;
            barrel = Sweep(true, yaw.Centre(), 0.0f, barrel.Centre(), 4.0f, 0.05f);
            narrowestBarrel = std::min(narrowestBarrel, barrel.Width());
            narrowestYaw = std::min(narrowestYaw, yaw.Width());
            lowestBarrel = std::min(lowestBarrel, barrel.Low);
            highestBarrel = std::max(highestBarrel, barrel.High);
            lowestYaw = std::min(lowestYaw, yaw.Low);
            highestYaw = std::max(highestYaw, yaw.High);
            table << " " << b << "/" << p << ":" << barrel.Low << ".." << barrel.High << "," << yaw.Low << ".."
                  << yaw.High;
        }
    }
    const float barrelCss = narrowestBarrel / speed / CssPixel;
    const float yawCss = narrowestYaw / speed / CssPixel;
    // From the starting aim, the farthest angle any floor pair needs, as a share of the
    // screen's height (barrel) and width (yaw).
    const float barrelReach = std::max(std::abs(highestBarrel - layout.PlayerStartBarrel), std::abs(lowestBarrel - layout.PlayerStartBarrel));
    const float yawReach = std::max(std::abs(highestYaw - layout.StartYaw), std::abs(lowestYaw - layout.StartYaw));
    const float heightShare = barrelReach / speed / 1920.0f;
    const float widthShare = yawReach / speed / 1080.0f;
    std::ostringstream summary;
    summary << "narrowest window: barrel " << narrowestBarrel << " deg = " << barrelCss << " CSS px, yaw "
            << narrowestYaw << " deg = " << yawCss << " CSS px; barrel " << lowestBarrel << ".." << highestBarrel
            << " (" << heightShare * 100.0f << "% of the height), yaw " << lowestYaw << ".." << highestYaw << " ("
            << widthShare * 100.0f << "% of the width)";
    std::cout << summary.str() << "\nper floor pair (bot/player: barrel, yaw):" << table.str() << "\n";
    RecordProperty("AimWindows", summary.str());
    EXPECT_GE(barrelCss, 30.0f) << summary.str();
    EXPECT_GE(yawCss, 30.0f) << summary.str();
    EXPECT_LE(heightShare, 0.6f) << summary.str();
    EXPECT_LE(widthShare, 0.6f) << summary.str();
}

// The tutorial's hand drags as far as a first shot needs: that drag, straight down from
// the starting aim, lands the ball in the bot's top with both towers full, and it is a
// drag a thumb makes in one stroke on a 360-px-wide phone.
TEST_F(AimWindowTest, TheTutorialsDragLandsTheFirstShot) {
    engine::SceneObject& screen = UiFactory::Screen(*scene, "TutorialMenu", 1);
    MenuScreens::BuildTutorialMenu(screen);
    const DragHint* hint = nullptr;
    scene->ForEachObject([&](engine::SceneObject& o) {
        if (!hint) hint = o.GetComponent<DragHint>();
    });
    ASSERT_NE(hint, nullptr);
    const engine::Vec2 drag = hint->To - hint->From;
    EXPECT_EQ(drag.x, 0.0f);
    EXPECT_LT(drag.y, 0.0f) << "the hand drags down: that lifts the barrel";
    const float css = -drag.y / CssPixel;
    EXPECT_GE(css, 80.0f);
    EXPECT_LE(css, 150.0f);
    const BattleLayout layout;
    const std::vector<bool> hits = Fan({{layout.StartYaw, layout.PlayerStartBarrel + drag.y * player->rotationSpeed}});
    EXPECT_TRUE(hits[0]) << "a drag of " << css << " CSS px from the starting aim misses";
}

} // namespace
