#include "engine/Engine.h"

#include "engine/FrameSteps.h"
#include "engine/core/BoundState.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {
FrameSteps& Steps() { return BoundState<FrameSteps>::Get(); }

// A screen is a root with a canvas.
bool IsScreen(const SceneObject& root) { return root.GetComponent<Canvas>() != nullptr; }
} // namespace

void Engine::SetPhysicsStep(Step step) { Steps().Physics = std::move(step); }
void Engine::SetTweenStep(Step step) { Steps().Tween = std::move(step); }
void Engine::SetRenderStep(Step step) { Steps().Render = std::move(step); }
void Engine::SetPreFrameStep(Step step) { Steps().PreFrame = std::move(step); }
void Engine::SetLateStep(Step step) { Steps().Late = std::move(step); }

void Engine::UseStandardSteps() {
    SetPhysicsStep([](float dt) { Physics::Step(dt); });
    SetTweenStep([](float dt) { Tweens::Advance(dt); });
    // The pointer is routed against the layout of the last late step: the one the player
    // saw drawn. Between that and this frame's input nothing lays out anew, and the first
    // scene is laid out as it is loaded (a scene loaded during a frame, by that frame's
    // late step), so one layout a frame is enough.
    SetPreFrameStep([](float) {
        if (Scene* scene = SceneManager::Active()) UiInput::Process(*scene);
    });
    SetLateStep([](float) {
        if (Scene* scene = SceneManager::Active()) {
            UiLayout::Apply(*scene);
            TrailRenderer::RecordAll(*scene, Time::GameTime(), Time::FrameCount(), IsScreen);
        }
    });
}

void Engine::Frame(float rawDelta) {
    const FrameSteps& steps = Steps();
    Time::BeginFrame(rawDelta);
    const float dt = Time::DeltaTime();
    Input::Poll();
    if (steps.PreFrame) steps.PreFrame(dt);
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
