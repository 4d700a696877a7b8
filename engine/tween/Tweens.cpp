/*
 * Steps the sequences held in the bound TweensState and clears out those that are over. The list
 * is looked up at each call, not kept here.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/BoundState.h"
#include "engine/core/Time.h"
#include "engine/tween/TweensState.h"

#include <memory>
#include <vector>

namespace engine {

namespace {
std::vector<std::unique_ptr<TweenSequence>>& Running() { return BoundState<TweensState>::Get().Running; }
} // namespace

TweenSequence& Tweens::Sequence(SceneObject& target) {
    Running().push_back(std::make_unique<TweenSequence>(target, Time::FrameCount()));
    return *Running().back();
}

void Tweens::Advance(float deltaTime) {
    auto& running = Running();
    const int64_t frame = Time::FrameCount();
    // A completion action may add sequences: walk by index over those that were there.
    const size_t count = running.size();
    // The second bound covers a list that has become shorter during the walk.
    for (size_t i = 0; i < count && i < running.size(); ++i) {
        TweenSequence& sequence = *running[i];
        // Skipped in its first frame, as this delta covers time before it was asked for.
        if (sequence.CreatedFrame() == frame) continue;
        sequence.Advance(deltaTime);
    }
    // Removed only after the walk, so the indices above stay true.
    std::erase_if(running, [](const std::unique_ptr<TweenSequence>& s) { return s->IsOver(); });
}

size_t Tweens::Count() { return Running().size(); }

} // namespace engine
