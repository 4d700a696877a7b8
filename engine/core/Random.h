// Random: the one seeded generator of the whole game (xoshiro128** under a splitmix64
// seeding), hand-written so that desktop, browser and headless runs draw the same
// sequence for the same seed, whatever the standard library.
// Integers are drawn from [a, b) with b excluded; floats from [a, b] with both ends included.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    static uint64_t CurrentSeed();
    // A seed from the operating system's entropy, for a played game.
    static uint64_t EntropySeed();

    // Uniform integer in [a, b); returns a when b <= a.
    static int Range(int a, int b);
    // Uniform float in [a, b], both ends included.
    static float Range(float a, float b);
    // Raw 32 random bits.
    static uint32_t NextUInt();
};

} // namespace engine
