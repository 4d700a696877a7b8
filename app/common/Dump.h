// Dump: the game's state as one line of JSON, for scripts, tests and bug reports. The
// top-level keys are fixed: phase, frame, time, prefs, screens, records, towers, cannons,
// texts (text widgets and input fields), notifications, analytics, sounds, vibrations, tags.
// A float that is NaN or infinite, anywhere in it, is written as the text "NaN",
// "Infinity" or "-Infinity" (JSON numbers cannot hold them).
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace sinkshot {

nlohmann::json DumpJson();
std::string DumpState();
// DumpState() as a line of standard output, flushed.
void PrintDump();

} // namespace sinkshot
