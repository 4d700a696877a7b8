// BotGunnerTest: the bot's accuracy roll, the barrel angles it aims at, its two timed
// turns with the debug line before each ball, and its power drawn from the trophies.
#include "BattleFixture.h"

#include "engine/core/Log.h"
#include "game/services/storage/PreferenceService.h"

#include <set>

namespace {

class BotGunnerTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        DataState::BotPlayer = std::make_shared<Characteristics>(Characteristics{2.5f, 40.0f, 0.0f});
        // The bot's balls land: a resistance this large keeps the player's tower standing.
        DataState::Player = std::make_shared<Characteristics>(Characteristics{2.5f, 1.0e6f, 4.0f});
        Build();
        Frames(1);
        player->Enabled = false;
        for (CannonController* c : {player, bot}) c->Object().GetComponent<DrawProjection>()->numPoints = 3;
        DataState::GameState = GameState::IN_GAME;
    }

    // Runs until the bot's next shot (each writes one debug line); returns the barrel
    // angle it fired at.
    int NextShotAngle() {
        const size_t lines = engine::Log::Count();
        for (int i = 0; i < 120 && engine::Log::Count() == lines; ++i) Frames(1);
        return static_cast<int>(std::lround(bot->Cannon->transform.LocalEulerAngles().z));
    }

    std::set<int> Angles(int power, int shots) {
        bot->Power = power;
        std::set<int> seen;
        for (int i = 0; i < shots; ++i) seen.insert(NextShotAngle());
        return seen;
    }
};

TEST_F(BotGunnerTest, TheRollSucceedsWhenItIsAtMostThePower) {
    auto successRate = [&](int power) {
        int successes = 0, calls = 0;
        for (int i = 0; i < 20000; ++i)
            bot->RandomValue(
                power, [&] { ++successes, ++calls; }, [&] { ++calls; });
        EXPECT_EQ(calls, 20000);
        return static_cast<float>(successes) / 20000.0f;
    };
    EXPECT_NEAR(successRate(10), 0.11f, 0.01f);
    EXPECT_EQ(successRate(99), 1.0f);
    EXPECT_EQ(successRate(-1), 0.0f);
}

TEST_F(BotGunnerTest, EqualTowersAimAt65OnSuccessAnd3To6DegreesOffOnFailure) {
    EXPECT_EQ(Angles(99, 6), (std::set<int>{65}));
    EXPECT_EQ(Angles(-1, 80), (std::set<int>{59, 60, 61, 62, 68, 69, 70, 71}));
}

TEST_F(BotGunnerTest, EachFloorOfDifferenceIsTwoDegrees) {
    SetFloors(*playerTower, 5);
    EXPECT_EQ(Angles(99, 2), (std::set<int>{71}));
    SetFloors(*playerTower, 8);
    SetFloors(*botTower, 5);
    EXPECT_EQ(bot->GetFloorDifference(), -3);
    EXPECT_EQ(Angles(99, 2), (std::set<int>{59}));
}

// The bot counts a tower's floors as its middle's scale times 4; the field's dimensions
// must give it every real count, from a full tower down to none, on either side.
TEST_F(BotGunnerTest, TheBotCountsEveryStandingFloorOfTheBuiltField) {
    EXPECT_EQ(playerTower->FloorsCount, TowerDimensions::FloorCount);
    EXPECT_EQ(playerTower->Object().Find("Tower_Middle")->transform.LocalScale().y * 4.0f,
              static_cast<float>(TowerDimensions::FloorCount));
    DataState::GameState = GameState::MAIN_MENU; // a fallen tower ends nothing here
    for (int floors = 0; floors <= TowerDimensions::FloorCount; ++floors) {
        SetFloors(*playerTower, 0);
        SetFloors(*botTower, floors);
        EXPECT_EQ(bot->GetFloorDifference(), floors) << "bot tower at " << floors;
        SetFloors(*botTower, 0);
        SetFloors(*playerTower, floors);
        EXPECT_EQ(bot->GetFloorDifference(), -floors) << "player tower at " << floors;
    }
}

TEST_F(BotGunnerTest, OnlyTheFirstAimingTurnsTheCannonAndEachShotLogsOneLineBeforeItsBall) {
    bot->Power = 99;
    EXPECT_EQ(bot->GetTransform().LocalEulerAngles().y, 0.0f);
    for (int shot = 1; shot <= 3; ++shot) {
        const size_t lines = engine::Log::Count();
        const int before = bot->CountShotBot;
        int frames = 0;
        while (bot->CountShotBot == before && frames < 120) {
            Frames(1);
            ++frames;
            if (bot->CountShotBot == before) {
                EXPECT_EQ(engine::Log::Count(), lines) << "a line before its shot";
            }
        }
        // Two turns of 0.3 s, then the shot.
        EXPECT_GE(frames, 36);
        EXPECT_LE(frames, 41);
        ASSERT_EQ(engine::Log::Count(), lines + 1);
        const std::string line = engine::Log::Lines().back();
        if (shot == 1) {
            EXPECT_EQ(line, "rotationY=(0, 8.8, 0) ,rotationZ=(0, 0, 0)");
        } else {
            EXPECT_EQ(line.rfind("rotationY=(0, 0, 0) ,rotationZ=(0, 0, ", 0), 0u) << line;
        }
        EXPECT_NEAR(bot->GetTransform().LocalEulerAngles().y, 8.8f, 1e-3f);
    }
}

TEST_F(BotGunnerTest, ABattleThatEndsDuringTheTurnsStillSeesTheBallFired) {
    bot->Power = 99;
    Frames(5);
    ASSERT_TRUE(bot->IsBotRotating);
    DataState::GameState = GameState::IS_ENDING;
    Frames(60);
    EXPECT_EQ(bot->CountShotBot, 1);
    EXPECT_FALSE(bot->LineRenderer->Enabled);
}

TEST_F(BotGunnerTest, ThePreviewShowsFromTheFirstTurnUntilTheShot) {
    bot->Power = 99;
    EXPECT_FALSE(bot->LineRenderer->Enabled);
    Frames(1);
    EXPECT_TRUE(bot->LineRenderer->Enabled);
    NextShotAngle();
    EXPECT_FALSE(bot->LineRenderer->Enabled);
}

class BotPowerTest : public BattleFixture {};

TEST_F(BotPowerTest, ThePowerIsDrawnFromTheStoredTrophiesWhenTheCannonIsCreated) {
    Quorvale::Storage::PreferenceService::Set<int>("PlayerTrophy", 150);
    Build();
    EXPECT_GE(bot->Power, 70);
    EXPECT_LE(bot->Power, 99);
    EXPECT_EQ(player->Power, 0);
}

} // namespace
