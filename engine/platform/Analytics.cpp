// Analytics: keeping reports in memory and appending them to the log file.
#include "engine/platform/Analytics.h"

#include "engine/platform/AppendFile.h"

#include <memory>

namespace engine {

namespace {

std::vector<nlohmann::json> reports;
std::unique_ptr<AppendFile> file;
std::function<double()> gameClock;

void Report(nlohmann::json report) {
    report["time"] = gameClock ? gameClock() : 0.0;
    reports.push_back(report);
    if (file) file->Append(report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

} // namespace

void Analytics::GameStarted() { Report({{"event", "game_started"}}); }

void Analytics::GameFinished(bool won, int score) {
    Report({{"event", "game_finished"}, {"result", won ? "won" : "lost"}, {"score", score}});
}

const std::vector<nlohmann::json>& Analytics::Reports() { return reports; }

void Analytics::UseFile(const std::string& path) {
    file = path.empty() ? nullptr : std::make_unique<AppendFile>(path, "analytics");
}

void Analytics::UseClock(std::function<double()> clock) { gameClock = std::move(clock); }

void Analytics::Reset() {
    reports.clear();
    file = nullptr;
    gameClock = nullptr;
}

} // namespace engine
