/*
 * Drives the screens by polling the global phase each frame, so other code changes screen just by
 * writing DataState::GameState. The tutorial tap is the one input handled here: it starts
 * StartLevel, which counts down using the label's own text as its counter. Start has to run first,
 * because it fills the screen list and looks up that label.
 */
#include "game/state/GameManager.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Text.h"
#include "game/services/notification/NotificationService.h"
#include "game/state/DataState.h"

#include <charconv>
#include <string>

void GameManager::Start() {
    CanvasList = {MainMenu, FindingOpponentMenu, TutorialMenu, InGameMenu, WinMenu, LoseMenu};
    InitializeNotifications();
    if (CounterStart)
        if (engine::SceneObject* label = CounterStart->Find("Text")) CounterStartText = label->GetComponent<engine::Text>();
}

void GameManager::Update() {
    // Moving the phase on at once means a later tap fails this test and cannot start a second
    // countdown.
    if (DataState::IsTutorialMenu() && engine::Input::GetMouseButtonUp(0)) {
        DataState::GameState = GameState::IS_STARTING;
        DisplayCanvas(InGameMenu);
        StartRoutine(StartLevel());
        return;
    }
    // IS_STARTING, IN_GAME and IS_ENDING choose nothing, so the screen already up stays; this is
    // why the tap above shows InGameMenu itself.
    engine::SceneObject* chosen = nullptr;
    if (DataState::IsMainMenu())
        chosen = MainMenu;
    else if (DataState::IsFindingOpponentMenu())
        chosen = FindingOpponentMenu;
    else if (DataState::IsTutorialMenu())
        chosen = TutorialMenu;
    else if (DataState::IsWinMenu())
        chosen = WinMenu;
    else if (DataState::IsLoseMenu())
        chosen = LoseMenu;
    if (chosen) DisplayCanvas(chosen);
}

void GameManager::DisplayCanvas(engine::SceneObject* canvasActive) {
    // A null argument turns every listed screen off.
    if (canvasActive) canvasActive->SetActive(true);
    for (engine::SceneObject* screen : CanvasList)
        if (screen && screen != canvasActive) screen->SetActive(false);
}

// Each run handles one step and starts a new routine for the next. A label of "3" becomes "2", "1"
// and "GO !" at one-second waits, and a fourth wait leads into the battle.
engine::Routine GameManager::StartLevel() {
    co_await engine::Wait(1.0);
    const std::string text = CounterStartText->text;
    if (text == "GO !") {
        CounterStart->SetActive(false);
        DataState::GameState = GameState::IN_GAME;
        engine::Analytics::GameStarted();
        co_return;
    }
    int32_t n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    CounterStartText->text = n == 1 ? std::string("GO !") : std::to_string(n - 1);
    StartRoutine(StartLevel());
}

void GameManager::InitializeNotifications() {
    Quorvale::Notification::Models::NotificationStrategy strategy;
    strategy.Type = Quorvale::Notification::NotificationStrategyTypes::MIXED;
    strategy.CancelExisting = true;
    strategy.Title = "Destroy tower enemies !";
    strategy.Text = "Try to beat other players, and earn as much trophies as possible !";
    Quorvale::Notification::NotificationService::CreateFromStrategy(strategy);
}
