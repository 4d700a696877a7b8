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

const char* GameStateName(GameState state);
