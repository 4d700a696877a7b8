// The desktop window's autoplayer takes the command line's aim error, as the headless
// runner's does: exact, it lands its shot in the opponent's top; off by up to 1000
// pixels, it misses.
#include "tests/render/Screenshot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace {

TEST(WindowAimError, TheWindowsAimerMissesByTheErrorItIsGiven) {
    if (!rendertest::CanOpenWindows()) GTEST_SKIP() << "no X server and no xvfb-run";
    const TempFolder folder;
    struct Case {
        const char* Error;
        bool Lands;
    };
    // Seed 4's first shot leaves at frame 244 and lands (exact) at frame 306.
    for (const Case& c : {Case{"0", true}, Case{"1000", false}}) {
        const std::string dump = folder.path + "/aim-" + c.Error + ".out";
        const std::string run = std::string(SINKSHOT_BINARY) + " --data-dir '" + folder.path + "/data-" + c.Error +
                                "' --battle --autoplay --seed 4 --aim-error " + c.Error + " --dump > '" + dump + "'";
        ASSERT_TRUE(rendertest::Take(run, std::string("aim-error-") + c.Error, 360)) << "the window's run failed";
        std::ifstream in(dump);
        std::string line, last;
        while (std::getline(in, line))
            if (!line.empty() && line[0] == '{') last = line;
        const auto state = nlohmann::json::parse(last, nullptr, false);
        ASSERT_FALSE(state.is_discarded()) << "no dump: " << last.substr(0, 200);
        ASSERT_EQ(state["cannons"]["player"]["CountShot"], 1) << "aim error " << c.Error;
        const double landed = state["towers"]["bot"]["WeightBalls"];
        if (c.Lands)
            EXPECT_GT(landed, 0.0) << "the exact aimer missed";
        else
            EXPECT_EQ(landed, 0.0) << "an aim off by up to 1000 pixels still landed: the window ignored --aim-error";
    }
}

} // namespace
