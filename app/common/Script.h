// Script: the headless run's commands, one a line ('#' starts a comment):
//   frames N | wait S | press X Y | move DX DY | release | tap NAME | type [TEXT]
//   until PHASE [TIMEOUT_S] | set KEY int|float|text VALUE | dump | screenshot FILE.png
//   repeat N ... end
// The whole script is parsed before anything runs, so a line that does not parse stops
// the run before any frame and touches nothing stored.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sinkshot {

struct ScriptCommand {
    enum class Kind { Frames, Wait, Press, Move, Release, Tap, Type, Until, Set, Dump, Screenshot, Repeat };
    Kind kind = Kind::Frames;
    int Line = 0;
    long long Count = 0;         // frames, repeat count
    double Seconds = 0.0;        // wait, until's timeout
    float X = 0.0f, Y = 0.0f;    // press position, move delta
    std::string Name;            // tap NAME, until PHASE, set KEY, screenshot FILE
    std::string ValueType;       // set: int, float or text
    std::string Value;           // set VALUE, type TEXT
    std::vector<ScriptCommand> Body; // repeat's block
};

struct ScriptError {
    int Line = 0;
    std::string Reason;
};

// Parses the script text; on the first bad line returns nullopt and fills `error`.
std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, ScriptError& error);

} // namespace sinkshot
