/*
 * Runs the victory as a chain: Win stores the trophies and starts a routine, the routine waits and
 * launches the coin burst, and the burst's completion stores the coins and starts the wait for the
 * prompt.
 */
#include "game/menus/WinMenuManager.h"

#include "engine/ui/Text.h"
#include "game/progression/CoinReward.h"
#include "game/progression/TrophiesHandler.h"
#include "game/services/storage/PreferenceService.h"
#include "game/state/Constants.h"
#include "game/state/CountMath.h"
#include "game/state/DataState.h"
#include "game/state/StoredValues.h"

#include <string>

using Quorvale::Storage::PreferenceService;

bool WinMenuManager::IsShown() const { return DataState::IsWinMenu(); }

void WinMenuManager::Win() {
    if (DataState::GameState == GameState::END_GAME_WIN) return;
    DataState::GameState = GameState::END_GAME_WIN;
    // The gain depends on the bracket held before the win, so it is drawn before AddTrophies
    // changes the stored count.
    const int gained = TrophiesHandler::GetTrophiesWin(StoredValues::Trophies());
    TrophiesEarned->text = "+" + std::to_string(gained);
    TrophiesHandler::AddTrophies(gained);
    ResfreshDataPlayer();
    StartRoutine(PlayAnimationCoin());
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
