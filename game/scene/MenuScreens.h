// MenuScreens: one builder per menu screen, each filling the screen root that the main
// scene made (named after the game manager's field) and adding the screen's component.
#pragma once

namespace engine {
class SceneObject;
}

namespace MenuScreens {

void BuildMainMenu(engine::SceneObject& screen);
void BuildFindingOpponentMenu(engine::SceneObject& screen);
void BuildTutorialMenu(engine::SceneObject& screen);
void BuildWinMenu(engine::SceneObject& screen);
void BuildLoseMenu(engine::SceneObject& screen);

} // namespace MenuScreens
