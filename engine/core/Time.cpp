#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float rawDelta) {
    deltaTime = std::clamp(rawDelta, 0.0f, MaxDeltaTime);
    gameTime += deltaTime;
    ++frameCount;
}

void Time::Reset() {
    deltaTime = 0.0f;
    gameTime = 0.0;
    frameCount = 0;
}

} // namespace engine
