// RandomState: the one generator of the game and the seed it last took (Random.h).
// Private to its folder; held and bound by the EngineContext; a fresh state is seeded
// with 1.
#pragma once

#include "engine/core/RandomStream.h"

namespace engine {

struct RandomState {
    RandomStream Generator{1};
};

} // namespace engine
