// SceneManager: scenes are built by code and registered by name, and one scene is loaded
// at a time: Active() is the current scene of the whole engine (physics, rendering, the
// frame and the game all use it). A load asked for during a frame happens at the end of
// that frame: every object of the old scene goes (with its components, whose destructors
// clear their static Instance pointers) and the builder runs again. Static game state
// survives. The builders and the loaded scene live in the EngineContext.
#pragma once

#include "engine/core/Scene.h"

#include <functional>
#include <string>

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(const std::string& name, Builder builder);
    // Loads at once (start-up, tests). Returns false for an unknown name.
    static bool LoadNow(const std::string& name);
    // Loads at the end of the current frame.
    static void RequestLoad(const std::string& name);
    static void ApplyPendingLoad();

    // The loaded scene, or null.
    static Scene* Active();
    static std::string ActiveName();
};

} // namespace engine
