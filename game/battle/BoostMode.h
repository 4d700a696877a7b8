// BoostMode: what a boost gate does to a ball that leaves it.
#pragma once

#include <cstdint>

enum class BoostMode : int32_t {
    DUPLICATOR = 0, // Value - 1 copies of the ball
    ADDITIONAL = 1, // Value balls' weight taken off the gate's tower
    SPECIAL = 2,    // nothing but the vibration and the gate's removal
};
