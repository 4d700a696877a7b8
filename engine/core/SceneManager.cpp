#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, SceneManager::Builder>& Builders() {
    static std::map<std::string, SceneManager::Builder> builders;
    return builders;
}
std::unique_ptr<Scene>& ActiveScene() {
    static std::unique_ptr<Scene> scene;
    return scene;
}
std::string pendingLoad;
bool hasPending = false;
} // namespace

void SceneManager::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool SceneManager::LoadNow(const std::string& name) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        Log::Warning("no scene named \"" + name + "\"");
        return false;
    }
    ActiveScene().reset(); // the old scene goes entirely before the new one is built
    ActiveScene() = std::make_unique<Scene>(name);
    Scene& scene = *ActiveScene();
    Scene::SetCurrent(&scene);
    scene.BeginBuilding();
    it->second(scene);
    scene.FinishBuilding();
    return true;
}

void SceneManager::RequestLoad(const std::string& name) {
    pendingLoad = name;
    hasPending = true;
}

bool SceneManager::HasPendingLoad() { return hasPending; }

void SceneManager::ApplyPendingLoad() {
    if (!hasPending) return;
    hasPending = false;
    LoadNow(pendingLoad);
}

Scene* SceneManager::Active() { return ActiveScene().get(); }
std::string SceneManager::ActiveName() { return ActiveScene() ? ActiveScene()->Name() : std::string(); }

void SceneManager::UnloadAll() {
    ActiveScene().reset();
    Scene::SetCurrent(nullptr);
    hasPending = false;
}

} // namespace engine
