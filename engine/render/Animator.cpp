/*
 * Records the latest trigger as the current clip with its game-time start, and counts firings per
 * name; firing the same name again restarts its time.
 */
#include "engine/render/Animator.h"

#include "engine/core/Time.h"

namespace engine {

void Animator::SetTrigger(const std::string& name) {
    currentClip = name;
    clipStartTime = Time::GameTime();
    ++triggerCounts[name];
}

int Animator::TriggerCount(const std::string& name) const {
    auto it = triggerCounts.find(name);
    return it == triggerCounts.end() ? 0 : it->second;
}

double Animator::ClipTime() const { return clipStartTime < 0.0 ? -1.0 : Time::GameTime() - clipStartTime; }

} // namespace engine
