/*
 * Widens a line of points into camera-facing quads, n points giving n - 1 quads, by pushing each
 * point half its width to both sides, at right angles to its path and the view ray.
 */
#include "engine/render/Ribbon.h"

namespace engine {

void AppendRibbon(const std::vector<RibbonPoint>& points, const Vec3& cameraPosition, std::vector<BatchVertex>& corners) {
    if (points.size() < 2) return;
    const Vec4 shape{static_cast<float>(ShapeMode::Texture), 0, 0, 0};
    // World up stands in until a point yields a usable cross product.
    Vec3 direction{0.0f, 1.0f, 0.0f};
    Vec3 previousSide{0.0f};
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 prev = points[i == 0 ? 0 : i - 1].Position;
        const Vec3 next = points[i + 1 == points.size() ? i : i + 1].Position;
        const Vec3 cross = glm::cross(next - prev, points[i].Position - cameraPosition);
        // A point where the strip runs straight at the camera keeps its neighbour's side.
        const float length = glm::length(cross);
        if (length > 1e-6f) direction = cross / length;
        const Vec3 side = direction * (points[i].Width * 0.5f);
        if (i > 0) {
            const RibbonPoint& a = points[i - 1];
            const RibbonPoint& b = points[i];
            corners.push_back({a.Position - previousSide, {0, 0}, a.Color, shape});
            corners.push_back({b.Position - side, {1, 0}, b.Color, shape});
            corners.push_back({b.Position + side, {1, 1}, b.Color, shape});
            corners.push_back({a.Position + previousSide, {0, 1}, a.Color, shape});
        }
        // The next quad starts from this same edge, so the strip has no crack at a bend.
        previousSide = side;
    }
}

} // namespace engine
