// Ease: the curves a tweened move can follow. A curve maps the share of a move's time
// that has passed (0 to 1) to the share of the way covered; OutBack runs past the end
// (about 10 % at most) and settles back on it, the customary back ease-out.
#pragma once

namespace engine {

enum class Ease { Linear, OutBack };

// The share of the way covered at time share `t`, clamped to [0, 1]; 0 at 0 and 1 at 1.
float EaseValue(Ease ease, float t);

} // namespace engine
