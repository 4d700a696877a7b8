/*
 * Caps each frame's raw duration and adds it to the running game time, which can therefore lag
 * behind the real clock.
 */
#include "engine/core/Time.h"

#include "engine/core/BoundState.h"
#include "engine/core/TimeState.h"

#include <algorithm>

namespace engine {

float Time::DeltaTime() { return BoundState<TimeState>::Get().DeltaTime; }
double Time::GameTime() { return BoundState<TimeState>::Get().GameTime; }
int64_t Time::FrameCount() { return BoundState<TimeState>::Get().FrameCount; }

void Time::BeginFrame(float rawDelta) {
    TimeState& time = BoundState<TimeState>::Get();
    // 0.25 counts as 0.1, and a negative delta as 0.
    time.DeltaTime = std::clamp(rawDelta, 0.0f, MaxDeltaTime);
    time.GameTime += time.DeltaTime;
    ++time.FrameCount;
}

} // namespace engine
