// GameState: the phase the game is in. Stored as a 32-bit integer; the values are fixed.
#pragma once

#include <cstdint>

enum class GameState : int32_t {
    MAIN_MENU = 0,
    IN_GAME = 1,
    END_GAME_WIN = 2,
    END_GAME_LOOSE = 3,
    TUTORIAL = 4,
    FINDING_OPPONENT = 5,
    IS_STARTING = 6,
    IS_ENDING = 7,
};

// Every phase, in the order of their values (for lookups by name).
inline constexpr GameState AllGameStates[] = {
    GameState::MAIN_MENU,  GameState::IN_GAME,          GameState::END_GAME_WIN, GameState::END_GAME_LOOSE,
    GameState::TUTORIAL,   GameState::FINDING_OPPONENT, GameState::IS_STARTING,  GameState::IS_ENDING,
};

const char* GameStateName(GameState state);
