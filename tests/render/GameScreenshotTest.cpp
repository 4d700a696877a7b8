// Screenshots of the real game in a real window: its first screen and a battle, checked
// region by region for the colours the game puts there.
#include "tests/render/Screenshot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using engine::Rect;
using rendertest::Near;
using rendertest::Rgb;

namespace {

class GameScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!rendertest::CanOpenWindows()) GTEST_SKIP() << "no X server and no xvfb-run";
    }
    std::string Game(const std::string& options) const {
        return std::string(SINKSHOT_BINARY) + " --data-dir '" + dataFolder.path + "' " + options;
    }
    // The game's values go to a folder of the test's own, never the player's.
    TempFolder dataFolder;
};

// The share of a region's pixels near a colour.
double Share(const rendertest::Shot& shot, const Rect& region, Rgb colour, int tolerance = 40) {
    const int hits = shot.Count(region, [&](const Rgb& c) { return Near(c, colour, tolerance); });
    const int all = shot.Count(region, [](const Rgb&) { return true; });
    return all ? static_cast<double>(hits) / all : 0.0;
}

TEST_F(GameScreenshot, TheFirstScreenIsTheMainMenuWithItsPlayButton) {
    const auto shot = rendertest::Take(Game(""), "game-first", 20);
    ASSERT_TRUE(shot) << "no picture of the first screen";
    const float top = shot->ReferenceHeight;
    // The PLAY button: a green bar centred 230 above the bottom, 780 wide.
    EXPECT_GT(Share(*shot, {{250, 160}, {330, 300}}, {62, 204, 88}), 0.8) << "the PLAY button's green";
    // The coin counter's gold coin in the top-left corner.
    EXPECT_GT(Share(*shot, {{40, top - 150}, {140, top - 60}}, {250, 190, 40}, 70), 0.3) << "the coin icon";
    // Between them, the menu's blue backdrop.
    EXPECT_GT(Share(*shot, {{20, top * 0.5f - 60}, {60, top * 0.5f + 60}}, {40, 130, 230}, 60), 0.6) << "the backdrop";
}

TEST_F(GameScreenshot, TheBattleFieldShowsBothTowersOverTheWater) {
    // Straight into a battle; frame 300 is past the countdown.
    const auto shot = rendertest::Take(Game("--battle --seed 3"), "game-battle", 300);
    ASSERT_TRUE(shot) << "no picture of the battle";
    const float h = shot->ReferenceHeight;
    const auto anywhere = [&](const Rect& region, Rgb colour, int tolerance) {
        return shot->Count(region, [&](const Rgb& c) { return Near(c, colour, tolerance); });
    };
    // The player's coral tower in the lower half, the bot's gold tower above it.
    EXPECT_GT(anywhere({{0, 0}, {1080, h * 0.45f}}, {240, 82, 82}, 45), 2000) << "the player's tower";
    EXPECT_GT(anywhere({{0, h * 0.45f}, {1080, h}}, {255, 212, 60}, 60), 1000) << "the bot's tower";
    // Water around them.
    EXPECT_GT(Share(*shot, {{900, h * 0.3f}, {1060, h * 0.6f}}, {40, 160, 190}, 70), 0.5) << "the water";
}

// Every picture of a headless run is drawn by the one renderer made for the first: a later
// picture shows its own frame, exactly as a run that takes only that picture draws it.
TEST_F(GameScreenshot, HeadlessPicturesOfOneRunMatchAFreshRunsPicture) {
    const std::string menu = rendertest::OutputPath("headless-menu");
    const std::string kept = rendertest::OutputPath("headless-tutorial-kept");
    const std::string fresh = rendertest::OutputPath("headless-tutorial-fresh");
    const auto run = [&](const std::string& script) {
        const std::string command = "mkdir -p '" + std::string(SINKSHOT_RENDER_OUTPUT) + "' && printf '" + script +
                                    "' | env -u DISPLAY " + rendertest::ChildEnvironment() + SINKSHOT_BINARY +
                                    " --headless --screen 270x520 --script -";
        return std::system(command.c_str());
    };
    const std::string toTutorial = "tap PlayButton\\nuntil TUTORIAL 10\\n";
    ASSERT_EQ(run("frames 10\\nscreenshot " + menu + "\\n" + toTutorial + "screenshot " + kept + "\\n"), 0);
    ASSERT_EQ(run("frames 10\\n" + toTutorial + "screenshot " + fresh + "\\n"), 0);
    const auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    ASSERT_FALSE(bytes(kept).empty());
    EXPECT_NE(bytes(menu), bytes(kept)) << "the second picture shows the tutorial, not the menu again";
    EXPECT_EQ(bytes(kept), bytes(fresh));
}

} // namespace
