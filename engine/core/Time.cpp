/*
 * Advances the shared frame clock and reads it back.
 */
#include "engine/core/Time.h"

#include "engine/EngineContext.h"

#include <algorithm>

namespace engine {

float Time::DeltaTime() { return EngineContext::Get().Time.DeltaTime; }
double Time::GameTime() { return EngineContext::Get().Time.GameTime; }
int64_t Time::FrameCount() { return EngineContext::Get().Time.FrameCount; }

void Time::BeginFrame(float rawDelta) {
    TimeState& time = EngineContext::Get().Time;
    // A raw 0.5 becomes 0.1 and a negative value becomes 0, so game time never runs backwards.
    time.DeltaTime = std::clamp(rawDelta, 0.0f, MaxDeltaTime);
    time.GameTime += time.DeltaTime;
    ++time.FrameCount;
}

} // namespace engine
