// TowerFloors: puts a tower at a number of standing floors through its own placement,
// its received weight halfway between two floors' thresholds, so that rounding never
// decides the count.
#pragma once

#include "game/battle/TowerController.h"
#include "game/state/DataState.h"

inline void SetFloors(TowerController& tower, int floors) {
    const Characteristics& owner = tower.IsBot ? *DataState::BotPlayer : *DataState::Player;
    const float perFloor = owner.ResistanceTower / static_cast<float>(tower.FloorsCount);
    tower.WeightBalls = static_cast<float>(tower.FloorsCount - floors) * perFloor + perFloor * 0.5f;
    tower.CalculateHeightTower(false);
}
