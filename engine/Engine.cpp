/*
 * Stores the plugged-in steps in the bound FrameSteps and runs them around the active scene's own
 * work. A step left empty is skipped.
 */
#include "engine/Engine.h"

#include "engine/FrameSteps.h"
#include "engine/core/BoundState.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
FrameSteps& Steps() { return BoundState<FrameSteps>::Get(); }
} // namespace

void Engine::SetPhysicsStep(Step step) { Steps().Physics = std::move(step); }
void Engine::SetTweenStep(Step step) { Steps().Tween = std::move(step); }
void Engine::SetRenderStep(Step step) { Steps().Render = std::move(step); }
void Engine::SetPreFrameStep(Step step) { Steps().PreFrame = std::move(step); }
void Engine::SetLateStep(Step step) { Steps().Late = std::move(step); }

void Engine::Frame(float rawDelta) {
    const FrameSteps& steps = Steps();
    Time::BeginFrame(rawDelta);
    // Read after BeginFrame, so the steps get the delta that Time holds for this frame, not
    // `rawDelta`.
    const float dt = Time::DeltaTime();
    Input::Poll();
    if (steps.PreFrame) steps.PreFrame(dt);
    // Without an active scene the physics and the tweens stand still, but the late and render
    // steps still run.
    if (Scene* scene = SceneManager::Active()) {
        if (steps.Physics) steps.Physics(dt);
        scene->RunStarts();
        scene->RunUpdates();
        scene->ResumeRoutines(Time::FrameCount(), dt);
        if (steps.Tween) steps.Tween(dt);
        scene->CollectRemoved();
    }
    SceneManager::ApplyPendingLoad();
    if (steps.Late) steps.Late(dt);
    if (steps.Render) steps.Render(dt);
}

} // namespace engine
