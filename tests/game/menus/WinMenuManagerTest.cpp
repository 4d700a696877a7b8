// The victory screen: trophies stored at once, the burst 1 s later, the 30 coins only
// when its last coin lands, the prompt 1 s after that, and no tap, double call or held
// finger that awards anything twice or leaves early.
#include "MenuSceneFixture.h"

#include "game/menus/WinMenuManager.h"

namespace {

// Follows the victory screen frame by frame, from Win through the coin burst to the prompt and the
// way back to the menu. Trophies are stored inside the call, while the coins wait for the burst,
// so the tests poll the store, the labels, the sound log and the flying coins after each frame.
// The prompt's Enabled flag decides whether a tap's release may leave.
class WinMenuManagerTest : public MenuSceneFixture {
protected:
    void SetUp() override {
        MenuSceneFixture::SetUp();
        // The scene gets its first frame before the phase changes to the end of a battle.
        Frames(1);
        DataState::GameState = GameState::IS_ENDING;
    }
    static WinMenuManager& Screen() { return *WinMenuManager::Instance; }
    static bool PromptShown() { return Screen().TapToContinue->Enabled; }
    // The counter's icon has the same name as the flying coins, so one is taken off: eleven
    // matches mean ten in flight. Coins marked as removed may still be among the children and are
    // left out.
    static int CoinsInFlight() {
        int coins = 0;
        for (const auto& child : Object("WinMenu").Children())
            if (child->Name == "CoinImage" && child->ActiveSelf() && !child->IsRemoved()) ++coins;
        return coins - 1; // the counter's own icon
    }
    static int CoinSounds() { return engine::AudioLog::PlayCount("Sounds/add-coin"); }
    static engine::Vec2 Anywhere() { return {540.0f, 960.0f}; }
};

TEST_F(WinMenuManagerTest, AVictoryAtZeroStoresTrophiesAtOnceAndTheCoinsOnlyWhenTheBurstLands) {
    Screen().Win();
    EXPECT_EQ(DataState::GameState, GameState::END_GAME_WIN);
    const int gained = StoredInt("PlayerTrophy", 0);
    EXPECT_GE(gained, 7);
    EXPECT_LE(gained, 11);
    EXPECT_EQ(Screen().TrophiesEarned->text, "+" + std::to_string(gained));
    EXPECT_EQ(Screen().TrophyCount->text, std::to_string(gained));
    EXPECT_EQ(Screen().CoinCount->text, "0");
    EXPECT_EQ(Screen().CoinEarned->text, "+30");
    EXPECT_FALSE(PromptShown());

    // Frame by frame: the burst starts 1 s after, its last coin lands 0.55 to 1.1 s
    // later, and the prompt comes 1 s after the coins are stored.
    int burstFrame = -1, coinsFrame = -1, promptFrame = -1, mostInFlight = 0;
    // The latest expected prompt is at 1 + 1.1 + 1 = 3.1 s, so 4 s leaves room, and the loop ends
    // early once the prompt is seen.
    for (int frame = 1; frame <= FramesFor(4.0) && promptFrame < 0; ++frame) {
        Frames(1);
        // The burst plays its sound once as it starts, which makes the play count the mark for its
        // first frame.
        if (burstFrame < 0 && CoinSounds() == 1) burstFrame = frame;
        mostInFlight = std::max(mostInFlight, CoinsInFlight());
        if (coinsFrame < 0 && StoredInt("PlayerCoin", 0) == 30) {
            coinsFrame = frame;
            EXPECT_EQ(Screen().CoinCount->text, "30");
        }
        // Until the store holds the 30 coins, the label must not run ahead of it.
        if (coinsFrame < 0) {
            EXPECT_EQ(Screen().CoinCount->text, "0") << "frame " << frame;
        }
        if (PromptShown()) promptFrame = frame;
    }
    EXPECT_TRUE(Object("WinMenu").ActiveSelf());
    EXPECT_EQ(burstFrame, FramesFor(1.0));
    EXPECT_EQ(mostInFlight, 10) << "all ten coins fly together";
    EXPECT_GE(coinsFrame - burstFrame, FramesFor(0.55));
    EXPECT_LE(coinsFrame - burstFrame, FramesFor(1.1));
    // The wait is counted from the frame in which the coins were stored, not from the burst, whose
    // length varies.
    EXPECT_EQ(promptFrame - coinsFrame, FramesFor(1.0));
    Frames(1);
    EXPECT_EQ(CoinsInFlight(), 0) << "every coin has landed and gone";
    EXPECT_EQ(StoredInt("PlayerCoin", 0), 30);
    EXPECT_EQ(CoinSounds(), 1);
}

TEST_F(WinMenuManagerTest, ASecondWinAwardsNothingMore) {
    // Written after the scene was loaded, so Win has to read the count when it is called. From 29,
    // a gain of at least 7 gives 36 or more.
    store.SetInt("PlayerTrophy", 29);
    Screen().Win();
    const int afterFirst = StoredInt("PlayerTrophy", 0);
    const std::string shown = Screen().TrophiesEarned->text;
    Screen().Win();
    EXPECT_EQ(StoredInt("PlayerTrophy", 0), afterFirst);
    EXPECT_EQ(Screen().TrophiesEarned->text, shown);
    // Long enough for a second burst to land and pay, had the second call started one.
    Frames(FramesFor(4.0));
    EXPECT_EQ(StoredInt("PlayerCoin", 0), 30) << "one burst, one award";
    EXPECT_EQ(CoinSounds(), 1);
    EXPECT_GE(afterFirst - 29, 7) << "the gain is drawn from the count before the change";
    EXPECT_EQ(Object("WinMenu/RankContent/CurrentRankName").GetComponent<engine::Text>()->text, "SILVER")
        << "the rank panel follows the new count";
}

TEST_F(WinMenuManagerTest, TapsBeforeThePromptDoNothingAndOnlyTheReleaseLeaves) {
    Screen().Win();
    int frames = 0;
    // The frame limit ends the loop if the prompt never comes, and the assertion after it then
    // reports the failure.
    while (!PromptShown() && frames < FramesFor(4.0)) {
        engine::Input::QueueTouchDown(0, Anywhere());
        engine::Input::QueueTouchUp(0, Anywhere());
        Frames(1);
        ++frames;
        ASSERT_EQ(DataState::GameState, GameState::END_GAME_WIN) << "a tap before the prompt, frame " << frames;
    }
    ASSERT_TRUE(PromptShown());
    Press(Anywhere());
    // The finger stays down for a full second after the prompt is up, so the press alone is shown
    // not to count.
    Frames(FramesFor(1.0));
    EXPECT_EQ(DataState::GameState, GameState::END_GAME_WIN) << "a finger held down does not leave";
    const engine::ObjectHandle screen(&Object("WinMenu"));
    Release(Anywhere());
    EXPECT_EQ(DataState::GameState, GameState::MAIN_MENU);
    // Release runs one frame, and the reload takes place at the end of that same frame.
    EXPECT_FALSE(screen.IsAlive()) << "the scene was loaded again";
    Frames(1);
    EXPECT_EQ(TextOf("MainMenu/CoinCount"), "30");
    // The gain is random, so the label is compared with the stored count and not with a fixed
    // number.
    EXPECT_EQ(TextOf("MainMenu/TrophyCount"), std::to_string(StoredInt("PlayerTrophy", 0)));
}

} // namespace
