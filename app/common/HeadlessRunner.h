// HeadlessRunner: runs the game with no window at a fixed time step: --frames, then the
// script's commands, then --dump. Exit codes: 0 done, 2 a command that cannot act (a
// bad script line never gets here: nothing of it runs), 3 an `until` that timed out.
#pragma once

#include "app/common/Options.h"
#include "app/common/Script.h"
#include "engine/math/MathTypes.h"

#include <functional>
#include <string>

namespace sinkshot {

class HeadlessRunner {
public:
    explicit HeadlessRunner(const Options& options);

    // Runs before every frame (the autoplayer's input).
    std::function<void()> BeforeFrame;

    void RunFrames(int64_t count);
    // Runs the script's commands; returns the exit code.
    int Run(const Script& script);
    // Prints the state as one line of JSON.
    void PrintDump() const;

private:
    struct Step; // runs one command (a visitor over the command types)

    int RunBlock(const Script& script, size_t begin, size_t end);
    engine::Vec2 ToReference(engine::Vec2 headlessPixels) const;
    int Fail(int line, const std::string& reason, int code) const;

    Options options;
    engine::Vec2 pointer{0.0f}; // headless screen pixels
    bool pressed = false;
};

} // namespace sinkshot
