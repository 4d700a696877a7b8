// The keyed sorts give exactly the order of the standard sorts they replace, ties
// included: many equal keys, lengths on both sides of the algorithms' small-range
// thresholds, and keys that are negated floats and ints.
#include "engine/core/KeyedSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

struct Item {
    float Depth;
    int Id;
};

std::vector<int> Ids(const std::vector<Item>& items) {
    std::vector<int> ids;
    for (const Item& item : items) ids.push_back(item.Id);
    return ids;
}

} // namespace

TEST(KeyedSortTest, OrdersAsTheStandardSorts) {
    std::mt19937 random(5);
    for (int length : {0, 1, 2, 3, 5, 6, 7, 20, 31, 64, 500}) {
        std::vector<Item> items;
        for (int i = 0; i < length; ++i) items.push_back({static_cast<float>(random() % 7) * 0.25f - 0.5f, i});
        const auto farther = [](const Item& a, const Item& b) { return a.Depth > b.Depth; };

        std::vector<Item> expected = items, sorted = items;
        std::sort(expected.begin(), expected.end(), farther);
        engine::SortBy(sorted, [](const Item& item) { return -item.Depth; });
        EXPECT_EQ(Ids(sorted), Ids(expected)) << "sort of " << length;

        expected = items;
        sorted = items;
        std::stable_sort(expected.begin(), expected.end(), farther);
        engine::StableSortBy(sorted, [](const Item& item) { return -item.Depth; });
        EXPECT_EQ(Ids(sorted), Ids(expected)) << "stable sort of " << length;
    }
}

TEST(KeyedSortTest, IntegerKeysKeepTheirOrderWhenEqual) {
    std::vector<int> orders = {2, -1, 2, 0, -1, 100000007, 0};
    std::vector<int> positions = {0, 1, 2, 3, 4, 5, 6};
    engine::StableSortBy(positions, [&](int position) { return orders[position]; });
    EXPECT_EQ(positions, (std::vector<int>{1, 4, 3, 6, 0, 2, 5}));
}
