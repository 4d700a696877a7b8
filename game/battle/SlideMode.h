// SlideMode: how a boost gate moves.
#pragma once

#include <cstdint>

enum class SlideMode : int32_t {
    HORIZONTAL = 0, // back and forth along world z
    VERTICAL = 1,   // up and down along world y
    NONE = 2,
};
