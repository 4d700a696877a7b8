// HeadlessRunner: the headless platform: runs the game with no window at a fixed time
// step: --frames, then the script's commands, then --dump (--dump-every: after every
// frame too). Exit codes: 0 done, 2 a
// command that cannot act (a bad script line never gets here: nothing of it runs), 3 an
// `until` that timed out.
#pragma once

#include "app/common/Options.h"
#include "app/common/Script.h"
#include "engine/backend/Platform.h"
#include "engine/math/MathTypes.h"

#include <string>

namespace sinkshot {

class HeadlessRunner : public engine::backend::Platform {
public:
    HeadlessRunner(const Options& options, Script script);

    // Every frame of the run calls `frame` with the fixed step (--dt).
    int Run(const engine::backend::FrameCallback& frame) override;

private:
    struct Step; // runs one command (a visitor over the command types)

    void RunFrames(int64_t count);
    int RunBlock(size_t begin, size_t end);
    engine::Vec2 ToReference(engine::Vec2 headlessPixels) const;
    int Fail(int line, const std::string& reason, int code) const;

    Options options;
    Script script;
    const engine::backend::FrameCallback* frame = nullptr; // during Run
    engine::Vec2 pointer{0.0f}; // headless screen pixels
    bool pressed = false;
};

} // namespace sinkshot
