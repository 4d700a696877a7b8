// TimeState: the frame's duration, the game time and the frame count (Time.h). Private to
// its folder; held and bound by the EngineContext.
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
    float DeltaTime = 0.0f;
    double GameTime = 0.0;
    int64_t FrameCount = 0;
};

} // namespace engine
