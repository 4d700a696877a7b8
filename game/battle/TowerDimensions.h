// TowerDimensions: the one source of a tower's height. A tower stands FloorCount floors
// of FloorHeight each; its middle block's local y scale is its standing height, so a
// full tower's middle is MiddleHeight high and its top piece starts that high above the
// tower's base. The field builder, the tower's placement and the bot's floor count
// (which reads a floor per quarter unit of the middle's scale) all follow from these.
#pragma once

#include <cstdint>

struct TowerDimensions {
    static constexpr int32_t FloorCount = 8;
    static constexpr float FloorHeight = 0.25f;
    static constexpr float MiddleHeight = static_cast<float>(FloorCount) * FloorHeight;
};
