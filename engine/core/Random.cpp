/*
 * Forwards draws to the one generator in the bound RandomState, so an extra draw anywhere shifts
 * all later ones.
 */
#include "engine/core/Random.h"

#include "engine/core/BoundState.h"
#include "engine/core/RandomState.h"

#include <chrono>
#include <random>

namespace engine {

namespace {
RandomStream& Generator() { return BoundState<RandomState>::Get().Generator; }
} // namespace

void Random::Seed(uint64_t seed) { Generator().Seed(seed); }

uint64_t Random::CurrentSeed() { return Generator().CurrentSeed(); }

// Leaves the generator untouched. Two 32-bit draws fill the halves, and the clock is mixed in
// because random_device may be deterministic on some platforms.
uint64_t Random::EntropySeed() {
    std::random_device device;
    const uint64_t hi = device();
    const uint64_t lo = device();
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return ((hi << 32) | lo) ^ now;
}

uint32_t Random::NextUInt() { return Generator().NextUInt(); }

int Random::Range(int a, int b) { return Generator().Range(a, b); }

float Random::Range(float a, float b) { return Generator().Range(a, b); }

} // namespace engine
