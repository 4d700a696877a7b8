// MenuScreens: one builder per menu screen, each filling the screen root that the main
// scene made (named after the game manager's field) and adding the screen's component.
#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace MenuScreens {

void BuildMainMenu(engine::SceneObject& screen);
void BuildFindingOpponentMenu(engine::SceneObject& screen);
void BuildTutorialMenu(engine::SceneObject& screen);
void BuildWinMenu(engine::SceneObject& screen);
void BuildLoseMenu(engine::SceneObject& screen);
// The once-a-run banner that the device refuses to save, a screen of its own whose
// SaveWarning component goes on `owner`.
void BuildSaveWarning(engine::Scene& scene, engine::SceneObject& owner);

} // namespace MenuScreens
