// AutoplayedBattle: whole battle frames as the headless game runs them with --battle
// --autoplay: the standard frame steps (UI layout and widget input included), the
// built-in aimer on the player's side, the bot on the other, from the countdown to the
// end screen. When a battle is over (the victory or defeat screen is up) the game is set
// up afresh with the same seed (upkeep), so every run plays the same battles.
#pragma once

#include "app/common/AutoPlayer.h"
#include "bench/BenchScene.h"
#include "engine/platform/SettingsStore.h"

#include <memory>

namespace bench {

class AutoplayedBattle : public BenchScene {
public:
    AutoplayedBattle();
    ~AutoplayedBattle() override;

    void Frame() override;
    bool NeedsUpkeep() const override;
    void Upkeep() override { StartAgain(); }

    // Frames run since the current battle started.
    long long BattleFrames() const { return battleFrames; }

private:
    void StartAgain();

    std::unique_ptr<engine::MemorySettingsStore> store;
    std::unique_ptr<sinkshot::AutoPlayer> autoPlayer;
    long long battleFrames = 0;
};

} // namespace bench
