// EffectsRandom: the generator that the battle's effects draw from (debris, splashes,
// the camera's shake), apart from the game's own, so that effects never change the
// game's draws. Seeded from the game's seed with every scene build, so a run and its
// screenshots repeat.
#pragma once

#include "engine/core/RandomStream.h"

#include <cstdint>

class EffectsRandom {
public:
    EffectsRandom() = delete;
    static engine::RandomStream& Stream() { return stream; }
    static void Reseed(uint64_t gameSeed) { stream.Seed(gameSeed ^ 0xEFFEC75ull); }

private:
    static inline engine::RandomStream stream{1};
};
