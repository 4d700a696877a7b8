// FrameSteps: the steps plugged into the engine's frame (Engine.h). Held by the
// EngineContext.
#pragma once

#include "engine/Engine.h"

namespace engine {

struct FrameSteps {
    Engine::Step Physics;
    Engine::Step Tween;
    Engine::Step Render;
    Engine::Step PreFrame;
    Engine::Step Late;
};

} // namespace engine
