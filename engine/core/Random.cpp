#include "engine/core/Random.h"

#include "engine/core/BoundState.h"
#include "engine/core/RandomState.h"

#include <chrono>
#include <random>

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
} // namespace

void RandomState::Reseed(uint64_t seed) {
    Seed = seed;
    uint64_t x = seed;
    const uint64_t a = SplitMix(x);
    const uint64_t b = SplitMix(x);
    Words[0] = static_cast<uint32_t>(a);
    Words[1] = static_cast<uint32_t>(a >> 32);
    Words[2] = static_cast<uint32_t>(b);
    Words[3] = static_cast<uint32_t>(b >> 32);
    if ((Words[0] | Words[1] | Words[2] | Words[3]) == 0) Words[0] = 1;
}

uint32_t RandomState::Next() {
    uint32_t* state = Words;
    const uint32_t result = Rotl(state[1] * 5, 7) * 9;
    const uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 11);
    return result;
}

void Random::Seed(uint64_t seed) { BoundState<RandomState>::Get().Reseed(seed); }

uint64_t Random::CurrentSeed() { return BoundState<RandomState>::Get().Seed; }

uint64_t Random::EntropySeed() {
    std::random_device device;
    const uint64_t hi = device();
    const uint64_t lo = device();
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return ((hi << 32) | lo) ^ now;
}

uint32_t Random::NextUInt() { return BoundState<RandomState>::Get().Next(); }

int RandomState::Range(int a, int b) {
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Rejection keeps every value of the span equally likely.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t r;
    do {
        r = Next();
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(r % span));
}

float RandomState::Range(float a, float b) {
    // 24 bits over [0, 2^24 - 1] so that both ends can be drawn exactly.
    const double u = static_cast<double>(Next() >> 8) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - a) * u);
}

int Random::Range(int a, int b) { return BoundState<RandomState>::Get().Range(a, b); }

float Random::Range(float a, float b) { return BoundState<RandomState>::Get().Range(a, b); }

} // namespace engine
