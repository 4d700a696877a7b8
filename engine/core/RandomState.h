// RandomState: the words of the one generator (xoshiro128**) and the seed it last took
// (Random.h). Private to its folder; held and bound by the EngineContext; a fresh state
// is seeded with 1.
#pragma once

#include <cstdint>

namespace engine {

struct RandomState {
    RandomState() { Reseed(1); }

    // Sets the words from `seed` through splitmix64.
    void Reseed(uint64_t seed);
    // The next 32 random bits.
    uint32_t Next();
    // Uniform integer in [a, b); a when b <= a.
    int Range(int a, int b);
    // Uniform float in [a, b], both ends included.
    float Range(float a, float b);

    uint32_t Words[4] = {1, 2, 3, 4};
    uint64_t Seed = 1;
};

} // namespace engine
