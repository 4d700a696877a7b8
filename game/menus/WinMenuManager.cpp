#include "game/menus/WinMenuManager.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/menus/MainMenuManager.h"
#include "game/progression/CoinReward.h"
#include "game/progression/RankContent.h"
#include "game/progression/TrophiesHandler.h"
#include "game/services/storage/PreferenceService.h"
#include "game/state/Constants.h"
#include "game/state/CountMath.h"
#include "game/state/DataState.h"
#include "game/state/StoredValues.h"

#include <string>

using Quorvale::Storage::PreferenceService;

WinMenuManager::~WinMenuManager() {
    if (Instance == this) Instance = nullptr;
}

void WinMenuManager::Create() {
    Instance = this;
    // Shown before the first frame, and before Win can run (the screen's own Start
    // would come only once it is shown, after Win).
    ShowCounts();
}

void WinMenuManager::Update() {
    if (TapToContinue->Enabled && DataState::IsWinMenu() && engine::Input::GetMouseButtonUp(0))
        MainMenuManager::Instance->GoToMainMenu();
}

void WinMenuManager::ShowCounts() {
    CoinCount->text = std::to_string(StoredValues::Coins());
    TrophyCount->text = std::to_string(StoredValues::Trophies());
}

void WinMenuManager::Win() {
    if (DataState::GameState == GameState::END_GAME_WIN) return;
    DataState::GameState = GameState::END_GAME_WIN;
    const int gained = TrophiesHandler::GetTrophiesWin(StoredValues::Trophies());
    TrophiesEarned->text = "+" + std::to_string(gained);
    TrophiesHandler::AddTrophies(gained);
    ResfreshDataPlayer();
    StartRoutine(PlayAnimationCoin());
}

void WinMenuManager::ResfreshDataPlayer() {
    ShowCounts();
    RankContent->GetComponent<::RankContent>()->LoadDataRankPanel();
}

engine::Routine WinMenuManager::PlayAnimationCoin() {
    co_await engine::Wait(BurstDelay);
    CoinReward::Instance->Animate([this] { CoinsArrived(); });
}

void WinMenuManager::CoinsArrived() {
    const int coins = CountMath::Add(StoredValues::Coins(), CoinsWon);
    PreferenceService::Set<int32_t>(Constants::PLAYER_COIN_KEY, coins);
    CoinCount->text = std::to_string(coins);
    StartRoutine(EnableTapToContinue());
}

engine::Routine WinMenuManager::EnableTapToContinue() {
    co_await engine::Wait(PromptDelay);
    TapToContinue->Enabled = true;
}
