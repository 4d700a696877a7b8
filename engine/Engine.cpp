#include "engine/Engine.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {
Engine::Step physicsStep;
Engine::Step tweenStep;
Engine::Step renderStep;
Engine::Step preFrameStep;
} // namespace

void Engine::SetPhysicsStep(Step step) { physicsStep = std::move(step); }
void Engine::SetTweenStep(Step step) { tweenStep = std::move(step); }
void Engine::SetRenderStep(Step step) { renderStep = std::move(step); }
void Engine::SetPreFrameStep(Step step) { preFrameStep = std::move(step); }

void Engine::UseStandardSteps() {
    SetPhysicsStep([](float dt) { Physics::Step(dt); });
    SetTweenStep([](float dt) { Tweens::Advance(dt); });
    SetPreFrameStep([](float) {
        if (Scene* scene = SceneManager::Active()) {
            UiLayout::Apply(*scene);
            UiInput::Process(*scene);
        }
    });
}

void Engine::ClearSteps() {
    physicsStep = nullptr;
    tweenStep = nullptr;
    preFrameStep = nullptr;
    renderStep = nullptr;
}

void Engine::Frame(float rawDelta) {
    Time::BeginFrame(rawDelta);
    const float dt = Time::DeltaTime();
    Input::Poll();
    if (preFrameStep) preFrameStep(dt);
    if (Scene* scene = SceneManager::Active()) {
        if (physicsStep) physicsStep(dt);
        scene->RunStarts();
        scene->RunUpdates();
        scene->ResumeRoutines(Time::FrameCount(), dt);
        if (tweenStep) tweenStep(dt);
        scene->CollectRemoved();
    }
    SceneManager::ApplyPendingLoad();
    if (renderStep) renderStep(dt);
}

} // namespace engine
