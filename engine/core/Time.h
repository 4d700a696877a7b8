// Time: the frame's duration and the game time, advanced once per frame by the engine.
// The duration is capped at MaxDeltaTime so that a window or tab that comes back after
// a pause does not skip through timers and physics in one frame.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float MaxDeltaTime = 0.1f;

    static float DeltaTime() { return deltaTime; }
    static double GameTime() { return gameTime; }
    static int64_t FrameCount() { return frameCount; }

    // Engine side: start a frame of `rawDelta` seconds (capped), or reset to zero.
    static void BeginFrame(float rawDelta);
    static void Reset();

private:
    static inline float deltaTime = 0.0f;
    static inline double gameTime = 0.0;
    static inline int64_t frameCount = 0;
};

} // namespace engine
