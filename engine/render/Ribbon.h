// Ribbon: a strip through world points that always faces the camera, coloured and
// sized per point. Lines and trails are drawn as ribbons.
#pragma once

#include "engine/render/BatchVertex.h"

#include <vector>

namespace engine {

struct RibbonPoint {
    Vec3 Position{0.0f};
    Vec4 Color{1.0f};
    float Width = 0.1f;
};

// Appends the strip's quads to `corners`, four corners a quad (bottom-left, bottom-right,
// top-right, top-left), untextured.
void AppendRibbon(const std::vector<RibbonPoint>& points, const Vec3& cameraPosition, std::vector<BatchVertex>& corners);

} // namespace engine
