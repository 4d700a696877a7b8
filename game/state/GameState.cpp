/*
 * Gives each phase its enumerator's spelling as a string literal, which callers need not free.
 */
#include "game/state/GameState.h"

const char* GameStateName(GameState state) {
    switch (state) {
    case GameState::MAIN_MENU: return "MAIN_MENU";
    case GameState::IN_GAME: return "IN_GAME";
    case GameState::END_GAME_WIN: return "END_GAME_WIN";
    case GameState::END_GAME_LOOSE: return "END_GAME_LOOSE";
    case GameState::TUTORIAL: return "TUTORIAL";
    case GameState::FINDING_OPPONENT: return "FINDING_OPPONENT";
    case GameState::IS_STARTING: return "IS_STARTING";
    case GameState::IS_ENDING: return "IS_ENDING";
    }
    // Reached only by an integer outside 0 to 7 cast to GameState.
    return "UNKNOWN";
}
