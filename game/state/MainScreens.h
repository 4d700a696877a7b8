// MainScreens: the six screens of the main scene, named after the game manager's fields
// (which it inherits), so that scripts, dumps and the builders find them by one name.
#pragma once

namespace engine {
class SceneObject;
}

struct MainScreens {
    engine::SceneObject* MainMenu = nullptr;
    engine::SceneObject* FindingOpponentMenu = nullptr;
    engine::SceneObject* TutorialMenu = nullptr;
    engine::SceneObject* InGameMenu = nullptr;
    engine::SceneObject* WinMenu = nullptr;
    engine::SceneObject* LoseMenu = nullptr;
};
