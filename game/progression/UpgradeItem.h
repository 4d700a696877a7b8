// UpgradeItem: one row of an upgrade table: the level, the characteristic's value at that
// level, and the coins charged to go from it to the next level.
#pragma once

#include "game/progression/UpgradeItemType.h"

#include <cstdint>

struct UpgradeItem {
    UpgradeItemType type = UpgradeItemType::RELOAD_TIME; // never read by the lookups
    int32_t level = 0;
    float value = 0;
    float price = 0;
};
