// SoundLogTest: --sound-log writes every play of a battle at its frame: the log adds up
// to the dump's `sounds` counts clip by clip, its frames never go back, and each line's
// time is its frame's; the dump itself is the same with or without the log.
#include "ScenarioSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

namespace {

TEST(SoundLog, ABattlesPlaysAddUpToTheDumpsCountsFrameByFrame) {
    const std::string folder = scenario::FreshFolder("sound-log");
    const std::string log = folder + "/sounds.log";
    const std::vector<std::string> battle = {"--battle", "--autoplay", "--frames", "2400", "--dump"};
    std::vector<std::string> logged = battle;
    logged.insert(logged.end(), {"--sound-log", log});
    const auto plain = scenario::RunGame(battle);
    const auto withLog = scenario::RunGame(logged);
    ASSERT_EQ(plain.ExitCode, 0) << plain.Err;
    ASSERT_EQ(withLog.ExitCode, 0) << withLog.Err;
    EXPECT_EQ(plain.Out, withLog.Out);

    const auto dumps = withLog.Dumps();
    ASSERT_FALSE(dumps.empty());
    std::map<std::string, int> counted;
    std::istringstream lines(scenario::ReadFileText(log));
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "# frame time clip plays");
    long long lastFrame = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        long long frame = 0;
        double time = 0;
        std::string clip;
        int plays = 0;
        ASSERT_TRUE(fields >> frame >> time >> clip >> plays) << line;
        EXPECT_GE(frame, lastFrame) << line;
        EXPECT_NEAR(time, frame * scenario::Frame, 1e-3) << line;
        EXPECT_GT(plays, 0) << line;
        counted[clip] += plays;
        lastFrame = frame;
    }
    std::map<std::string, int> dumped;
    for (const auto& [clip, plays] : dumps.back()["sounds"].items()) dumped[clip] = plays.get<int>();
    EXPECT_EQ(counted, dumped);
    EXPECT_GE(dumped["Sounds/shoot"], 2);
}

TEST(SoundLog, AFileThatCannotBeWrittenStopsTheRunWithItsName) {
    const auto run = scenario::RunGame({"--sound-log", "/no/such/folder/sounds.log", "--frames", "1"});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Err.find("cannot write the sound log \"/no/such/folder/sounds.log\""), std::string::npos) << run.Err;
}

} // namespace
