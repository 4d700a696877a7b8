// Options: the sinkshot command line.
//   sinkshot [--headless] [--seed N] [--data-dir DIR] [--dt SECONDS] [--screen WxH]
//            [--script FILE|-] [--autoplay] [--aim-error PX] [--battle] [--frames N] [--dump]
//            [--reduced-motion] [--sound-log FILE] [--record FILE] [--dump-every]
//   sinkshot --headless --replay FILE [--dump] [--dump-every] [--sound-log FILE]
//   sinkshot --notifications [--data-dir DIR]     lists the pending reminders
// --record FILE keeps the run (desktop or headless) as a replay; --replay plays one back
// headless (docs/replay-format.md); --dump-every dumps after every frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sinkshot {

struct Options {
    // --dt's range: the engine caps a frame at 0.1 s, so a longer one would not be
    // honoured, and a frame of 0.0001 s or less makes a second of game time cost more
    // than ten thousand frames.
    static constexpr float MinDt = 0.0001f;
    static constexpr float MaxDt = 0.1f;

    bool Headless = false;
    bool ListNotifications = false;
    bool Help = false;
    std::optional<uint64_t> Seed;
    std::string DataDir;        // empty: the player's data folder (desktop), memory (headless)
    float Dt = 1.0f / 60.0f;
    int ScreenWidth = 1080;
    int ScreenHeight = 1920;
    std::string ScriptPath;     // "-" reads standard input
    bool Autoplay = false;
    float AimError = 0.0f;      // the autoplayer's release point off by up to this, per axis (screen pixels)
    bool ReducedMotion = false; // no camera shake, breathing or pulses
    bool Battle = false;
    int64_t Frames = 0;
    bool Dump = false;
    std::string SoundLogPath;   // headless: every sound played, with its frame (SoundLog.h)
    bool DumpEvery = false;     // headless: a dump after every frame
    std::string RecordPath;     // the run kept as a replay
    std::string ReplayPath;     // headless: the run is this replay's
    // The reminders' calendar at the first frame (Unix seconds) for runs whose calendar
    // follows game time: headless ones. 2026-01-01 00:00 UTC unless a replay says.
    int64_t CalendarStart = 1767225600;
};

// --aim-error's value (screen pixels, 0 to 1000), also a browser harness's "aimError".
bool ParseAimError(const std::string& text, float& px);
// Parses argv; on a bad option returns nullopt and sets `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* UsageText();

} // namespace sinkshot
