// GameTestFixture: a fresh in-memory settings store and a seeded generator for each game
// rule test, and the static game state put back afterwards.
#pragma once

#include "engine/core/Random.h"
#include "engine/platform/SettingsStore.h"
#include "game/state/DataState.h"

#include <gtest/gtest.h>

#include <set>

class GameTestFixture : public testing::Test {
protected:
    void SetUp() override {
        engine::Settings::Use(&store);
        engine::Random::Seed(7);
        DataState::Reset();
    }
    void TearDown() override {
        DataState::Reset();
        engine::Settings::Use(nullptr);
    }

    // Every distinct result of `draw` over `count` calls.
    template <typename Draw>
    static auto Distinct(Draw draw, int count = 2000) {
        std::set<decltype(draw())> seen;
        for (int i = 0; i < count; ++i) seen.insert(draw());
        return seen;
    }

    static std::set<int> Span(int first, int last) {
        std::set<int> values;
        for (int v = first; v <= last; ++v) values.insert(v);
        return values;
    }

    engine::MemorySettingsStore store;
};
