// Engine: runs one frame of the game in a fixed order:
//   poll input; fixed physics steps with their trigger callbacks; Start of new
//   components; Update of every active component in creation order; routines resume;
//   tweens advance; removed objects go; a scene load asked for during the frame happens;
//   the late step (the UI laid out and trails sampled where the frame left things);
//   render.
// Render only draws: everything a drawn frame shows is settled before it, so a headless
// run keeps the same state as a drawn one.
// The frame itself knows only the core and the input: the physics, the tweens, the UI,
// the trails and the renderer are plugged in as steps, so that no folder depends on
// another's place in the frame. StandardSteps (beside this file) plugs in all but the
// renderer, which the backend plugs in (Platform.h); a test that drives a part of the
// frame by hand plugs in what it needs. The steps live in the EngineContext; its Reset
// removes them.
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
    // Runs once at the end of the frame's work, before render.
    static void SetLateStep(Step step);

    // One frame of `rawDelta` seconds (capped at Time::MaxDeltaTime).
    static void Frame(float rawDelta);
};

} // namespace engine
