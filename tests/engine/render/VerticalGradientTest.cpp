// A vertical gradient covers its rectangle once: strips edge to edge from its bottom to
// its top, each edge's colour on the curve, the ends exactly the two colours.
#include "engine/render/VerticalGradient.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vec4;

TEST(VerticalGradient, StripsCoverTheRectangleOnceAndFollowTheCurve) {
    // The two colours differ in alpha alone, so alpha is the channel that shows the curve.
    const Vec4 bottom{0.2f, 0.4f, 0.6f, 0.0f}, top{0.2f, 0.4f, 0.6f, 0.9f};
    struct Case {
        float Power;
        size_t Strips;
    };
    // Power 1 is a straight blend, for which a single strip is enough; a bent curve is
    // approximated by 32.
    for (const Case c : {Case{1.0f, 1}, Case{2.0f, 32}, Case{0.5f, 32}}) {
        std::vector<engine::BatchVertex> corners;
        engine::AppendVerticalGradient({{10, 100}, {1090, 300}, bottom, top, c.Power}, corners);
        ASSERT_EQ(corners.size(), 4 * c.Strips) << c.Power;
        EXPECT_EQ(corners.front().Position.y, 100.0f);
        EXPECT_EQ(corners.back().Position.y, 300.0f) << "the last strip ends on the top edge";
        EXPECT_EQ(corners.front().Color, bottom);
        // Corners 0 and 1 of a strip are its bottom left and right, 2 and 3 lie on its top edge,
        // so the second to last corner belongs to the top.
        EXPECT_EQ(corners[corners.size() - 2].Color, top);
        for (size_t q = 0; q < c.Strips; ++q) {
            const engine::BatchVertex* v = &corners[q * 4];
            EXPECT_EQ(v[0].Position.x, 10.0f);
            EXPECT_EQ(v[1].Position.x, 1090.0f);
            if (q > 0) {
                // The corner just before this strip is the previous one's last, on its top edge;
                // the heights must be equal exactly, not nearly.
                EXPECT_EQ(v[0].Position.y, corners[q * 4 - 1].Position.y) << "no gap, no overlap";
            }
            // How far up the rectangle the strip starts, from 0 to 1. Halfway up, power 2 expects
            // an alpha of 0.9 * 0.25 = 0.225.
            const float share = (v[0].Position.y - 100.0f) / 200.0f;
            EXPECT_NEAR(v[0].Color.w, 0.9f * std::pow(share, c.Power), 1e-5f) << c.Power << " strip " << q;
        }
    }
    std::vector<engine::BatchVertex> corners;
    engine::AppendVerticalGradient({{0, 100}, {100, 100}, bottom, top, 2.0f}, corners);
    EXPECT_TRUE(corners.empty()) << "a rectangle of no height draws nothing";
}
