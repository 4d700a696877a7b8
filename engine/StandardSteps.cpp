#include "engine/StandardSteps.h"

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {
// A screen is a root with a canvas.
bool IsScreen(const SceneObject& root) { return root.GetComponent<Canvas>() != nullptr; }
} // namespace

void StandardSteps::Use() {
    Engine::SetPhysicsStep([](float dt) { Physics::Step(dt); });
    Engine::SetTweenStep([](float dt) { Tweens::Advance(dt); });
    // The pointer is routed against the layout of the last late step: the one the player
    // saw drawn. Between that and this frame's input nothing lays out anew, and the first
    // scene is laid out as it is loaded (a scene loaded during a frame, by that frame's
    // late step), so one layout a frame is enough.
    Engine::SetPreFrameStep([](float) {
        if (Scene* scene = SceneManager::Active()) UiInput::Process(*scene);
    });
    Engine::SetLateStep([](float) {
        if (Scene* scene = SceneManager::Active()) {
            UiLayout::Apply(*scene);
            TrailRenderer::RecordAll(*scene, Time::GameTime(), Time::FrameCount(), IsScreen);
        }
    });
}

} // namespace engine
