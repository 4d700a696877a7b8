// SceneManagerState: the scene builders by name, the one loaded scene and a load asked
// for during the frame (SceneManager.h). Private to its folder; held and bound by the
// EngineContext.
#pragma once

#include "engine/core/SceneManager.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

struct SceneManagerState {
    std::map<std::string, SceneManager::Builder> Builders;
    std::unique_ptr<Scene> Active;
    std::string PendingLoad;
    bool HasPending = false;
};

} // namespace engine
