// FrameSteps: the steps plugged into the engine's frame (Engine.h). Private to the top of
// the engine; held and bound by the EngineContext.
#pragma once

#include <functional>

namespace engine {

struct FrameSteps {
    using Step = std::function<void(float deltaTime)>; // Engine::Step
    Step Physics;
    Step Tween;
    Step Render;
    Step PreFrame;
    Step Late;
};

} // namespace engine
