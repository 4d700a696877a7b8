// Engine: runs one frame of the game in a fixed order:
//   poll input; fixed physics steps with their trigger callbacks; Start of new
//   components; Update of every active component in creation order; routines resume;
//   tweens advance; removed objects go; a scene load asked for during the frame happens;
//   render.
// The physics, tween and render steps are modules of their own, plugged in as hooks so
// that the core stays free of them. The steps live in the EngineContext; its Reset
// removes them (tests that drive the frame by hand).
#pragma once

#include <functional>

namespace engine {

class Engine {
public:
    using Step = std::function<void(float deltaTime)>;

    static void SetPhysicsStep(Step step);
    static void SetTweenStep(Step step);
    static void SetRenderStep(Step step);
    // Runs once after input is polled, before physics (backends' per-frame work).
    static void SetPreFrameStep(Step step);

    // The steps every target runs: fixed physics steps, tweens, and before the updates
    // the UI layout and the pointer routed to the widgets.
    static void UseStandardSteps();

    // One frame of `rawDelta` seconds (capped at Time::MaxDeltaTime).
    static void Frame(float rawDelta);
};

} // namespace engine
