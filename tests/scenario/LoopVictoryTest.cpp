// The whole loop to a victory and back, through the command line: menu, search,
// tutorial, countdown, battle (the built-in aimer plays), the end of the battle, the
// victory screen's rewards and prompt, and the return to a menu that shows them, with
// the reminders timed from that last load. Every step is checked at its time, to the
// frame, while a finger taps throughout the end of the battle.
#include "ScenarioSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

using nlohmann::json;

using scenario::First;
using scenario::Frame;
using scenario::QuickBattle;
using scenario::TimeOf;
constexpr int64_t Epoch = 1767225600; // the headless calendar: 2026-01-01T00:00Z plus game time


bool HasText(const json& d, const std::string& path) { return d["texts"].contains(path); }


TEST(LoopVictoryTest, AFreshInstallWinsThirtyCoinsAndAFewTrophiesAndComesBack) {
    const std::string data = scenario::FreshFolder("loop-victory");
    const std::string script = QuickBattle +
                               "dump\n"
                               "tap PlayButton\n"
                               "dump\n"
                               "until TUTORIAL 10\n"
                               "dump\n"
                               "frames 1\n"
                               "press 540 960\n"
                               "release\n"
                               "dump\n"
                               "until IN_GAME 10\n"
                               "dump\n"
                               "until IS_ENDING 120\n"
                               "dump\n"
                               // A finger taps at a spot with no button, every other frame,
                               // from the crush until well after the return to the menu.
                               "repeat 240\npress 540 960\ndump\nrelease\ndump\nend\n";
    const auto run = scenario::RunGame({"--data-dir", data, "--autoplay"}, script);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const auto dumps = run.Dumps();
    ASSERT_GT(dumps.size(), 400u);

    const json& menu = dumps[0];
    EXPECT_EQ(menu["texts"].value("MainMenu/CoinCount", ""), "0");
    EXPECT_EQ(menu["texts"].value("MainMenu/BallWeightItem/LevelText", ""), "LVL MAX");

    // Search, tutorial, countdown.
    EXPECT_EQ(dumps[1]["phase"], "FINDING_OPPONENT");
    EXPECT_EQ(dumps[2]["phase"], "TUTORIAL");
    EXPECT_NEAR(TimeOf(dumps[2]) - TimeOf(dumps[1]), 20 * 0.15 + 2.0, Frame + 1e-6) << "20 draws 0.15 s apart, 2 s hold";
    EXPECT_EQ(dumps[3]["phase"], "IS_STARTING");
    EXPECT_EQ(dumps[4]["phase"], "IN_GAME");
    EXPECT_NEAR(TimeOf(dumps[4]) - TimeOf(dumps[3]), 3 + 1.0, Frame + 1e-6) << "the countdown from 3, then GO !";
    const json& crush = dumps[5];
    ASSERT_EQ(crush["phase"], "IS_ENDING");
    EXPECT_EQ(crush["towers"]["bot"]["DestroyedFloors"], 8);

    // The victory screen, frame by frame.
    const auto win = First(dumps, 6, [](const json& d) { return d["phase"] == "END_GAME_WIN"; });
    ASSERT_TRUE(win);
    EXPECT_NEAR(TimeOf(dumps[*win]) - TimeOf(crush), 3.0, Frame + 1e-6) << "3 s after the crush";
    const int trophies = dumps[*win]["prefs"]["PlayerTrophy"].get<int>();
    EXPECT_GE(trophies, 7);
    EXPECT_LE(trophies, 11);

    const auto burst = First(dumps, *win, [](const json& d) { return d["sounds"].value("Sounds/add-coin", 0) > 0; });
    const auto coins = First(dumps, *win, [](const json& d) { return d["prefs"].value("PlayerCoin", 0) == 30; });
    const auto prompt = First(dumps, *win, [](const json& d) { return HasText(d, "WinMenu/TapToContinue"); });
    const auto back = First(dumps, *win, [](const json& d) { return d["phase"] == "MAIN_MENU"; });
    ASSERT_TRUE(burst && coins && prompt && back);
    EXPECT_NEAR(TimeOf(dumps[*burst]) - TimeOf(dumps[*win]), 1.0, Frame + 1e-6) << "1 s before the burst";
    const double flight = TimeOf(dumps[*coins]) - TimeOf(dumps[*burst]);
    EXPECT_GE(flight, 0.55 - 1e-6);
    EXPECT_LE(flight, 1.1 + Frame);
    EXPECT_NEAR(TimeOf(dumps[*prompt]) - TimeOf(dumps[*coins]), 1.0, Frame + 1e-6) << "1 s after the burst";
    EXPECT_LE(*back - *prompt, 2u) << "the first release after the prompt leaves";

    for (size_t i = *win; i < *back; ++i) {
        const json& d = dumps[i];
        ASSERT_EQ(d["phase"], "END_GAME_WIN") << "no tap leaves before the prompt (dump " << i << ")";
        if (i == *win) continue; // the screen shows from the next frame on
        EXPECT_EQ(d["texts"].value("WinMenu/Rewards/TrophiesEarned", ""), "+" + std::to_string(trophies));
        EXPECT_EQ(d["texts"].value("WinMenu/TrophyCount", ""), std::to_string(trophies));
        EXPECT_EQ(d["texts"].value("WinMenu/CoinCount", ""), i < *coins ? "0" : "30") << "dump " << i;
        EXPECT_EQ(d["prefs"].value("PlayerCoin", 0), i < *coins ? 0 : 30);
    }

    // Back on the menu: the rewards once, whatever the taps, and the reminders anew.
    const json& last = dumps.back();
    EXPECT_EQ(last["phase"], "MAIN_MENU");
    EXPECT_EQ(last["prefs"]["PlayerCoin"], 30);
    EXPECT_EQ(last["prefs"]["PlayerTrophy"], trophies);
    EXPECT_EQ(last["texts"].value("MainMenu/CoinCount", ""), "30");
    EXPECT_EQ(last["texts"].value("MainMenu/TrophyCount", ""), std::to_string(trophies));
    EXPECT_EQ(last["sounds"]["Sounds/add-coin"], 1);

    const auto& reminders = last["notifications"];
    ASSERT_EQ(reminders.size(), 5u) << reminders;
    const double loaded = TimeOf(dumps[*back]); // the scene is built again at the end of this frame
    const int days[] = {1, 3, 7, 14, 30};
    for (size_t i = 0; i < 5; ++i) {
        const int64_t from = reminders[i]["fireTime"].get<int64_t>() - int64_t{days[i]} * 86400 - Epoch;
        EXPECT_GE(from, static_cast<int64_t>(std::floor(loaded))) << "reminder " << i;
        EXPECT_LE(from, static_cast<int64_t>(std::floor(loaded + Frame))) << "reminder " << i;
        EXPECT_EQ(reminders[i]["title"], "Destroy tower enemies !");
    }
}

} // namespace
