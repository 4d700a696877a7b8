// Engine: runs one frame of the game in a fixed order:
//   poll input; fixed physics steps with their trigger callbacks; Start of new
//   components; Update of every active component in creation order; routines resume;
//   tweens advance; removed objects go; a scene load asked for during the frame happens;
//   the late step (the UI laid out and trails sampled where the frame left things);
//   render.
// Render only draws: everything a drawn frame shows is settled before it, so a headless
// run keeps the same state as a drawn one.
// Engine stands above every engine folder and composes them into the frame: the folders
// know nothing of one another's place in it (engine/core has no physics, no UI and no
// renderer). UseStandardSteps plugs the physics, the tweens, the UI and the trails into
// the frame's steps; the backend plugs in its renderer (Platform.h), the one step the
// engine cannot provide; a test that drives a part of the frame by hand leaves the other
// steps out. The steps live in the EngineContext; its Reset removes them.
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

    // The steps every target runs: fixed physics steps, tweens, before the updates the
    // pointer routed to the widgets, and after the frame the UI layout (once a frame:
    // the pointer of the next frame is routed against it, as drawn) and the trails'
    // samples.
    static void UseStandardSteps();

    // One frame of `rawDelta` seconds (capped at Time::MaxDeltaTime).
    static void Frame(float rawDelta);
};

} // namespace engine
