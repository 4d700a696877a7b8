// The defeat screen: the capped loss stored at once, coins untouched, the prompt 2 s
// later, and no second call or early tap that changes anything; its line tells how close
// the battle was and suggests an upgrade only when one can be bought.
#include "MenuSceneFixture.h"
#include "../TowerFloors.h"

#include "app/common/GameSetup.h"
#include "game/menus/LoseMenuManager.h"

namespace {

// Drives the defeat screen in the real main scene, first by calling Lose() directly and then
// through battles in which the player's tower is set to zero floors. The store is filled before
// Load(), because the scene takes its figures from there. Results are read from the phase in
// DataState, the labels on screen and the stored values, which have to agree. Frames() moves time
// on, so delays are counted in whole frames.
class LoseMenuManagerTest : public MenuSceneFixture {
protected:
    void SetUp() override {
        MenuSceneFixture::SetUp();
        DataState::GameState = GameState::IS_ENDING;
    }
    // Fetched anew on each call, since Load() replaces the scene and a kept reference would point
    // into the old one.
    static LoseMenuManager& Screen() { return *LoseMenuManager::Instance; }
    static bool PromptShown() { return Screen().TapToRetry->Enabled; }
};

TEST_F(LoseMenuManagerTest, ADefeatAtZeroLosesNothingAndLeavesTheCoins) {
    store.SetInt("PlayerCoin", 12);
    Load();
    Frames(1);
    Screen().Lose();
    EXPECT_EQ(DataState::GameState, GameState::END_GAME_LOOSE);
    EXPECT_EQ(Screen().TrophiesLose->text, "-0");
    // The fallback of -1 tells a stored 0 from a count that was never written.
    EXPECT_EQ(StoredInt("PlayerTrophy", -1), 0);
    EXPECT_EQ(Screen().TrophyCount->text, "0");
    EXPECT_EQ(Screen().CoinCount->text, "12");
    Frames(FramesFor(3.0));
    EXPECT_EQ(StoredInt("PlayerCoin", 0), 12);
}

TEST_F(LoseMenuManagerTest, TheLossIsDrawnOnceAndThePromptComesTwoSecondsLater) {
    store.SetInt("PlayerTrophy", 50);
    Load();
    Frames(1);
    Screen().Lose();
    // The loss is drawn, so it is worked out from the store; starting at 50, even a loss of 7
    // stays clear of zero.
    const int lost = 50 - StoredInt("PlayerTrophy", 0);
    EXPECT_TRUE(lost >= 4 && lost <= 7) << lost;
    EXPECT_EQ(Screen().TrophiesLose->text, "-" + std::to_string(lost));
    Screen().Lose();
    EXPECT_EQ(StoredInt("PlayerTrophy", 0), 50 - lost) << "a second call removes nothing more";

    const engine::Vec2 anywhere{540.0f, 960.0f};
    // With 60 frames to the second, 2 s are 120 frames: this loop covers 1 to 119, and the frame
    // after it must bring the prompt.
    for (int frame = 1; frame < FramesFor(2.0); ++frame) {
        engine::Input::QueueTouchDown(0, anywhere);
        engine::Input::QueueTouchUp(0, anywhere);
        Frames(1);
        ASSERT_FALSE(PromptShown()) << "frame " << frame;
        ASSERT_EQ(DataState::GameState, GameState::END_GAME_LOOSE) << "a tap before the prompt, frame " << frame;
    }
    Frames(1);
    EXPECT_TRUE(PromptShown()) << "2 s after the defeat";
    Press(anywhere);
    EXPECT_EQ(DataState::GameState, GameState::END_GAME_LOOSE);
    Release(anywhere);
    EXPECT_EQ(DataState::GameState, GameState::MAIN_MENU);
    Frames(1);
    EXPECT_EQ(TextOf("MainMenu/TrophyCount"), std::to_string(50 - lost));
}

TEST_F(LoseMenuManagerTest, TheLineSaysHowCloseItWasAndSuggestsOnlyAnUpgradeThatCanBeBought) {
    struct Case {
        int BotFloors;   // the opponent's floors standing when the player's tower falls
        int Coins;
        int Levels;      // of all three upgrades
        const char* WhatHappened;
        const char* WhatNext;
    };
    // Level 1 costs 15, so the first row can just pay; level 10 is the top, so 5000 coins buy
    // nothing there, while at level 9 one step remains.
    const Case cases[] = {
        {1, 15, 1, "So close! They had 1 floor left", "Upgrade and try again"},
        {3, 0, 1, "Close! They had 3 floors left", "Aim for their top and try again"}, // nothing affordable
        {6, 5000, 10, "They still had 6 floors left", "Aim for their top and try again"}, // nothing left to buy
        {8, 5000, 9, "Their tower stood untouched", "Upgrade and try again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.WhatHappened);
        store.SetInt("PlayerCoin", c.Coins);
        for (const char* key : {"PlayerUpgradeItem1", "PlayerUpgradeItem2", "PlayerUpgradeItem3"}) store.SetInt(key, c.Levels);
        DataState::GameState = GameState::MAIN_MENU;
        Load();
        sinkshot::StartBattleDirectly();
        while (!DataState::IsPlaying()) Frames(1);
        auto& bot = *Scene().FindRoot("TowerBot")->GetComponent<TowerController>();
        SetFloors(bot, c.BotFloors);
        SetFloors(*Scene().FindRoot("TowerPlayer")->GetComponent<TowerController>(), 0);
        Frames(1);
        // Row one drops from 1 floor to 0 here, yet its text must still say 1 floor left.
        SetFloors(bot, c.BotFloors - 1); // a late ball: the count is the crush's
        // The wait stops as soon as the phase arrives and gives up after 4 s, so a missing defeat
        // fails the assertion below instead of looping forever.
        for (int frame = 0; frame < FramesFor(4.0) && DataState::GameState != GameState::END_GAME_LOOSE; ++frame) Frames(1);
        ASSERT_EQ(DataState::GameState, GameState::END_GAME_LOOSE);
        EXPECT_EQ(Screen().WhatHappened->text, c.WhatHappened);
        EXPECT_EQ(Screen().WhatNext->text, c.WhatNext);
    }
}

} // namespace
