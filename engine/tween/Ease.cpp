// Ease: the curves come from tweeny's easing table, so their shape (the back overshoot
// constant 1.70158 included) is the one every tweening library agrees on.
#include "engine/tween/Ease.h"

// tweeny uses the fixed-width integer types without including their header.
#include <cstdint>
#include <tweeny/tweeny.h>

#include <algorithm>

namespace engine {

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear: return tweeny::easing::linear.run(t, 0.0f, 1.0f);
    case Ease::OutBack: return tweeny::easing::backOut.run(t, 0.0f, 1.0f);
    }
    return t;
}

} // namespace engine
