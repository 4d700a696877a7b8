// AimSkillTest: a battle is won by aiming. Over level-1 battles (a fresh install) a
// player who only taps never wins, the built-in aimer wins, and a player whose release
// point is off from the aimer's by up to 15 CSS pixels of drag on each axis (45
// reference pixels: a 360-CSS-pixel-wide phone shows 3 a CSS pixel) still wins most.
#include "ScenarioSupport.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace {

using nlohmann::json;

// Whether a finished battle's dump reports a victory.
bool Won(const scenario::RunResult& run) {
    const auto dumps = run.Dumps();
    if (dumps.empty()) return false;
    for (const json& report : dumps.back()["analytics"])
        if (report["event"] == "game_finished") return report["result"] == "won";
    return false;
}

bool Finished(const scenario::RunResult& run) {
    const auto dumps = run.Dumps();
    if (dumps.empty()) return false;
    for (const json& report : dumps.back()["analytics"])
        if (report["event"] == "game_finished") return true;
    return false;
}

std::vector<std::vector<std::string>> Seeds(int first, int count, const std::vector<std::string>& args) {
    std::vector<std::vector<std::string>> runs;
    for (int seed = first; seed < first + count; ++seed) {
        std::vector<std::string> run = {"--battle", "--seed", std::to_string(seed)};
        run.insert(run.end(), args.begin(), args.end());
        runs.push_back(run);
    }
    return runs;
}

TEST(AimSkillTest, APlayerWhoOnlyTapsWinsNone) {
    // A tap at the screen's centre twice a second (more often than any reload), never a
    // drag, for two minutes of battle. A battle that ends in that time goes back to the
    // main menu (the defeat screen takes a tap too) and its report says how it ended; one
    // still running shows the bot's tower as the taps left it.
    const std::string script = "repeat 240\npress 540 960\nrelease\nwait 0.5\nend\ndump\n";
    const auto runs = scenario::RunGames(Seeds(1, 20, {}), script);
    int finished = 0, won = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        ASSERT_EQ(runs[i].ExitCode, 0) << runs[i].Err;
        finished += Finished(runs[i]) ? 1 : 0;
        won += Won(runs[i]) ? 1 : 0;
        const auto d = runs[i].Dumps().back();
        if (d["phase"] != "IN_GAME") continue;
        EXPECT_GT(d["cannons"]["player"]["CountShot"].get<int>(), 10) << "seed " << i + 1;
        EXPECT_EQ(d["towers"]["bot"]["DestroyedFloors"], 0) << "seed " << i + 1 << ": " << d["towers"];
    }
    std::cout << "tap-only player: " << won << " won of 20 (" << finished << " lost, the rest still fighting after 2 min)\n";
    RecordProperty("TapOnlyWins", won);
    EXPECT_EQ(won, 0);
}

TEST(AimSkillTest, APlayerOffByFifteenCssPixelsWinsMost) {
    const auto runs = scenario::RunGames(Seeds(1, 20, {"--autoplay", "--aim-error", "45", "--frames", "9000", "--dump"}));
    int finished = 0, won = 0;
    std::string lost;
    for (size_t i = 0; i < runs.size(); ++i) {
        ASSERT_EQ(runs[i].ExitCode, 0) << runs[i].Err;
        finished += Finished(runs[i]) ? 1 : 0;
        if (Won(runs[i])) ++won;
        else lost += " " + std::to_string(i + 1);
    }
    std::cout << "player off by up to 15 CSS px: " << won << " won of 20 (finished " << finished << "; not won:" << lost
              << ")\n";
    RecordProperty("OffPlayerWins", won);
    EXPECT_GE(won, 12) << "not won:" << lost;
}

} // namespace
