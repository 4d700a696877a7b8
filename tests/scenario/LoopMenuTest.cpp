// The main menu through the command line: a level bought with exactly its price, an
// item at the top level, a nickname typed on one run that the next run (same data
// folder) shows again, also when it was emptied, and the opponent search's draws.
#include "ScenarioSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using nlohmann::json;

std::string Text(const json& d, const std::string& path) { return d["texts"].value(path, std::string("<hidden>")); }

TEST(LoopMenuTest, TheExactPriceBuysALevelAndTheTopLevelShowsMax) {
    const std::string data = scenario::FreshFolder("loop-upgrade");
    // The refused press on the top-level item refreshes the menu after the `set`s.
    const auto run = scenario::RunGame({"--data-dir", data}, "set PlayerCoin int 15\n"
                                                             "set PlayerUpgradeItem3 int 10\n"
                                                             "tap BallWeightItem\n"
                                                             "dump\n"
                                                             "tap ReloadItem\n"
                                                             "dump\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u);
    const json& before = dumps[0];
    EXPECT_EQ(before["prefs"]["PlayerCoin"], 15) << "the top level bought nothing";
    EXPECT_EQ(Text(before, "MainMenu/BallWeightItem/LevelText"), "LVL MAX");
    EXPECT_EQ(Text(before, "MainMenu/BallWeightItem/Price"), "<hidden>");
    EXPECT_EQ(Text(before, "MainMenu/BallWeightItem/Upgrade/Text"), "<hidden>");
    for (const char* item : {"ReloadItem", "ResistanceItem"}) {
        EXPECT_EQ(Text(before, std::string("MainMenu/") + item + "/Upgrade/Text"), "UP!") << item << " is affordable";
        EXPECT_EQ(Text(before, std::string("MainMenu/") + item + "/Price"), "15") << item;
    }

    const json& after = dumps[1];
    EXPECT_EQ(after["prefs"]["PlayerCoin"], 0);
    EXPECT_EQ(after["prefs"]["PlayerUpgradeItem1"], 2);
    EXPECT_FALSE(after["prefs"].contains("PlayerUpgradeItem2"));
    EXPECT_EQ(Text(after, "MainMenu/CoinCount"), "0");
    EXPECT_EQ(Text(after, "MainMenu/ReloadItem/LevelText"), "LVL 2");
    EXPECT_EQ(Text(after, "MainMenu/ReloadItem/Price"), "20");
    for (const char* item : {"ReloadItem", "ResistanceItem"})
        EXPECT_EQ(Text(after, std::string("MainMenu/") + item + "/Upgrade/Text"), "<hidden>") << item;
    EXPECT_EQ(after["records"]["Player"]["ReloadTime"], 3.5) << "the player's record follows the new level";
}

TEST(LoopMenuTest, TheNicknameTypedSurvivesARestartEvenWhenEmptied) {
    const std::string data = scenario::FreshFolder("loop-nickname");
    // What the search screen shows is the stored nickname.
    const std::string showIt = "tap PlayButton\nframes 1\ndump\n";
    auto first = scenario::RunGame({"--data-dir", data}, "tap PseudoField\ntype Ada\ndump\n");
    ASSERT_EQ(first.ExitCode, 0) << first.Err;
    EXPECT_EQ(first.Dumps().at(0)["prefs"]["PlayerPseudo"], "Ada");

    auto second = scenario::RunGame({"--data-dir", data}, showIt);
    ASSERT_EQ(second.ExitCode, 0) << second.Err;
    EXPECT_EQ(Text(second.Dumps().at(0), "FindingOpponentMenu/PlayerCard/PlayerPseudo"), "Ada");

    auto third = scenario::RunGame({"--data-dir", data}, "tap PseudoField\ntype\n");
    ASSERT_EQ(third.ExitCode, 0) << third.Err;
    auto fourth = scenario::RunGame({"--data-dir", data}, showIt);
    ASSERT_EQ(fourth.ExitCode, 0) << fourth.Err;
    EXPECT_EQ(fourth.Dumps().at(0)["prefs"]["PlayerPseudo"], "") << "an emptied nickname stays empty";
    EXPECT_EQ(Text(fourth.Dumps().at(0), "FindingOpponentMenu/PlayerCard/PlayerPseudo"), "");
}

TEST(LoopMenuTest, TheSearchFlicksThroughItsDrawsAFifteenthApartAndEndsAtFiveSeconds) {
    const auto run = scenario::RunGame({}, "tap PlayButton\ndump\nrepeat 330\nframes 1\ndump\nend\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const auto dumps = run.Dumps();
    const double start = dumps.at(0)["time"].get<double>();
    const double frame = 1.0 / 60.0;
    // A draw shows as a change of the opponent's nickname or trophies (two draws in a row
    // may agree, so a few may not show).
    std::string shown = "?/?"; // the layout's placeholders, until the first draw
    int changes = 0;
    double tutorial = -1.0;
    for (const json& d : dumps) {
        const double t = d["time"].get<double>() - start;
        if (d["phase"] == "TUTORIAL" && tutorial < 0) tutorial = t;
        if (d["phase"] != "FINDING_OPPONENT" || !d["screens"]["FindingOpponentMenu"]) continue;
        const std::string now = Text(d, "FindingOpponentMenu/BotCard/BotPlayerPseudo") + "/" +
                                Text(d, "FindingOpponentMenu/BotCard/BotPlayerTrophies");
        if (now == shown) continue;
        shown = now;
        ++changes;
        const double draws = t / 0.15;
        EXPECT_NEAR(draws, std::round(draws), frame / 0.15 + 1e-6) << "a draw off the 0.15 s beat at " << t;
        EXPECT_LE(std::round(draws), 20.0) << "no draw after the twentieth";
    }
    EXPECT_GE(changes, 18);
    EXPECT_NEAR(tutorial, 5.0, frame + 1e-6);
}

} // namespace
