#include "engine/tween/TweenSequence.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

namespace engine {

namespace {
// The routines' tolerance: sixty frames of 1/60 s end a one-second move.
constexpr double Tolerance = 1e-4;
} // namespace

TweenSequence::TweenSequence(SceneObject& object, int64_t frame) : target(object.Handle()), createdFrame(frame) {}

TweenSequence& TweenSequence::MoveTo(const Vec3& worldPosition, float duration, Ease ease) {
    moves.push_back({worldPosition, std::max(0.0f, duration), ease});
    return *this;
}

TweenSequence& TweenSequence::OnComplete(std::function<void()> action) {
    onComplete = std::move(action);
    return *this;
}

SceneObject* TweenSequence::LiveTarget() const {
    SceneObject* object = target.Get();
    return object && !object->IsRemoved() ? object : nullptr;
}

void TweenSequence::BeginMove(SceneObject& object) {
    from = object.transform.WorldPosition();
    moveBegun = true;
}

bool TweenSequence::Advance(float deltaTime) {
    if (over) return false;
    SceneObject* object = LiveTarget();
    if (!object) {
        // Its object went: the sequence goes with it, and nobody is told it completed.
        over = true;
        onComplete = nullptr;
        return false;
    }
    double left = deltaTime;
    while (current < moves.size()) {
        const Move& move = moves[current];
        if (!moveBegun) BeginMove(*object);
        elapsed += left;
        if (elapsed < move.Duration - Tolerance) {
            const float share = static_cast<float>(elapsed / move.Duration);
            object->transform.SetWorldPosition(from + (move.To - from) * EaseValue(move.Curve, share));
            return true;
        }
        // The move ends on its point exactly; the time beyond it goes to the next move.
        object->transform.SetWorldPosition(move.To);
        left = std::max(0.0, elapsed - move.Duration);
        elapsed = 0.0;
        moveBegun = false;
        ++current;
    }
    over = true;
    // Taken out first: the action may start new sequences or remove this object.
    std::function<void()> action = std::move(onComplete);
    onComplete = nullptr;
    if (action) action();
    return false;
}

} // namespace engine
