// Game reports: kept in order with their game time, and appended to the log file.
#include "engine/platform/Analytics.h"

#include "engine/EngineContext.h"
#include "engine/platform/FileFaults.h"
#include "tests/engine/platform/PipeStderr.h"
#include "tests/support/TempFolder.h"
#include "tests/support/CountLines.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

using engine::Analytics;
using engine::FileFaults;
using engine::FileStep;
using nlohmann::json;

namespace {

class AnalyticsTest : public testing::Test {
protected:
    void SetUp() override { engine::EngineContext::Get().Reset(); }
    void TearDown() override {
        engine::EngineContext::Get().Reset();
        FileFaults::Set({});
    }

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

    static std::vector<json> Kept() { return {Analytics::Reports().begin(), Analytics::Reports().end()}; }


    TempFolder folder;
};

TEST_F(AnalyticsTest, ReportsAreKeptInOrderWithGameTime) {
    Analytics::GameStarted();
    ASSERT_EQ(Analytics::Reports().size(), 1u);
    EXPECT_EQ(Analytics::Reports()[0], (json{{"event", "game_started"}, {"time", 0.0}})) << "no clock yet";
    engine::EngineContext::Get().Reset();

    double clock = 0;
    PlayTwoGames(clock);
    EXPECT_EQ(Kept(), ExpectedReports());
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
    EXPECT_EQ(CountLines(warning), 1) << warning;
    EXPECT_NE(warning.find(path), std::string::npos) << warning;
    EXPECT_EQ(Kept(), ExpectedReports());

    // Once the folder is there, later reports land in the file.
    std::filesystem::create_directory(folder.File("missing"));
    Analytics::GameStarted();
    auto lines = FileLines(path);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "game_started");
}

// Memory keeps the last reports only; the count and the file have them all.
TEST_F(AnalyticsTest, MemoryKeepsTheLastReportsAndCountsThemAll) {
    std::string path = folder.File("analytics.jsonl");
    Analytics::UseFile(path);
    const size_t total = Analytics::MaxKeptReports + 7;
    for (size_t i = 0; i < total; ++i) Analytics::GameFinished(true, static_cast<int>(i));
    EXPECT_EQ(Analytics::Count(), total);
    ASSERT_EQ(Analytics::Reports().size(), Analytics::MaxKeptReports);
    EXPECT_EQ(Analytics::Reports().front()["score"], 7) << "oldest first";
    EXPECT_EQ(Analytics::Reports().back()["score"], static_cast<int>(total) - 1);
    EXPECT_EQ(FileLines(path).size(), total);
    engine::EngineContext::Get().Reset();
    EXPECT_EQ(Analytics::Count(), 0u);
}

// A crash or an older build may have left a last line without its end: it is cut back
// to the last whole line once, before this run's first report, so the next report does
// not glue onto it.
TEST_F(AnalyticsTest, TornLastLineIsCutOffBeforeTheFirstReport) {
    const std::string whole = "{\"event\":\"a\"}\n{\"event\":\"b\"}\n";
    struct Case {
        const char* Name;
        std::string Before;
        std::string Kept;
    };
    const std::vector<Case> cases = {
        {"whole lines", whole, whole},
        {"empty", "", ""},
        {"torn after whole lines", whole + "{\"event\":", whole},
        {"only a torn line", "{\"ev", ""},
        {"torn line longer than one read", whole + std::string(10000, 'x'), whole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        engine::EngineContext::Get().Reset();
        std::string path = folder.File(std::string(c.Name) + ".jsonl");
        TempFolder::Write(path, c.Before);
        testing::internal::CaptureStderr();
        Analytics::UseFile(path);
        EXPECT_EQ(TempFolder::Read(path), c.Before) << "nothing is touched before a report";
        Analytics::GameStarted();
        Analytics::GameFinished(true, 1);
        std::string warning = testing::internal::GetCapturedStderr();
        EXPECT_EQ(CountLines(warning), c.Before == c.Kept ? 0 : 1) << warning;
        std::string text = TempFolder::Read(path);
        ASSERT_EQ(text.substr(0, c.Kept.size()), c.Kept);
        auto lines = FileLines(path);
        ASSERT_EQ(lines.size(), static_cast<size_t>(CountLines(c.Kept)) + 2);
        EXPECT_EQ(lines[lines.size() - 2]["event"], "game_started");
        EXPECT_EQ(lines.back()["event"], "game_finished");
    }
}

// A write cut short (a full disk) takes its partial line back off: the file keeps its
// whole lines, warns once, and the next report after the fault lands whole.
TEST_F(AnalyticsTest, CutShortAppendLeavesNoPartialLine) {
    std::string path = folder.File("analytics.jsonl");
    Analytics::UseFile(path);
    Analytics::GameStarted();
    const std::string before = TempFolder::Read(path);

    FileFaults::Set([](FileStep step) { return step == FileStep::Append ? ENOSPC : 0; });
    testing::internal::CaptureStderr();
    Analytics::GameFinished(true, 3);
    Analytics::GameStarted();
    std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountLines(warning), 1) << warning;
    EXPECT_NE(warning.find(std::strerror(ENOSPC)), std::string::npos) << warning;
    EXPECT_EQ(TempFolder::Read(path), before);
    EXPECT_EQ(Analytics::Reports().size(), 3u) << "reports stay in memory";

    FileFaults::Set({});
    testing::internal::CaptureStderr();
    Analytics::GameFinished(false, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    auto lines = FileLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["result"], "lost");
}

// The same through a real short write: the file size limit stops write() partway, as a
// full disk does, without privileges.
TEST_F(AnalyticsTest, FileSizeLimitCutsNoLineInHalf) {
    std::string path = folder.File("analytics.jsonl");
    TempFolder::Write(path, "{\"event\":\"earlier\"}\n");
    Analytics::UseFile(path);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    PipeStderr capture;
    rlimit limited = saved;
    limited.rlim_cur = TempFolder::Read(path).size() + 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    Analytics::GameStarted();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    std::string warning = capture.Finish();
    EXPECT_EQ(CountLines(warning), 1) << warning;
    EXPECT_EQ(TempFolder::Read(path), "{\"event\":\"earlier\"}\n");
}

// A plain open of a FIFO for writing waits for a reader forever: the name is moved
// aside instead, and the reports go to a fresh file.
TEST_F(AnalyticsTest, FifoAtTheFileNameIsMovedAsideWithoutWaiting) {
    std::string path = folder.File("analytics.jsonl");
    ASSERT_NO_FATAL_FAILURE(TempFolder::Fifo(path));
    Analytics::UseFile(path);
    testing::internal::CaptureStderr();
    Analytics::GameStarted();
    Analytics::GameStarted();
    std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountLines(warning), 1) << warning;
    EXPECT_NE(warning.find("FIFO"), std::string::npos) << warning;
    EXPECT_EQ(FileLines(path).size(), 2u);
    auto entries = folder.Entries();
    ASSERT_EQ(entries.size(), 2u);
    struct stat info;
    ASSERT_EQ(::lstat(folder.File(entries[1]).c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << entries[1];
}

} // namespace
