// SpatialGrid: the broad phase. A uniform grid of cubic cells hashed into a fixed number
// of buckets; an entry is listed in every cell its box meets, and entries too large for
// the grid (a ground plane) sit in a short list that every query visits.
// A query yields candidates only: an id may come more than once (it spans several cells,
// or two cells share a bucket) and ids whose box misses the query's may come too, so the
// caller marks what it has seen and tests bounds itself.
// Steady state allocates nothing: buckets keep their capacity when entries leave.
// Does not: store the boxes (the caller gives the same box to Remove as to Insert).
#pragma once

#include "engine/physics/Aabb.h"

#include <cstdint>
#include <vector>

namespace engine {

class SpatialGrid {
public:
    // `bucketCount` is rounded up to a power of two.
    SpatialGrid(float cellSize, uint32_t bucketCount);

    void Insert(uint32_t id, const Aabb& box);
    void Remove(uint32_t id, const Aabb& box);
    void Clear();
    // Whether moving an entry from box `a` to box `b` changes the cells it is listed in.
    bool SameCells(const Aabb& a, const Aabb& b) const;

    // Calls visit(id) for the candidates of `box` until visit returns true; returns
    // whether it stopped early.
    template <class Visit>
    bool Query(const Aabb& box, Visit&& visit) const {
        for (uint32_t id : oversized)
            if (visit(id)) return true;
        const Range r = RangeOf(box);
        if (r.Oversized || r.CellCount() > buckets.size()) {
            // Wider than the table: every bucket once is cheaper than every cell.
            for (const auto& bucket : buckets)
                for (uint32_t id : bucket)
                    if (visit(id)) return true;
            return false;
        }
        for (int x = r.X0; x <= r.X1; ++x)
            for (int y = r.Y0; y <= r.Y1; ++y)
                for (int z = r.Z0; z <= r.Z1; ++z)
                    for (uint32_t id : buckets[BucketOf(x, y, z)])
                        if (visit(id)) return true;
        return false;
    }

private:
    struct Range {
        int X0 = 0, Y0 = 0, Z0 = 0, X1 = -1, Y1 = -1, Z1 = -1;
        bool Oversized = false;
        size_t CellCount() const { return size_t(X1 - X0 + 1) * size_t(Y1 - Y0 + 1) * size_t(Z1 - Z0 + 1); }
        bool operator==(const Range&) const = default;
    };

    // An entry spanning more cells than this goes to the oversized list.
    static constexpr size_t MaxCellsPerEntry = 64;

    Range RangeOf(const Aabb& box) const;
    uint32_t BucketOf(int x, int y, int z) const;
    bool IsOversized(const Range& r) const { return r.Oversized || r.CellCount() > MaxCellsPerEntry; }

    float inverseCellSize;
    std::vector<std::vector<uint32_t>> buckets;
    std::vector<uint32_t> used; // buckets that may be non-empty, so Clear touches only those
    std::vector<uint8_t> listedAsUsed;
    std::vector<uint32_t> oversized;
};

} // namespace engine
