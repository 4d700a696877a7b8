// Tweens: the running tween sequences of the game, advanced once per frame by the engine
// (after the routines, before removed objects go).
//
//   engine::Tweens::Sequence(coin)
//       .MoveTo(scatter, 0.4f, engine::Ease::OutBack)
//       .MoveTo(target, 0.3f, engine::Ease::Linear)
//       .OnComplete([] { ... });
//
// A sequence plays from the frame after the one it was made in (as a routine's wait
// counts from the next frame), so a move of d seconds ends d seconds after it was asked
// for. A sequence whose object is gone is dropped without completing. The running
// sequences live in the EngineContext; its Reset drops them without completing them.
#pragma once

#include "engine/tween/TweenSequence.h"

#include <cstddef>

namespace engine {

class SceneObject;

class Tweens {
public:
    // A new, empty sequence for `target`; the reference stays valid while it runs.
    static TweenSequence& Sequence(SceneObject& target);
    static void Advance(float deltaTime);
    // Sequences still running.
    static size_t Count();
};

} // namespace engine
