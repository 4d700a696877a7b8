// Ribbons (lines, trails) face the camera: each corner sits half the point's width to
// the side of its point, square to both the strip and the line of sight, and a segment's
// quad shares its edges with its neighbours.
#include "engine/render/Ribbon.h"

#include <gtest/gtest.h>

using engine::Vec3;

TEST(Ribbon, FacesTheCameraAtEachPointsWidth) {
    const Vec3 camera{0.0f, 0.0f, -10.0f};
    const std::vector<engine::RibbonPoint> points = {
        {{0, 0, 0}, engine::Vec4(1.0f), 0.2f}, {{1, 0, 0}, engine::Vec4(1.0f), 0.4f}, {{2, 1, 0}, engine::Vec4(1.0f), 0.6f}};
    std::vector<engine::BatchVertex> corners;
    engine::AppendRibbon(points, camera, corners);
    ASSERT_EQ(corners.size(), 8u) << "two quads of four corners";
    for (size_t quad = 0; quad < 2; ++quad) {
        const engine::RibbonPoint* ends[2] = {&points[quad], &points[quad + 1]};
        // Corners 0 and 3 are about the segment's start, 1 and 2 about its end.
        const size_t at[4] = {0, 1, 1, 0};
        for (size_t k = 0; k < 4; ++k) {
            const engine::RibbonPoint& p = *ends[at[k]];
            const Vec3 side = corners[quad * 4 + k].Position - p.Position;
            EXPECT_NEAR(glm::length(side), p.Width * 0.5f, 1e-5f) << quad << " " << k;
            EXPECT_NEAR(glm::dot(side, p.Position - camera), 0.0f, 1e-4f) << "square to the line of sight";
        }
    }
    // The second quad starts on the first one's end edge.
    EXPECT_EQ(corners[4].Position, corners[1].Position);
    EXPECT_EQ(corners[7].Position, corners[2].Position);

    corners.clear();
    engine::AppendRibbon({points[0]}, camera, corners);
    EXPECT_TRUE(corners.empty()) << "one point makes no strip";
}
