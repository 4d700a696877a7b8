// ReducedMotionTest: reduced motion changes only the look. A battle with --reduced-motion
// dumps exactly what the same seed dumps without it (texts, sounds and tags included),
// and so does a second run of the same seed: the effects' draws touch nothing the game
// keeps.
#include "ScenarioSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(ReducedMotionTest, TheSameBattleWithAndWithoutMotion) {
    const std::vector<std::string> battle = {"--battle", "--autoplay", "--seed", "4", "--frames", "1800", "--dump"};
    std::vector<std::string> still = battle;
    still.push_back("--reduced-motion");
    const auto runs = scenario::RunGames({battle, still, battle});
    for (const auto& run : runs) ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const auto moving = runs[0].Dumps(), reduced = runs[1].Dumps(), again = runs[2].Dumps();
    ASSERT_EQ(moving.size(), 1u);
    ASSERT_EQ(reduced.size(), 1u);
    EXPECT_GT(moving[0]["cannons"]["player"]["CountShot"].get<int>(), 2) << "the battle did not get going";
    EXPECT_EQ(moving[0], reduced[0]);
    EXPECT_EQ(moving[0], again[0]);
}

} // namespace
