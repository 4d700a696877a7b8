// PhysicsState: gravity and the time accumulated towards the next fixed step (Physics.h).
// Private to its folder; held and bound by the EngineContext.
#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

struct PhysicsState {
    Vec3 Gravity{0.0f, -9.81f, 0.0f};
    double Accumulator = 0.0;
};

} // namespace engine
