// PerfectText: the three praise words shown when the opponent's tower loses a floor.
#pragma once

#include <cstdint>

enum class PerfectText : int32_t {
    PERFECT = 0,
    AMAZING = 1,
    GREAT = 2,
};
