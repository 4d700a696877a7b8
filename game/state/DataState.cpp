/*
 * Fills and clears the global phase and the two combat records, and answers phase questions by
 * comparing the single GameState field, so no two predicates hold at once.
 */
#include "game/state/DataState.h"

#include "game/progression/UpgradeItemHelper.h"

void DataState::Initialise() {
    GameState = ::GameState::MAIN_MENU;
    Player = UpgradeItemHelper::GetCharacteristics();
    BotPlayer = UpgradeItemHelper::GetBotCharacteristics();
}

void DataState::Reset() {
    GameState = ::GameState::MAIN_MENU;
    // Drops only this reference; a record still held elsewhere lives on until its last holder lets
    // go.
    Player.reset();
    BotPlayer.reset();
}

bool DataState::IsMainMenu() { return GameState == ::GameState::MAIN_MENU; }
bool DataState::IsFindingOpponentMenu() { return GameState == ::GameState::FINDING_OPPONENT; }
bool DataState::IsTutorialMenu() { return GameState == ::GameState::TUTORIAL; }
bool DataState::IsStarting() { return GameState == ::GameState::IS_STARTING; }
bool DataState::IsPlaying() { return GameState == ::GameState::IN_GAME; }
bool DataState::IsWinMenu() { return GameState == ::GameState::END_GAME_WIN; }
bool DataState::IsLoseMenu() { return GameState == ::GameState::END_GAME_LOOSE; }
