// Time: the frame's duration and the game time, advanced once per frame by the engine.
// The duration is capped at MaxDeltaTime so that a window or tab that comes back after
// a pause does not skip through timers and physics in one frame. The values live in the
// EngineContext.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float MaxDeltaTime = 0.1f;

    static float DeltaTime();
    static double GameTime();
    static int64_t FrameCount();

    // Engine side: start a frame of `rawDelta` seconds (capped).
    static void BeginFrame(float rawDelta);
};

} // namespace engine
