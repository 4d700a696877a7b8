/*
 * Settles a defeat once: computes the loss, shows it, stores it, then refreshes the screen and
 * starts the prompt's delay.
 */
#include "game/menus/LoseMenuManager.h"

#include "engine/ui/Text.h"
#include "game/progression/TrophiesHandler.h"
#include "game/state/DataState.h"
#include "game/state/StoredValues.h"

#include <string>

bool LoseMenuManager::IsShown() const { return DataState::IsLoseMenu(); }

void LoseMenuManager::Lose() {
    // The state doubles as the guard that keeps trophies from being taken twice.
    if (DataState::GameState == GameState::END_GAME_LOOSE) return;
    DataState::GameState = GameState::END_GAME_LOOSE;
    const int lost = TrophiesHandler::GetTrophiesLose(StoredValues::Trophies());
    TrophiesLose->text = "-" + std::to_string(lost);
    TrophiesHandler::RemoveTrophies(lost);
    // Comes after the removal so that the counts drawn are the reduced ones.
    ResfreshDataPlayer();
    StartRoutine(EnableTapToRetry());
}
