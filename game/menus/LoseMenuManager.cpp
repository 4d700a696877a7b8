#include "game/menus/LoseMenuManager.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/menus/MainMenuManager.h"
#include "game/progression/RankContent.h"
#include "game/progression/TrophiesHandler.h"
#include "game/services/storage/PreferenceService.h"
#include "game/state/Constants.h"
#include "game/state/DataState.h"

#include <string>

using Quorvale::Storage::PreferenceService;

namespace {
int StoredTrophies() { return PreferenceService::Get<int32_t>(Constants::PLAYER_TROPHY_KEY, 0); }
} // namespace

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
    CoinCount->text = std::to_string(PreferenceService::Get<int32_t>(Constants::PLAYER_COIN_KEY, 0));
    TrophyCount->text = std::to_string(StoredTrophies());
}

void LoseMenuManager::Lose() {
    if (DataState::GameState == GameState::END_GAME_LOOSE) return;
    DataState::GameState = GameState::END_GAME_LOOSE;
    const int lost = TrophiesHandler::GetTrophiesLose(StoredTrophies());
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
