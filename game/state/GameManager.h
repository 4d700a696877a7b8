// GameManager: the one screen manager of the main scene. Every frame it shows the screen
// that belongs to the phase; a tap released on the tutorial screen starts the countdown
// into the battle, whose end sets IN_GAME and sends the game-started report. At start it
// asks for the reminder notifications.
#pragma once

#include "game/state/SoleComponent.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class SceneObject;
class Text;
} // namespace engine

class GameManager : public SoleComponent<GameManager> {
public:
    engine::SceneObject* MainMenu = nullptr;
    engine::SceneObject* FindingOpponentMenu = nullptr;
    engine::SceneObject* TutorialMenu = nullptr;
    engine::SceneObject* InGameMenu = nullptr;
    engine::SceneObject* WinMenu = nullptr;
    engine::SceneObject* LoseMenu = nullptr;
    engine::SceneObject* CounterStart = nullptr;
    engine::Text* CounterStartText = nullptr;
    std::vector<engine::SceneObject*> CanvasList;

    void Create() override;
    void Start() override;
    void Update() override;

    void DisplayCanvas(engine::SceneObject* canvasActive);
    engine::Routine StartLevel();
    void InitializeNotifications();
};
