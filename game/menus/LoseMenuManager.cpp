/*
 * Settles a defeat in one pass, switching the phase first so that a repeated call returns before
 * any trophies are taken.
 */
#include "game/menus/LoseMenuManager.h"

#include "engine/ui/Text.h"
#include "game/battle/CrushBanner.h"
#include "game/battle/TowerController.h"
#include "game/menus/DefeatLine.h"
#include "game/progression/TrophiesHandler.h"
#include "game/state/DataState.h"
#include "game/state/StoredValues.h"

#include <string>

bool LoseMenuManager::IsShown() const { return DataState::IsLoseMenu(); }

void LoseMenuManager::Lose() {
    if (DataState::GameState == GameState::END_GAME_LOOSE) return;
    DataState::GameState = GameState::END_GAME_LOOSE;
    // Worked out once, before the removal, so the label and the stored deduction agree.
    const int lost = TrophiesHandler::GetTrophiesLose(StoredValues::Trophies());
    TrophiesLose->text = "-" + std::to_string(lost);
    TrophiesHandler::RemoveTrophies(lost);
    ResfreshDataPlayer();
    // Without a banner or its tower the total falls back to 8; without a banner the crush count
    // passed is -1.
    const int floorsCount = Crush && Crush->BotTower ? Crush->BotTower->FloorsCount : 8;
    if (WhatHappened) WhatHappened->text = DefeatLine::WhatHappened(Crush ? Crush->BotFloorsAtCrush() : -1, floorsCount);
    if (WhatNext) WhatNext->text = DefeatLine::WhatNext(DefeatLine::CanUpgradeNow());
    StartRoutine(EnableTapToRetry());
}
