// The broad phase never loses a candidate: after random inserts, moves and removals,
// every box that overlaps a query comes out of it, and removed ones never do.
#include "engine/physics/internal/SpatialGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>

namespace {

using engine::Aabb;
using engine::SpatialGrid;
using engine::Vec3;

// A plain model runs beside the grid: `boxes` holds the last box made for each id and `present`
// whether the grid should hold it. After every change one query is compared with a brute-force
// pass over all ids.
TEST(PhysicsGrid, QueriesReturnEveryOverlappingEntry) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-20.0f, 20.0f);
    std::uniform_real_distribution<float> extent(0.01f, 3.0f);
    SpatialGrid grid(2.0f, 64); // few buckets, so that cells share them
    std::vector<Aabb> boxes(200);
    std::vector<bool> present(boxes.size(), false);
    auto randomBox = [&] {
        const Vec3 c(place(random), place(random), place(random));
        const Vec3 h(extent(random), extent(random), extent(random));
        return Aabb{c - h, c + h};
    };
    for (uint32_t id = 0; id < boxes.size(); ++id) {
        boxes[id] = randomBox();
        // Ids 0, 50, 100 and 150 start out 200 wide, so each of them overlaps any query made here
        // until a round draws that id and gives it a new box.
        if (id % 50 == 0) boxes[id] = Aabb{Vec3(-100.0f), Vec3(100.0f)}; // oversized
        grid.Insert(id, boxes[id]);
        present[id] = true;
    }
    for (int round = 0; round < 300; ++round) {
        const uint32_t id = uint32_t(random() % boxes.size());
        // Removal is given the box the id was inserted with, so it has to come before the next
        // line overwrites that box.
        if (present[id]) grid.Remove(id, boxes[id]);
        boxes[id] = randomBox();
        // Rounds 0, 7, 14 and so on leave the id out. If it is drawn again later, the removal is
        // skipped because `present` is false, and the id may be inserted anew.
        present[id] = round % 7 != 0; // some leave for good
        if (present[id]) grid.Insert(id, boxes[id]);

        // Random boxes have centres within 20 and half sizes up to 3, so they stay within about 23
        // of the origin on each axis. The query reaching 60 therefore has to return every present
        // id.
        const Aabb query = round % 25 == 0 ? Aabb{Vec3(-60.0f), Vec3(60.0f)} : randomBox();
        std::set<uint32_t> found;
        grid.Query(query, [&](uint32_t candidate) {
            found.insert(candidate);
            // The check needs the full set of candidates, so the callback returns false each time
            // and the query is expected to carry on.
            return false;
        });
        for (uint32_t other = 0; other < boxes.size(); ++other) {
            if (!present[other]) {
                EXPECT_FALSE(found.count(other)) << "round " << round;
            } else if (boxes[other].Overlaps(query)) {
                // Only a lost overlap fails. A present box that comes back without overlapping is
                // accepted, since a broad phase may return too much but not too little.
                EXPECT_TRUE(found.count(other)) << "round " << round;
            }
        }
    }
}

TEST(PhysicsGrid, BrokenBoxesStayFindable) {
    SpatialGrid grid(2.0f, 64);
    const float inf = std::numeric_limits<float>::infinity();
    grid.Insert(1, Aabb{Vec3(-inf), Vec3(inf)});
    // NaN makes every ordered comparison false, so a plain overlap test would miss this box, yet
    // the query has to return it.
    grid.Insert(2, Aabb{Vec3(std::nanf("")), Vec3(std::nanf(""))});
    std::set<uint32_t> found;
    grid.Query(Aabb{Vec3(0.0f), Vec3(1.0f)}, [&](uint32_t id) { return found.insert(id), false; });
    EXPECT_EQ(found, (std::set<uint32_t>{1, 2}));
    grid.Remove(1, Aabb{Vec3(-inf), Vec3(inf)});
    // NaN doesn't even equal itself, so removal can't depend on comparing this box with the stored
    // one.
    grid.Remove(2, Aabb{Vec3(std::nanf("")), Vec3(std::nanf(""))});
    found.clear();
    grid.Query(Aabb{Vec3(0.0f), Vec3(1.0f)}, [&](uint32_t id) { return found.insert(id), false; });
    EXPECT_TRUE(found.empty());
}

} // namespace
