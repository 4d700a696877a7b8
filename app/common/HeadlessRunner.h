// HeadlessRunner: runs the game with no window at a fixed time step: --frames, then the
// script's commands, then --dump. Exit codes: 0 done, 2 a bad script line (nothing of
// it ran), 3 an `until` that timed out.
#pragma once

#include "app/common/Options.h"
#include "app/common/Script.h"
#include "engine/math/MathTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace sinkshot {

class HeadlessRunner {
public:
    explicit HeadlessRunner(const Options& options);

    // Runs before every frame (the autoplayer's input).
    std::function<void()> BeforeFrame;

    void RunFrames(long long count);
    // Runs the commands; returns the exit code.
    int Run(const std::vector<ScriptCommand>& commands);

private:
    int Execute(const ScriptCommand& command);
    engine::Vec2 ToReference(engine::Vec2 headlessPixels) const;
    int Fail(int line, const std::string& reason, int code);

    Options options;
    engine::Vec2 pointer{0.0f}; // headless screen pixels
    bool pressed = false;
};

} // namespace sinkshot
