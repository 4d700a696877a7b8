// ScenarioSupport: runs the real sinkshot binary with a script and collects its output.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace scenario {

// One frame of the headless default time step, in seconds.
constexpr double Frame = 1.0 / 60.0;

// Quick battles: the fastest reload and the heaviest balls on both sides (the opponent
// is drawn within one level). The refused press on the top-level item recomputes both
// records, as any press of an item does.
inline const std::string QuickBattle = "set PlayerUpgradeItem1 int 10\n"
                                       "set PlayerUpgradeItem3 int 10\n"
                                       "tap BallWeightItem\n";

// From the main menu through the opponent search and the tutorial's tap, into the
// countdown.
inline const std::string ToTheCountdown = "tap PlayButton\n"
                                          "until TUTORIAL 10\n"
                                          "frames 1\n"
                                          "press 540 960\n"
                                          "release\n";

// The first dump at or after `from` that satisfies `test`.
template <typename Test>
std::optional<size_t> First(const std::vector<nlohmann::json>& dumps, size_t from, Test test) {
    for (size_t i = from; i < dumps.size(); ++i)
        if (test(dumps[i])) return i;
    return std::nullopt;
}

// A dump's game time in seconds.
inline double TimeOf(const nlohmann::json& dump) { return dump["time"].get<double>(); }

struct RunResult {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
    // Every line of standard output that parses as JSON (one per dump).
    std::vector<nlohmann::json> Dumps() const;
};

// The command that runs the game instead of the native binary (the environment's
// SINKSHOT_RUNNER, set by the wasm tests), or empty. A test of what cannot exist there
// (a window, a screenshot) skips when it is set, and says why.
std::string OtherRunner();

// Runs `sinkshot --headless ARGS`, feeding `script` on standard input when it is not
// empty (the arguments then include "--script -").
RunResult RunGame(const std::vector<std::string>& args, const std::string& script = "");
// The same, always with the native binary (a run to compare the other runner's with).
RunResult RunNativeGame(const std::vector<std::string>& args, const std::string& script = "");
// Several runs with one script, `atOnce` of them at a time; results in the order given.
std::vector<RunResult> RunGames(const std::vector<std::vector<std::string>>& runs, const std::string& script = "",
                                size_t atOnce = 4);

// A fresh empty folder of that name in the process's temporary folder (emptied first if
// a test asked for it before), removed when the process exits.
std::string FreshFolder(const std::string& name);
std::string ReadFileText(const std::string& path);
void WriteFileText(const std::string& path, const std::string& text);
std::vector<std::string> ListFolder(const std::string& path);

} // namespace scenario
