/*
 * Picks the wording of the defeat screen from plain numbers and checks stored coins and upgrade
 * levels; the caller can pass the result of CanUpgradeNow to WhatNext.
 */
#include "game/menus/DefeatLine.h"

#include "game/progression/UpgradeItemHelper.h"
#include "game/state/Constants.h"
#include "game/state/StoredValues.h"

// The order of the tests matters: 1 is handled before the plural text is built, and a full tower
// before the close range. Of 8 floors, 3 left reads as close, 5 as still standing and 8 as
// untouched.
std::string DefeatLine::WhatHappened(int opponentFloorsLeft, int floorsCount) {
    if (opponentFloorsLeft < 1) return "Your tower fell first";
    if (opponentFloorsLeft == 1) return "So close! They had 1 floor left";
    if (opponentFloorsLeft >= floorsCount) return "Their tower stood untouched";
    const std::string floors = std::to_string(opponentFloorsLeft) + " floors left";
    return opponentFloorsLeft <= 3 ? "Close! They had " + floors : "They still had " + floors;
}

std::string DefeatLine::WhatNext(bool canUpgrade) {
    return canUpgrade ? "Upgrade and try again" : "Aim for their top and try again";
}

bool DefeatLine::CanUpgradeNow() {
    const int coins = StoredValues::Coins();
    const struct {
        UpgradeItemType Type;
        const char* Key;
    } items[] = {{UpgradeItemType::RELOAD_TIME, Constants::PLAYER_UPGRADE_ITEM_1_KEY},
                 {UpgradeItemType::RESISTANCE_TOWER, Constants::PLAYER_UPGRADE_ITEM_2_KEY},
                 {UpgradeItemType::BALL_WEIGHT, Constants::PLAYER_UPGRADE_ITEM_3_KEY}};
    // Each item is tested against the whole balance, so true means that one can be bought, not
    // several together.
    for (const auto& item : items)
        if (UpgradeItemHelper::CanUpgrade(item.Type, StoredValues::UpgradeLevel(item.Key), coins)) return true;
    return false;
}
