// UpgradeItemType: the three characteristics a side buys levels of. Stored as a 32-bit
// integer; the values index the stored level keys (item 1, 2, 3).
#pragma once

#include <cstdint>

enum class UpgradeItemType : int32_t {
    RELOAD_TIME = 0,
    RESISTANCE_TOWER = 1,
    BALL_WEIGHT = 2,
};
