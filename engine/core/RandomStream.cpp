// RandomStream: see RandomStream.h. The generator and its draws are RandomState's own.
#include "engine/core/RandomStream.h"

namespace engine {

void RandomStream::Seed(uint64_t seed) { state.Reseed(seed); }

uint32_t RandomStream::NextUInt() { return state.Next(); }

int RandomStream::Range(int a, int b) { return state.Range(a, b); }

float RandomStream::Range(float a, float b) { return state.Range(a, b); }

} // namespace engine
