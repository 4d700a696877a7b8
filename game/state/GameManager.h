// GameManager: the one screen manager of the main scene. Every frame it shows the screen
// that belongs to the phase; a tap released on the tutorial screen starts the countdown
// into the battle, whose end sets IN_GAME and sends the game-started report. At start it
// asks for the reminder notifications.
#pragma once

#include "engine/core/Routine.h"
#include "game/state/MainScreens.h"
#include "game/state/SoleComponent.h"

#include <vector>

namespace engine {
class SceneObject;
class Text;
} // namespace engine

// The six screens are its fields MainMenu ... LoseMenu, from MainScreens.
class GameManager : public SoleComponent<GameManager>, public MainScreens {
public:
    engine::SceneObject* CounterStart = nullptr;
    engine::Text* CounterStartText = nullptr;
    std::vector<engine::SceneObject*> CanvasList;

    void Start() override;
    void Update() override;

    void DisplayCanvas(engine::SceneObject* canvasActive);
    engine::Routine StartLevel();
    void InitializeNotifications();
};
