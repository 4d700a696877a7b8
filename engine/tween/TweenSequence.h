// TweenSequence: moves one scene object's world position through a list of points, one
// after the other, each over its own duration and along its own ease, then runs its
// completion action once.
//
// The sequence holds its object by handle: if the object is removed (or marked for
// removal) before the end, the sequence stops where it is and its completion action
// never runs. Each move starts from wherever the object is when that move begins.
// Sequences are made and advanced by Tweens (Tweens.h); time is game time.
#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class SceneObject;

class TweenSequence {
public:
    TweenSequence(SceneObject& target, int64_t createdFrame);

    // Appends a move to `worldPosition` over `duration` seconds.
    TweenSequence& MoveTo(const Vec3& worldPosition, float duration, Ease ease);
    // The action run once, right after the last move ends.
    TweenSequence& OnComplete(std::function<void()> action);

    // Advances by `deltaTime` seconds; false once the sequence is over (ended or dropped).
    bool Advance(float deltaTime);
    bool IsOver() const { return over; }
    int64_t CreatedFrame() const { return createdFrame; }
    ObjectHandle Target() const { return target; }

private:
    struct Move {
        Vec3 To{0.0f};
        float Duration = 0.0f;
        Ease Curve = Ease::Linear;
    };

    SceneObject* LiveTarget() const;
    void BeginMove(SceneObject& object);

    ObjectHandle target;
    int64_t createdFrame = 0;
    std::vector<Move> moves;
    size_t current = 0;
    bool moveBegun = false;
    Vec3 from{0.0f};
    double elapsed = 0.0;
    bool over = false;
    std::function<void()> onComplete;
};

} // namespace engine
