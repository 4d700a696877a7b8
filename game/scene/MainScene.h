// MainScene: builds the one scene of the game in code: the six screens (named after the
// game manager's fields), the countdown, the battle field and the game manager wired to
// them. Registered under the name "Main"; every return to the main menu rebuilds it.
#pragma once

#include "game/state/MainScreens.h"

#include <string>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine


namespace MainScene {

inline const std::string Name = "Main";

// Registers the scene builder and the templates loaded by path.
void Register();
void Build(engine::Scene& scene);

} // namespace MainScene

// Parts of the scene built in their own files.
void BuildBattleField(engine::Scene& scene, const MainScreens& screens);
void RegisterBattleTemplates();
void BuildMenuScreens(engine::Scene& scene, const MainScreens& screens);
// After the field and the menus: the battle screen's HUD reads both.
void BuildBattleHud(engine::Scene& scene, const MainScreens& screens);
