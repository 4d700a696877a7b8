// Analytics: the publisher's game reports (a game started, a game finished with its
// result and score).
//
// Each report is a JSON object with "event" and "time" (game seconds from the clock
// hook; 0 until one is set):
//   {"event": "game_started", "time": 12.5}
//   {"event": "game_finished", "result": "won" | "lost", "score": 1, "time": 80.1}
// The last MaxKeptReports reports are kept in memory in order (for dumps and tests), so
// a long session's memory stays flat; Count() says how many there were in all. After
// UseFile(), every report is also appended to that file, one JSON line each
// ("analytics.jsonl" in the desktop's data folder), through AppendFile: each line whole
// or not at all, a torn last line left by an earlier run cut off before the first
// report, and an unusable name (a FIFO...) moved aside. The file is opened, appended to
// and closed for every report, so a crash loses nothing already reported. A failing
// write never stops the game: it warns once on stderr (again only after a write has
// succeeded) and the report stays in memory.
// The reports, the file and the clock live in the EngineContext; its Reset forgets them.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Analytics {
public:
    // The reports kept in memory: the last ones, oldest first.
    static constexpr size_t MaxKeptReports = 100;

    static void GameStarted();
    static void GameFinished(bool won, int score);

    // The last (up to MaxKeptReports) reports, in order.
    static const std::deque<nlohmann::json>& Reports();
    // How many reports there were in all, kept or not.
    static size_t Count();

    // Also append each report to `path` ("" stops that).
    static void UseFile(const std::string& path);
    // Where "time" comes from; an empty function means 0.
    static void UseClock(std::function<double()> clock);
};

} // namespace engine
