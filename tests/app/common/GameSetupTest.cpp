// Seeds: headless runs repeat exactly, a played game draws its seed from entropy.
#include "app/common/GameSetup.h"

#include <gtest/gtest.h>

namespace {

TEST(GameSetupTest, HeadlessRunsDefaultToSeedOneAndPlayedGamesDrawFromEntropy) {
    sinkshot::Options options;
    EXPECT_EQ(sinkshot::ChooseSeed(options, sinkshot::Target::Headless), 1u);
    const uint64_t a = sinkshot::ChooseSeed(options, sinkshot::Target::Desktop);
    const uint64_t b = sinkshot::ChooseSeed(options, sinkshot::Target::Desktop);
    EXPECT_NE(a, b);
    options.Seed = 77;
    EXPECT_EQ(sinkshot::ChooseSeed(options, sinkshot::Target::Desktop), 77u);
}

} // namespace
