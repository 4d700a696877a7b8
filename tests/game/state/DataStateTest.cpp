// The global game state: one predicate per phase, and the first records.
#include "game/state/DataState.h"

#include "game/services/storage/PreferenceService.h"
#include "game/state/Constants.h"
#include "tests/game/GameTestFixture.h"

using Quorvale::Storage::PreferenceService;

namespace {

// Sets the global phase directly and asks every listed predicate about it, then checks what
// Initialise makes of the stored upgrade levels. DataState is static and shared, so each test sets
// the phase it starts from. Levels go in through PreferenceService, and Initialise must run again
// before the records reflect them.
class DataStateTest : public GameTestFixture {};

} // namespace

TEST_F(DataStateTest, ExactlyOnePredicatePerPhaseAndNoneWhileEnding) {
    struct Case {
        GameState phase;
        // Null marks a phase that has no predicate.
        bool (*predicate)();
    };
    const Case cases[] = {
        {GameState::MAIN_MENU, &DataState::IsMainMenu},
        {GameState::IN_GAME, &DataState::IsPlaying},
        {GameState::END_GAME_WIN, &DataState::IsWinMenu},
        {GameState::END_GAME_LOOSE, &DataState::IsLoseMenu},
        {GameState::TUTORIAL, &DataState::IsTutorialMenu},
        {GameState::FINDING_OPPONENT, &DataState::IsFindingOpponentMenu},
        {GameState::IS_STARTING, &DataState::IsStarting},
        {GameState::IS_ENDING, nullptr},
    };
    for (const Case& phase : cases) {
        DataState::GameState = phase.phase;
        for (const Case& other : cases) {
            if (!other.predicate) continue;
            // True is expected only where both rows hold the same predicate. During IS_ENDING the
            // expected side is a null pointer, which equals none of them, so all must answer
            // false.
            EXPECT_EQ(other.predicate(), other.predicate == phase.predicate)
                << "phase " << GameStateName(phase.phase) << ", predicate of " << GameStateName(other.phase);
        }
    }
}

TEST_F(DataStateTest, InitialiseStartsAtTheMainMenuWithRecordsFromTheStoredLevels) {
    // Starts away from the menu, so the check below proves that Initialise resets the phase.
    DataState::GameState = GameState::IN_GAME;
    DataState::Initialise();
    EXPECT_EQ(DataState::GameState, GameState::MAIN_MENU);
    ASSERT_TRUE(DataState::Player && DataState::BotPlayer);
    EXPECT_EQ(DataState::Player->ReloadTime, 4.0f);
    EXPECT_EQ(DataState::Player->ResistanceTower, 40.0f);
    EXPECT_EQ(DataState::Player->WeightBall, 2.5f);
    EXPECT_TRUE(DataState::BotPlayer->ReloadTime == 4.0f || DataState::BotPlayer->ReloadTime == 3.5f);

    // The opponent is drawn around the player's levels as stored at that moment.
    PreferenceService::Set<int>(Constants::PLAYER_UPGRADE_ITEM_2_KEY, 10);
    // The opponent varies between calls, so one draw could miss a wrong value.
    for (int i = 0; i < 50; ++i) {
        DataState::Initialise();
        EXPECT_EQ(DataState::Player->ResistanceTower, 90.0f);
        EXPECT_TRUE(DataState::BotPlayer->ResistanceTower == 80.0f || DataState::BotPlayer->ResistanceTower == 90.0f);
    }
}
