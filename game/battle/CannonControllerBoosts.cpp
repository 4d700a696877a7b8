// CannonController, boost gates: a side has at most one gate; each spawn replaces it.
#include "game/battle/CannonController.h"

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/math/Euler.h"
#include "game/battle/BoostsController.h"

namespace {
const char* SideTag(bool isBot) { return isBot ? "BoostBot" : "BoostPlayer"; }
} // namespace

void CannonController::SpawnBoost() {
    RemoveExistingBoosts();
    engine::SceneObject* gate = engine::Resources::LoadTemplate("Prefabs/Boost");
    // The draws come in this order: y, z, mode, value, orientation, speed.
    const float y = engine::Random::Range(3.0f, 5.4f);
    const float z = IsBot ? engine::Random::Range(-0.9f, 0.9f) : engine::Random::Range(-3.0f, -0.9f);

    // The template is set up before the copy, so the copy's Create sees these values.
    gate->SetTag(SideTag(IsBot));
    auto& boost = *gate->GetComponent<BoostsController>();
    boost.IsBot = IsBot;
    boost.Mode = static_cast<BoostMode>(engine::Random::Range(0, 1));
    boost.Value = engine::Random::Range(2, 5);
    boost.Orientation = static_cast<SlideMode>(engine::Random::Range(0, 2));
    boost.Speed = engine::Random::Range(0.9f, 1.6f);
    boost.Tower = TowerAssociate;

    Object().OwnerScene()->Spawn(*gate, {-1.5f, y, z}, engine::Euler::ToQuat({180.0f, 90.0f, -90.0f}));
}

void CannonController::RemoveExistingBoosts() {
    engine::Scene& scene = *Object().OwnerScene();
    for (engine::SceneObject* gate : scene.FindObjectsWithTag(SideTag(IsBot))) scene.Remove(*gate);
}
