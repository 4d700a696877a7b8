#include "engine/tween/Tweens.h"

namespace engine {

void Tweens::Advance(float) {}

} // namespace engine
