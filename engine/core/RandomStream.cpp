// RandomStream: see RandomStream.h. The one generator of the engine: Random draws from a
// stream kept in its state.
#include "engine/core/RandomStream.h"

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

void RandomStream::Seed(uint64_t newSeed) {
    seed = newSeed;
    uint64_t x = newSeed;
    const uint64_t a = SplitMix(x);
    const uint64_t b = SplitMix(x);
    words[0] = static_cast<uint32_t>(a);
    words[1] = static_cast<uint32_t>(a >> 32);
    words[2] = static_cast<uint32_t>(b);
    words[3] = static_cast<uint32_t>(b >> 32);
    if ((words[0] | words[1] | words[2] | words[3]) == 0) words[0] = 1;
}

uint32_t RandomStream::NextUInt() {
    uint32_t* state = words;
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

int RandomStream::Range(int a, int b) {
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Rejection keeps every value of the span equally likely.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t r;
    do {
        r = NextUInt();
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(r % span));
}

float RandomStream::Range(float a, float b) {
    // 24 bits over [0, 2^24 - 1] so that both ends can be drawn exactly.
    const double u = static_cast<double>(NextUInt() >> 8) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - a) * u);
}

} // namespace engine
