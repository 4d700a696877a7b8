// RandomStream: a seeded generator of its own, for draws that must never change the
// game's (the battle's effects, the autoplayer's deliberate aiming error). It is the same
// kind of generator as Random (xoshiro128** under a splitmix64 seeding), so a stream
// repeats exactly on every target; a stream seeded from the game's seed and a salt of its
// own repeats with the game. Integers from [a, b) with b excluded; floats from [a, b].
#pragma once

#include <cstdint>

namespace engine {

class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) { Seed(seed); }

    // Sets the words from `seed` through splitmix64.
    void Seed(uint64_t seed);
    // The seed it last took.
    uint64_t CurrentSeed() const { return seed; }
    // The next 32 random bits.
    uint32_t NextUInt();
    // Uniform integer in [a, b); returns a when b <= a.
    int Range(int a, int b);
    // Uniform float in [a, b], both ends included.
    float Range(float a, float b);

private:
    uint32_t words[4] = {1, 2, 3, 4};
    uint64_t seed = 1;
};

} // namespace engine
