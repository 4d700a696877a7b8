// ScriptParser: turns a headless script's lines into a Script, one line at a time, so a
// script is read without holding its whole text. Every line is checked before anything
// runs: the first bad line stops the parse with its number and the reason, and a run
// then touches nothing stored.
//
// What a script may cost is bounded: at most MaxCommands commands and MaxTypedBytes of
// text typed into fields, with each repeat's block counted once per round (and at least
// once), and repeat blocks at most MaxDepth deep; ScriptFile bounds the text to MaxBytes. A wait or timeout is turned into frames at the
// run's --dt and refused when that number does not fit in a frame count.
#pragma once

#include "app/common/Script.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sinkshot {

struct ScriptError {
    int Line = 0; // 0: the script as a whole (its size, its file)
    std::string Reason;
};

class ScriptParser {
public:
    static constexpr size_t MaxBytes = 16u << 20;
    static constexpr int64_t MaxCommands = 1'000'000;
    static constexpr size_t MaxDepth = 100;
    static constexpr int64_t MaxTypedBytes = int64_t{16} << 20;

    explicit ScriptParser(float dt);

    // Adds the next line (without its newline); false once a line was refused.
    bool AddLine(std::string_view line);
    // Ends the script; false if it is refused (an open repeat, an earlier bad line).
    bool Finish();

    const ScriptError& Error() const { return error; }
    Script TakeScript() { return std::move(script); }

private:
    struct OpenRepeat {
        size_t Index = 0;     // of the Repeat command
        int64_t BlockCost = 0; // commands of its block so far, repeats counted out
        int64_t BlockTyped = 0; // bytes its block types so far, likewise
    };

    bool Refuse(int line, std::string reason);
    bool CloseRepeat();
    bool Count(int64_t cost);
    bool CountTyped(int64_t bytes);

    float dt;
    Script script;
    ScriptError error;
    bool failed = false;
    int lineNumber = 0;
    int64_t topCost = 0;
    int64_t topTyped = 0;
    std::vector<OpenRepeat> open;
};

// The whole text at once (tests, fuzzing): lines split at '\n'.
std::optional<Script> ParseScript(std::string_view text, float dt, ScriptError& error);

} // namespace sinkshot
