/*
 * Keeps builder functions by name and swaps the loaded scene by running one of them on a fresh
 * Scene. RequestLoad only notes a name, a later request replacing an earlier one, and
 * ApplyPendingLoad hands it to LoadNow. An unknown name leaves the loaded scene in place.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/BoundState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManagerState.h"

namespace engine {

void SceneManager::Register(const std::string& name, Builder builder) {
    BoundState<SceneManagerState>::Get().Builders[name] = std::move(builder);
}

bool SceneManager::LoadNow(const std::string& name) {
    SceneManagerState& scenes = BoundState<SceneManagerState>::Get();
    auto it = scenes.Builders.find(name);
    if (it == scenes.Builders.end()) {
        Log::Warning("no scene named \"" + name + "\"");
        return false;
    }
    scenes.Active.reset(); // the old scene goes entirely before the new one is built
    // Stored before the builder runs, so Active() already gives the new scene during building.
    scenes.Active = std::make_unique<Scene>(name);
    Scene& scene = *scenes.Active;
    scene.BeginBuilding();
    it->second(scene);
    scene.FinishBuilding();
    return true;
}

void SceneManager::RequestLoad(const std::string& name) {
    SceneManagerState& scenes = BoundState<SceneManagerState>::Get();
    scenes.PendingLoad = name;
    scenes.HasPending = true;
}

void SceneManager::ApplyPendingLoad() {
    SceneManagerState& scenes = BoundState<SceneManagerState>::Get();
    if (!scenes.HasPending) return;
    // Cleared first, so that a RequestLoad made by the builder stays pending.
    scenes.HasPending = false;
    LoadNow(scenes.PendingLoad);
}

Scene* SceneManager::Active() { return BoundState<SceneManagerState>::Get().Active.get(); }

std::string SceneManager::ActiveName() {
    Scene* scene = Active();
    return scene ? scene->Name() : std::string();
}

} // namespace engine
