// SpatialGrid: the hashed uniform grid of the broad phase.
#include "engine/physics/internal/SpatialGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

// floor() for values already known to lie within ±1e8: the same integer as std::floor,
// without the library call that it is on a baseline x86-64 build (the grid takes two
// floors per axis for each ball's broad phase, every step).
int FloorToInt(float x) {
    const int i = static_cast<int>(x);
    return static_cast<float>(i) > x ? i - 1 : i;
}

void RemoveOne(std::vector<uint32_t>& list, uint32_t id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

} // namespace

SpatialGrid::SpatialGrid(float cellSize, uint32_t bucketCount)
    : inverseCellSize(1.0f / cellSize),
      buckets(std::bit_ceil(std::max(bucketCount, 1u))),
      listedAsUsed(buckets.size(), 0) {}

SpatialGrid::Range SpatialGrid::RangeOf(const Aabb& box) const {
    Range r;
    const Vec3 lo = box.Min * inverseCellSize;
    const Vec3 hi = box.Max * inverseCellSize;
    // Far, huge or broken boxes (an infinite or NaN pose) cannot be listed by cell.
    constexpr float limit = 1.0e8f;
    for (int i = 0; i < 3; ++i)
        if (!(std::abs(lo[i]) < limit && std::abs(hi[i]) < limit && lo[i] <= hi[i])) {
            r.Oversized = true;
            return r;
        }
    r.X0 = FloorToInt(lo.x), r.Y0 = FloorToInt(lo.y), r.Z0 = FloorToInt(lo.z);
    r.X1 = FloorToInt(hi.x), r.Y1 = FloorToInt(hi.y), r.Z1 = FloorToInt(hi.z);
    return r;
}

uint32_t SpatialGrid::BucketOf(int x, int y, int z) const {
    const uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(z) * 83492791u;
    return h & uint32_t(buckets.size() - 1);
}

void SpatialGrid::Insert(uint32_t id, const Aabb& box) {
    const Range r = RangeOf(box);
    if (IsOversized(r)) {
        oversized.push_back(id);
        return;
    }
    for (int x = r.X0; x <= r.X1; ++x)
        for (int y = r.Y0; y <= r.Y1; ++y)
            for (int z = r.Z0; z <= r.Z1; ++z) {
                const uint32_t b = BucketOf(x, y, z);
                if (!listedAsUsed[b]) {
                    listedAsUsed[b] = 1;
                    used.push_back(b);
                }
                buckets[b].push_back(id);
            }
}

void SpatialGrid::Remove(uint32_t id, const Aabb& box) {
    const Range r = RangeOf(box);
    if (IsOversized(r)) {
        RemoveOne(oversized, id);
        return;
    }
    for (int x = r.X0; x <= r.X1; ++x)
        for (int y = r.Y0; y <= r.Y1; ++y)
            for (int z = r.Z0; z <= r.Z1; ++z) RemoveOne(buckets[BucketOf(x, y, z)], id);
}

void SpatialGrid::Clear() {
    for (uint32_t b : used) {
        buckets[b].clear();
        listedAsUsed[b] = 0;
    }
    used.clear();
    oversized.clear();
}

bool SpatialGrid::SameCells(const Aabb& a, const Aabb& b) const {
    const Range ra = RangeOf(a), rb = RangeOf(b);
    if (IsOversized(ra) || IsOversized(rb)) return IsOversized(ra) && IsOversized(rb);
    return ra == rb;
}

} // namespace engine
