// AutoPlayerTest: the built-in aimer, through the input layer only, wins a battle
// against a bot that never misses, where a cannon fired without dragging loses it.
#include "../../game/battle/BattleFixture.h"

#include "app/common/AutoPlayer.h"
#include "engine/math/Euler.h"
#include "game/battle/BoostsController.h"

namespace {

enum class Outcome { Won, Lost, Unfinished };

class AutoPlayerTest : public BattleFixture {
protected:
    // One whole battle against a bot of power 99 that reloads faster and whose tower is a
    // level weaker (records within one level of each other, as the game draws them);
    // `beforeFrame` plays the player's side. The towers sink at different rates, so
    // their floors soon differ, and a cannon that is never dragged stops landing.
    template <typename Player>
    Outcome Battle(uint64_t seed, Player beforeFrame) {
        engine::Random::Seed(seed);
        DataState::Player = std::make_shared<Characteristics>(Characteristics{2.5f, 50.0f, 4.0f});
        DataState::BotPlayer = std::make_shared<Characteristics>(Characteristics{2.5f, 45.0f, 3.5f});
        Build();
        Frames(1);
        bot->Power = 99;
        DataState::GameState = GameState::IN_GAME;
        for (int frame = 0; frame < 60 * 240 && DataState::IsPlaying(); ++frame) {
            beforeFrame();
            Frames(1);
        }
        if (DataState::IsPlaying()) return Outcome::Unfinished;
        return botTower->ConfettiVictory->ActiveSelf() ? Outcome::Won : Outcome::Lost;
    }
};

TEST_F(AutoPlayerTest, WinsWhereAnUndraggedCannonLoses) {
    // An undragged cannon still lands when the floors are equal or its own tower is one
    // lower, so it wins some of these battles; these two it loses.
    for (uint64_t seed : {11u, 13u}) {
        const engine::Vec2 finger{540.0f, 800.0f};
        bool pressed = false;
        const Outcome undragged = Battle(seed, [&] {
            if (player->IsReload && !pressed) {
                engine::Input::QueueTouchDown(0, finger);
                pressed = true;
            } else if (pressed) {
                engine::Input::QueueTouchUp(0, finger);
                pressed = false;
            }
        });
        EXPECT_EQ(undragged, Outcome::Lost) << "seed " << seed;
    }
    for (uint64_t seed = 11; seed <= 16; ++seed) {
        sinkshot::AutoPlayer autoPlayer;
        EXPECT_EQ(Battle(seed, [&] { autoPlayer.BeforeFrame(); }), Outcome::Won) << "seed " << seed;
        EXPECT_GE(botTower->WeightBalls, DataState::BotPlayer->ResistanceTower);
    }
}

TEST_F(AutoPlayerTest, HoldsItsShotUntilAGateSlidesIntoTheLane) {
    Build();
    Frames(1);
    bot->Enabled = false;
    engine::SceneObject& tmpl = *engine::Resources::LoadTemplate("Prefabs/Boost");
    tmpl.SetTag("BoostPlayer");
    auto& setup = *tmpl.GetComponent<BoostsController>();
    setup.Mode = BoostMode::DUPLICATOR;
    setup.Value = 3;
    setup.Orientation = SlideMode::HORIZONTAL;
    setup.Speed = 1.0f;
    // Off the lane (which crosses z = -1.25) at first; it slides into it after a second.
    const engine::ObjectHandle gate =
        scene->Spawn(tmpl, {-1.5f, 3.8f, -2.8f}, engine::Euler::ToQuat({180.0f, 90.0f, -90.0f})).Handle();

    DataState::GameState = GameState::IN_GAME;
    sinkshot::AutoPlayer autoPlayer;
    int firedAt = -1;
    for (int frame = 0; frame < 300; ++frame) {
        autoPlayer.BeforeFrame();
        Frames(1);
        if (firedAt < 0 && player->CountShotPlayer == 1) firedAt = frame;
    }
    EXPECT_GT(firedAt, 20) << "it did not wait for the gate";
    EXPECT_FALSE(gate.IsAlive());
    EXPECT_EQ(engine::AudioLog::Vibrations(), 1);
    EXPECT_GT(botTower->WeightBalls, DataState::Player->WeightBall) << "no copy landed";
}

TEST_F(AutoPlayerTest, TouchesNothingOutsidePlay) {
    Build();
    Frames(1);
    sinkshot::AutoPlayer autoPlayer;
    for (int i = 0; i < 30; ++i) {
        autoPlayer.BeforeFrame();
        Frames(1);
        EXPECT_EQ(engine::Input::TouchCount(), 0);
    }
    EXPECT_EQ(player->CountShotPlayer, 0);
}

} // namespace
