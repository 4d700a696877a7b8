// Analytics: keeping the last reports in memory and appending each to the log file.
#include "engine/platform/Analytics.h"

#include "engine/core/BoundState.h"
#include "engine/platform/AnalyticsState.h"
#include "engine/platform/AppendFile.h"

#include <memory>

namespace engine {

namespace {

AnalyticsState& S() { return BoundState<AnalyticsState>::Get(); }

void Report(nlohmann::json report) {
    AnalyticsState& s = S();
    // Calling an empty std::function would throw, so it is tested first.
    report["time"] = s.GameClock ? s.GameClock() : 0.0;
    // Dropping the oldest before adding caps the deque: 100 held become 99, then 100 again.
    if (s.Reports.size() == Analytics::MaxKeptReports) s.Reports.pop_front();
    s.Reports.push_back(report);
    ++s.Count;
    // Indent -1 keeps the JSON on one line; the replace handler substitutes invalid UTF-8, on
    // which dump would otherwise throw.
    if (s.File) s.File->Append(report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

} // namespace

void Analytics::GameStarted() { Report({{"event", "game_started"}}); }

void Analytics::GameFinished(bool won, int score) {
    Report({{"event", "game_finished"}, {"result", won ? "won" : "lost"}, {"score", score}});
}

// The reference is to the live deque, so later reports change it.
const std::deque<nlohmann::json>& Analytics::Reports() { return S().Reports; }

size_t Analytics::Count() { return S().Count; }

void Analytics::UseFile(const std::string& path) {
    // A new AppendFile starts unprepared, so even the same path is inspected again before its next
    // append.
    S().File = path.empty() ? nullptr : std::make_unique<AppendFile>(path, "analytics");
}

void Analytics::UseClock(std::function<double()> clock) { S().GameClock = std::move(clock); }

} // namespace engine
