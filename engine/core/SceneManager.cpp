/*
 * Keeps a table of scene builders by name and swaps the one active scene, all in state held by the
 * EngineContext. A requested load only records a name; the later apply step runs the same path as
 * an immediate load, and an unknown name leaves the current scene in place.
 */
#include "engine/core/SceneManager.h"

#include "engine/EngineContext.h"
#include "engine/core/Log.h"

namespace engine {

void SceneManager::Register(const std::string& name, Builder builder) {
    EngineContext::Get().Scenes.Builders[name] = std::move(builder);
}

bool SceneManager::LoadNow(const std::string& name) {
    SceneManagerState& scenes = EngineContext::Get().Scenes;
    auto it = scenes.Builders.find(name);
    if (it == scenes.Builders.end()) {
        Log::Warning("no scene named \"" + name + "\"");
        return false;
    }
    scenes.Active.reset(); // the old scene goes entirely before the new one is built
    scenes.Active = std::make_unique<Scene>(name);
    // Active already points to the new scene here, so a builder that asks for the active scene
    // gets the one being built.
    Scene& scene = *scenes.Active;
    scene.BeginBuilding();
    it->second(scene);
    scene.FinishBuilding();
    return true;
}

void SceneManager::RequestLoad(const std::string& name) {
    SceneManagerState& scenes = EngineContext::Get().Scenes;
    // A second request before the load is applied replaces the first.
    scenes.PendingLoad = name;
    scenes.HasPending = true;
}

void SceneManager::ApplyPendingLoad() {
    SceneManagerState& scenes = EngineContext::Get().Scenes;
    if (!scenes.HasPending) return;
    // Cleared before the load, so a request made while the builder runs stays pending for the next
    // call.
    scenes.HasPending = false;
    LoadNow(scenes.PendingLoad);
}

Scene* SceneManager::Active() { return EngineContext::Get().Scenes.Active.get(); }

std::string SceneManager::ActiveName() {
    Scene* scene = Active();
    return scene ? scene->Name() : std::string();
}

} // namespace engine
