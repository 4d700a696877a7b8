// CrowdedBattle: one crowded battle frame: both previews walking all 501 points of their
// arc with an overlap query each, N balls in flight, both gates sliding, and the rest of
// the field's components, physics steps and routines. Every 30 frames the balls are
// put back high over the field (upkeep), so all of them stay in free flight.
//
// The UI layout pass that the game's entry points run before each frame is left out:
// it is the screens' cost, not the battle's (AutoplayedBattle has it).
#pragma once

#include "bench/BenchScene.h"
#include "engine/core/ObjectHandle.h"
#include "engine/platform/SettingsStore.h"

#include <vector>

namespace bench {

class CrowdedBattle : public BenchScene {
public:
    explicit CrowdedBattle(int ballCount);
    ~CrowdedBattle() override;

    void Frame() override;
    bool NeedsUpkeep() const override { return relaunchDue; }
    void Upkeep() override;

private:
    // Puts every ball back high over the field with a velocity of a shot.
    void Relaunch();

    engine::MemorySettingsStore store;
    std::vector<engine::ObjectHandle> balls;
    int frames = 0;
    bool relaunchDue = false;
};

} // namespace bench
