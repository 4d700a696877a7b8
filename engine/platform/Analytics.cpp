// Analytics: keeping reports in memory and appending them to the log file.
#include "engine/platform/Analytics.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

std::vector<nlohmann::json> reports;
std::string filePath;
std::function<double()> gameClock;
bool fileFailing = false;

// One write() of the whole line with O_APPEND, so lines from two processes never mix.
bool AppendLine(const std::string& line, std::string& error) {
    int fd = ::open(filePath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const char* data = line.data();
    size_t left = line.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

void Report(nlohmann::json report) {
    report["time"] = gameClock ? gameClock() : 0.0;
    reports.push_back(report);
    if (filePath.empty()) return;
    std::string error;
    std::string line = report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (AppendLine(line, error)) {
        fileFailing = false;
        return;
    }
    if (!fileFailing) {
        Log::Warning("could not append to the analytics file '" + filePath + "' (" + error + "); reports stay in memory");
    }
    fileFailing = true;
}

} // namespace

void Analytics::GameStarted() { Report({{"event", "game_started"}}); }

void Analytics::GameFinished(bool won, int score) {
    Report({{"event", "game_finished"}, {"result", won ? "won" : "lost"}, {"score", score}});
}

const std::vector<nlohmann::json>& Analytics::Reports() { return reports; }

void Analytics::UseFile(const std::string& path) {
    filePath = path;
    fileFailing = false;
}

void Analytics::UseClock(std::function<double()> clock) { gameClock = std::move(clock); }

void Analytics::Reset() {
    reports.clear();
    filePath.clear();
    gameClock = nullptr;
    fileFailing = false;
}

} // namespace engine
