// KeyedSort: sorting items by a key computed once per item, through one sort of small
// (key, index) records shared by every item type. Why: each std::sort or
// std::stable_sort of another item type or comparator is 1.5 to 3 KB of the browser's
// wasm; the renderer's five sorts share two here. The record sorts run the same
// algorithm with the same comparisons on the same sequence as a sort of the items
// would, so the order is exactly the one std::sort (or std::stable_sort) by
// keyOf(a) < keyOf(b) gives, ties included.
// The scratch vectors live as long as the program, so a sort allocates nothing once
// they have grown. Not for use from more than one thread.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

struct SortKey {
    double Key; // holds every float and int key exactly
    size_t Index;
};

// By Key, ascending: std::sort's order, and std::stable_sort's (equal keys keep theirs).
void SortKeys(std::vector<SortKey>& keys);
void StableSortKeys(std::vector<SortKey>& keys);

namespace keyed_sort {
template <class T, class KeyOf, class Sort>
void SortItems(std::vector<T>& items, KeyOf keyOf, Sort sort) {
    static std::vector<SortKey> keys;
    static std::vector<T> sorted;
    keys.clear();
    for (size_t i = 0; i < items.size(); ++i) keys.push_back({static_cast<double>(keyOf(items[i])), i});
    sort(keys);
    sorted.clear();
    for (const SortKey& key : keys) sorted.push_back(std::move(items[key.Index]));
    items.swap(sorted);
}
} // namespace keyed_sort

// items in the order of std::sort by keyOf(a) < keyOf(b).
template <class T, class KeyOf>
void SortBy(std::vector<T>& items, KeyOf keyOf) {
    keyed_sort::SortItems(items, keyOf, SortKeys);
}

// items in the order of std::stable_sort by keyOf(a) < keyOf(b).
template <class T, class KeyOf>
void StableSortBy(std::vector<T>& items, KeyOf keyOf) {
    keyed_sort::SortItems(items, keyOf, StableSortKeys);
}

} // namespace engine
