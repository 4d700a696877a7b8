#include "engine/core/KeyedSort.h"

#include <algorithm>

namespace engine {

namespace {
// A type of its own, not a function pointer, so that the comparisons inline.
struct KeyLess {
    bool operator()(const SortKey& a, const SortKey& b) const { return a.Key < b.Key; }
};
} // namespace

void SortKeys(std::vector<SortKey>& keys) {
    std::sort(keys.begin(), keys.end(), KeyLess{});
}

void StableSortKeys(std::vector<SortKey>& keys) {
    std::stable_sort(keys.begin(), keys.end(), KeyLess{});
}

} // namespace engine
