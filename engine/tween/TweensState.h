// TweensState: the running tween sequences (Tweens.h). Private to its folder; held and
// bound by the EngineContext.
#pragma once

#include "engine/tween/TweenSequence.h"

#include <memory>
#include <vector>

namespace engine {

struct TweensState {
    // Owned one by one so that references handed out stay put while the list grows.
    std::vector<std::unique_ptr<TweenSequence>> Running;
};

} // namespace engine
