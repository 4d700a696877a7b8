// LineRenderer: a world-space polyline. It draws the first PositionCount of Positions
// (fewer if fewer were given), coloured by its gradient along its length. Hidden while
// the component is disabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Gradient.h"

#include <algorithm>
#include <vector>

namespace engine {

class LineRenderer : public ComponentBase<LineRenderer> {
public:
    int PositionCount = 0;
    std::vector<Vec3> Positions;
    Gradient ColorGradient;
    float Width = 0.12f;

    void SetPositions(std::vector<Vec3> positions) { Positions = std::move(positions); }
    int DrawnPointCount() const {
        return std::max(0, std::min(PositionCount, static_cast<int>(Positions.size())));
    }
};

} // namespace engine
