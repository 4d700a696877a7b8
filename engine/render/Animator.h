// Animator: plays named clips when a trigger of that name is fired. The clips are the
// renderer's ("Floating": rise and fade; "Play": pop and fade); the data here records
// which trigger fired and when, so headless runs and tests can see it too.
#pragma once

#include "engine/core/Component.h"

#include <map>
#include <string>

namespace engine {

class Animator : public ComponentBase<Animator> {
public:
    void SetTrigger(const std::string& name);

    const std::string& CurrentClip() const { return currentClip; }
    int TriggerCount(const std::string& name) const;
    // Seconds since the current clip began, or a negative value if none has played.
    double ClipTime() const;

private:
    std::string currentClip;
    double clipStartTime = -1.0;
    std::map<std::string, int> triggerCounts;
};

} // namespace engine
