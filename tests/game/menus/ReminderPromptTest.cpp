// The prompt that asks whether the game may send reminders: never on a first load, on
// the main menu after a victory only where the platform can deliver and nobody has
// answered; "yes" leaves the asking to the platform inside that tap, "no" is declined
// once and for all; a prompt left for a battle goes away unanswered.
#include "MenuSceneFixture.h"

#include "engine/platform/ReminderPermission.h"
#include "game/menus/ReminderPrompt.h"

#include <vector>

namespace {

using engine::ReminderAnswer;

class ReminderPromptTest : public MenuSceneFixture {
protected:
    void SetUp() override {
        MenuSceneFixture::SetUp(); // resets the engine, the platform's half included
        ReminderPrompt::Reset();
        engine::ReminderPermission::Use({
            [this] { return answer; },
            [this](const std::string& widget) { calls.push_back("ask on " + widget); },
            [this] { calls.push_back("cancel"); },
            [this] {
                calls.push_back("decline");
                answer = ReminderAnswer::Declined;
            },
        });
    }
    void TearDown() override {
        engine::ReminderPermission::Reset();
        ReminderPrompt::Reset();
        MenuSceneFixture::TearDown();
    }

    // A victory's end screen, then the tap's frame (the phase is the main menu's while
    // the old scene still stands), then the freshly loaded main menu.
    void WinAndReturn() {
        DataState::GameState = GameState::END_GAME_WIN;
        Frames(1);
        DataState::GameState = GameState::MAIN_MENU;
        Frames(1);
        Load();
        Frames(1);
    }
    static bool Shown() { return Object("ReminderPrompt").ActiveSelf(); }

    ReminderAnswer answer = ReminderAnswer::NotAsked;
    std::vector<std::string> calls;
};

TEST_F(ReminderPromptTest, AsksAfterAVictoryAndNoIsNeverAskedAgain) {
    Frames(30);
    EXPECT_FALSE(Shown()) << "never at the first load";

    WinAndReturn();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(TextOf("ReminderPrompt/Card/Question"), "Remind me to come back?");
    EXPECT_EQ(calls, std::vector<std::string>{"ask on ReminderYes"});

    Tap("ReminderPrompt/Card/ReminderNo");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(calls.back(), "decline");
    EXPECT_TRUE(store.Values().empty()) << "the answer is not one of the game's stored values";

    WinAndReturn();
    EXPECT_FALSE(Shown()) << "declined: not asked after later victories";
}

TEST_F(ReminderPromptTest, YesLeavesTheAskingToThePlatformAndABattleTakesThePromptAway) {
    WinAndReturn();
    ASSERT_TRUE(Shown());
    Tap("ReminderPrompt/Card/ReminderYes");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(calls, std::vector<std::string>{"ask on ReminderYes"}) << "the platform asked inside the tap";

    answer = ReminderAnswer::NotAsked; // the browser's own dialog was dismissed
    WinAndReturn();
    ASSERT_TRUE(Shown());
    Tap("MainMenu/PlayButton");
    Frames(1);
    EXPECT_FALSE(Shown()) << "unanswered, it goes with the menu";
    EXPECT_EQ(calls.back(), "cancel");
}

TEST_F(ReminderPromptTest, NothingIsAskedWhereRemindersCannotBeDelivered) {
    answer = ReminderAnswer::Unavailable;
    WinAndReturn();
    EXPECT_FALSE(Shown());
    answer = ReminderAnswer::Granted;
    WinAndReturn();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(calls.empty());
}

} // namespace
