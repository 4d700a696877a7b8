#include "game/menus/LoseMenuManager.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/menus/MainMenuManager.h"
#include "game/progression/RankContent.h"
#include "game/progression/TrophiesHandler.h"
#include "game/state/DataState.h"
#include "game/state/StoredValues.h"

#include <string>

LoseMenuManager::~LoseMenuManager() {
    if (Instance == this) Instance = nullptr;
}

void LoseMenuManager::Create() {
    Instance = this;
    // Shown before the first frame, and before Lose can run (the screen's own Start
    // would come only once it is shown, after Lose).
    ShowCounts();
}

void LoseMenuManager::Update() {
    if (TapToRetry->Enabled && DataState::IsLoseMenu() && engine::Input::GetMouseButtonUp(0))
        MainMenuManager::Instance->GoToMainMenu();
}

void LoseMenuManager::ShowCounts() {
    CoinCount->text = std::to_string(StoredValues::Coins());
    TrophyCount->text = std::to_string(StoredValues::Trophies());
}

void LoseMenuManager::Lose() {
    if (DataState::GameState == GameState::END_GAME_LOOSE) return;
    DataState::GameState = GameState::END_GAME_LOOSE;
    const int lost = TrophiesHandler::GetTrophiesLose(StoredValues::Trophies());
    TrophiesLose->text = "-" + std::to_string(lost);
    TrophiesHandler::RemoveTrophies(lost);
    ResfreshDataPlayer();
    StartRoutine(EnableTapToRetry());
}

void LoseMenuManager::ResfreshDataPlayer() {
    ShowCounts();
    RankContent->GetComponent<::RankContent>()->LoadDataRankPanel();
}

engine::Routine LoseMenuManager::EnableTapToRetry() {
    co_await engine::Wait(PromptDelay);
    TapToRetry->Enabled = true;
}
