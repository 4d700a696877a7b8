// Ten battles in a row without a restart: after each one the rewards are settled once,
// and the menu shows exactly what the store holds.
#include "ScenarioSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;

// A key not stored yet counts as 0, which matches the totals the test starts from.
int Stored(const json& dump, const char* key) { return dump["prefs"].value(key, 0); }

TEST(TenBattlesTest, EveryBattleSettlesOnceAndTheMenuShowsTheStore) {
    const std::string data = scenario::FreshFolder("ten-battles");
    std::string script = scenario::QuickBattle;
    // The upgrades are set once, before the loop, while each pass dumps twice: on the result
    // screen and again back on the menu. The press between them comes after the wait, since the
    // result screen ignores taps until its prompt.
    script += "repeat 10\n" + scenario::ToTheCountdown +
              "until IN_GAME 10\n"
              "until IS_ENDING 240\n"
              "wait 8\n"  // past the victory's burst and prompt, and the defeat's pause
              "dump\n"
              "press 540 960\nrelease\n"
              "until MAIN_MENU 5\n"
              "frames 2\n"
              "dump\n"
              "end\n";
    const auto run = scenario::RunGame({"--data-dir", data, "--autoplay", "--seed", "5"}, script);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const auto dumps = run.Dumps();
    // Two dumps for each of ten battles; the indexing below relies on this count.
    ASSERT_EQ(dumps.size(), 20u);

    int coins = 0, trophies = 0, victories = 0;
    for (int battle = 0; battle < 10; ++battle) {
        // Battle 3, for example, reads dumps 6 and 7.
        const json& end = dumps[2 * battle];
        const json& menu = dumps[2 * battle + 1];
        const bool won = end["phase"] == "END_GAME_WIN";
        ASSERT_TRUE(won || end["phase"] == "END_GAME_LOOSE") << end["phase"];
        ASSERT_EQ(menu["phase"], "MAIN_MENU") << "battle " << battle;

        // `trophies` still holds the previous menu's count here, so the difference is this
        // battle's change alone, negative or zero after a defeat.
        const int gained = Stored(menu, "PlayerTrophy") - trophies;
        if (won) {
            ++victories;
            EXPECT_EQ(Stored(menu, "PlayerCoin"), coins + 30) << "battle " << battle;
            // The gain's bracket is the count before the battle.
            const int low = trophies <= 29 ? 7 : trophies <= 59 ? 6 : trophies <= 89 ? 5 : trophies <= 119 ? 4 : 3;
            // The width of the range depends on the bracket too: a count of 0 allows 7 to 11, 95
            // allows 4 to 7, and 120 or more allows 3 to 5.
            const int high = low + (trophies >= 90 && trophies <= 119 ? 3 : trophies >= 120 ? 2 : 4);
            EXPECT_GE(gained, low) << "battle " << battle;
            EXPECT_LE(gained, high) << "battle " << battle;
            EXPECT_EQ(end["texts"].value("WinMenu/Rewards/TrophiesEarned", ""), "+" + std::to_string(gained));
        } else {
            EXPECT_EQ(Stored(menu, "PlayerCoin"), coins) << "a defeat costs no coins";
            EXPECT_LE(gained, 0);
            // Negating the change first gives a single minus sign, and "-0" when the count did not
            // move.
            EXPECT_EQ(end["texts"].value("LoseMenu/Losses/TrophiesLose", ""), "-" + std::to_string(-gained));
        }
        // Carried over only after the checks above, which need the totals from before the battle.
        coins = Stored(menu, "PlayerCoin");
        trophies = Stored(menu, "PlayerTrophy");
        EXPECT_EQ(menu["texts"].value("MainMenu/CoinCount", ""), std::to_string(coins)) << "battle " << battle;
        EXPECT_EQ(menu["texts"].value("MainMenu/TrophyCount", ""), std::to_string(trophies)) << "battle " << battle;
        EXPECT_EQ(menu["notifications"].size(), 5u) << "each load leaves five reminders, not more";
    }
    // Without a victory the reward checks in the first branch would never have run, and the test
    // would pass without testing them.
    EXPECT_GT(victories, 0) << "the aimer should win some of ten quick battles";
}

} // namespace
