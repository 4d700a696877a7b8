// Ribbon: a strip through world points that always faces the camera, coloured and
// sized per point. Lines and trails are drawn as ribbons.
#pragma once

#include "engine/backend/gl/QuadBatch.h"

#include <vector>

namespace engine::backend {

struct RibbonPoint {
    Vec3 Position{0.0f};
    Vec4 Color{1.0f};
    float Width = 0.1f;
};

// Appends the strip's quads to `batch` (which must use the white texture).
void DrawRibbon(QuadBatch& batch, const std::vector<RibbonPoint>& points, const Vec3& cameraPosition);

} // namespace engine::backend
