// BattleScenarioTest: whole battles in the real binary, the player's side played by the
// built-in aimer through the input layer: won to the end against a new player's
// opponent, repeatable from the seed, and a stronger opponent for more trophies.
#include "ScenarioSupport.h"

#include <gtest/gtest.h>

namespace {

using scenario::RunGame;

nlohmann::json LastDump(const scenario::RunResult& run) {
    const auto dumps = run.Dumps();
    return dumps.empty() ? nlohmann::json() : dumps.back();
}

// A battle of a new player (opponent power 10 to 19) lasts about 80 s of play after the
// 4 s countdown; 6600 frames leave room for the report three seconds after the crush.
std::vector<std::string> BattleArgs(int seed) {
    return {"--battle", "--autoplay", "--seed", std::to_string(seed), "--frames", "6600", "--dump"};
}

TEST(BattleScenarioTest, TheAimerWinsANewPlayersBattlesToTheEnd) {
    for (int seed : {1, 3}) {
        const auto run = RunGame(BattleArgs(seed));
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const auto d = LastDump(run);
        ASSERT_TRUE(d.is_object()) << run.Out;
        EXPECT_NE(d["phase"], "IN_GAME") << "seed " << seed;
        EXPECT_EQ(d["towers"]["bot"]["DestroyedFloors"], 8) << "seed " << seed << ": " << d["towers"];
        EXPECT_LT(d["towers"]["player"]["DestroyedFloors"].get<int>(), 8) << "seed " << seed;
        EXPECT_LE(d["cannons"]["bot"]["Power"].get<int>(), 19);
        EXPECT_GT(d["cannons"]["player"]["CountShot"].get<int>(), 5);
        EXPECT_GT(d["cannons"]["bot"]["CountShot"].get<int>(), 5);
        for (const char* sound : {"Sounds/shoot", "Sounds/ball-entered", "Sounds/explode", "Sounds/perfect",
                                  "Sounds/victory-applause"})
            EXPECT_GT(d["sounds"].value(sound, 0), 0) << sound;
        int finished = 0;
        for (const auto& report : d["analytics"])
            if (report["event"] == "game_finished") {
                ++finished;
                EXPECT_EQ(report["result"], "won");
            }
        EXPECT_EQ(finished, 1) << d["analytics"];
    }
}

TEST(BattleScenarioTest, TheSameSeedFightsTheSameBattle) {
    const auto first = LastDump(RunGame({"--battle", "--autoplay", "--seed", "7", "--frames", "1800", "--dump"}));
    const auto second = LastDump(RunGame({"--battle", "--autoplay", "--seed", "7", "--frames", "1800", "--dump"}));
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["towers"], second["towers"]);
    EXPECT_EQ(first["cannons"], second["cannons"]);
    EXPECT_EQ(first["tags"], second["tags"]);
}

TEST(BattleScenarioTest, MoreTrophiesMeetAStrongerOpponent) {
    const std::string data = scenario::FreshFolder("battle-trophies");
    ASSERT_EQ(RunGame({"--data-dir", data}, "set PlayerTrophy int 150\n").ExitCode, 0);
    const auto d = LastDump(RunGame({"--data-dir", data, "--battle", "--seed", "5", "--frames", "10", "--dump"}));
    ASSERT_TRUE(d.is_object());
    EXPECT_GE(d["cannons"]["bot"]["Power"].get<int>(), 70);
}

} // namespace
