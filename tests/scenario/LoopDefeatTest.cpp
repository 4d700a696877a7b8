// The loop to a defeat at 0 trophies: the opponent crushes the idle player's tower, the
// defeat screen shows "-0" and keeps the count at 0, takes no coins, and accepts a tap
// only 2 s after it opened, while a finger taps and then stays down across the prompt:
// only lifting it leaves.
#include "ScenarioSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using nlohmann::json;

using scenario::First;
using scenario::Frame;
using scenario::TimeOf;

TEST(LoopDefeatTest, ADefeatAtZeroTrophiesStaysAtZeroAndWaitsTwoSecondsForItsTap) {
    const std::string data = scenario::FreshFolder("loop-defeat");
    // The opponent fires fast and heavy (drawn within one level of these); the player
    // never fires.
    const std::string script = scenario::QuickBattle + scenario::ToTheCountdown +
                               "until IS_ENDING 300\n"
                               "dump\n"
                               // Taps every other frame for 4.5 s, then a finger held down
                               // for 1 s across the prompt, then lifted.
                               "repeat 135\npress 540 960\ndump\nrelease\ndump\nend\n"
                               "press 540 960\n"
                               "repeat 60\ndump\nframes 1\nend\n"
                               "dump\n"
                               "release\n"
                               "dump\n"
                               "frames 1\n"
                               "dump\n";
    const auto run = scenario::RunGame({"--data-dir", data}, script);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const auto dumps = run.Dumps();
    ASSERT_FALSE(dumps.empty());
    const json& crush = dumps[0];
    ASSERT_EQ(crush["phase"], "IS_ENDING");
    EXPECT_EQ(crush["towers"]["player"]["DestroyedFloors"], 8);

    const auto lose = First(dumps, 1, [](const json& d) { return d["phase"] == "END_GAME_LOOSE"; });
    ASSERT_TRUE(lose);
    EXPECT_NEAR(TimeOf(dumps[*lose]) - TimeOf(crush), 3.0, Frame + 1e-6);
    const auto prompt = First(dumps, *lose, [](const json& d) { return d["texts"].contains("LoseMenu/TapToRetry"); });
    const auto back = First(dumps, *lose, [](const json& d) { return d["phase"] == "MAIN_MENU"; });
    ASSERT_TRUE(prompt && back);
    EXPECT_NEAR(TimeOf(dumps[*prompt]) - TimeOf(dumps[*lose]), 2.0, Frame + 1e-6) << "2 s before the tap counts";
    EXPECT_GT(*back - *prompt, 30u) << "a finger held down does not leave";
    EXPECT_EQ(*back, dumps.size() - 2) << "its release does";
    for (size_t i = *lose + 1; i < *back; ++i) {
        const json& d = dumps[i];
        ASSERT_EQ(d["phase"], "END_GAME_LOOSE") << "dump " << i;
        EXPECT_EQ(d["texts"].value("LoseMenu/Losses/TrophiesLose", ""), "-0");
        EXPECT_EQ(d["texts"].value("LoseMenu/TrophyCount", ""), "0");
        EXPECT_EQ(d["texts"].value("LoseMenu/CoinCount", ""), "0");
    }

    const json& last = dumps.back();
    EXPECT_EQ(last["phase"], "MAIN_MENU");
    EXPECT_EQ(last["prefs"].value("PlayerTrophy", -1), 0) << "stored, and never below 0";
    EXPECT_EQ(last["prefs"].value("PlayerCoin", -1), 0) << "a defeat costs no coins";
    EXPECT_EQ(last["texts"].value("MainMenu/TrophyCount", ""), "0");
    EXPECT_EQ(last["analytics"].back().value("result", ""), "lost") << last["analytics"];
}

} // namespace
