// Game reports: kept in order with their game time, and appended to the log file.
#include "engine/platform/Analytics.h"

#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

using engine::Analytics;
using nlohmann::json;

namespace {

class AnalyticsTest : public testing::Test {
protected:
    void SetUp() override { Analytics::Reset(); }
    void TearDown() override { Analytics::Reset(); }

    // Two games: started, won with 3; started, lost with 0, at the given clock times.
    void PlayTwoGames(double& clock) {
        Analytics::UseClock([&clock] { return clock; });
        clock = 1.5;
        Analytics::GameStarted();
        clock = 80.25;
        Analytics::GameFinished(true, 3);
        clock = 90;
        Analytics::GameStarted();
        clock = 95;
        Analytics::GameFinished(false, 0);
    }

    static std::vector<json> ExpectedReports() {
        return {{{"event", "game_started"}, {"time", 1.5}},
                {{"event", "game_finished"}, {"result", "won"}, {"score", 3}, {"time", 80.25}},
                {{"event", "game_started"}, {"time", 90.0}},
                {{"event", "game_finished"}, {"result", "lost"}, {"score", 0}, {"time", 95.0}}};
    }

    static std::vector<json> FileLines(const std::string& path) {
        std::vector<json> lines;
        std::string text = TempFolder::Read(path);
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(json::parse(text.substr(start, end - start), nullptr, false));
        return lines;
    }

    TempFolder folder;
};

TEST_F(AnalyticsTest, ReportsAreKeptInOrderWithGameTime) {
    Analytics::GameStarted();
    ASSERT_EQ(Analytics::Reports().size(), 1u);
    EXPECT_EQ(Analytics::Reports()[0], (json{{"event", "game_started"}, {"time", 0.0}})) << "no clock yet";
    Analytics::Reset();

    double clock = 0;
    PlayTwoGames(clock);
    EXPECT_EQ(Analytics::Reports(), ExpectedReports());
}

TEST_F(AnalyticsTest, EachReportIsAppendedAsOneJsonLine) {
    std::string path = folder.File("analytics.jsonl");
    TempFolder::Write(path, "{\"event\":\"from_an_earlier_run\"}\n");
    Analytics::UseFile(path);
    double clock = 0;
    PlayTwoGames(clock);

    auto lines = FileLines(path);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], (json{{"event", "from_an_earlier_run"}}));
    EXPECT_EQ(std::vector<json>(lines.begin() + 1, lines.end()), ExpectedReports());
}

TEST_F(AnalyticsTest, FailingFileWarnsOnceAndKeepsReporting) {
    std::string path = folder.File("missing/analytics.jsonl");
    Analytics::UseFile(path);
    double clock = 0;
    testing::internal::CaptureStderr();
    PlayTwoGames(clock);
    std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
    EXPECT_NE(warning.find(path), std::string::npos) << warning;
    EXPECT_EQ(Analytics::Reports(), ExpectedReports());

    // Once the folder is there, later reports land in the file.
    std::filesystem::create_directory(folder.File("missing"));
    Analytics::GameStarted();
    auto lines = FileLines(path);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "game_started");
}

} // namespace
