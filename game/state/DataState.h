// DataState: the global state of the game that outlives scene reloads: the phase and
// the two combat records, the player's and the opponent's. Public fields, read and
// written directly; one predicate per phase (none for IS_ENDING).
//
// Initialisation: the entry point calls Initialise() once, after the settings store is
// in place and before any scene is built. Records are shared by pointer: a refresh puts
// a new record in place, so a holder of the old one keeps consistent values.
#pragma once

#include "game/state/Characteristics.h"
#include "game/state/GameState.h"

#include <memory>

class DataState {
public:
    DataState() = delete;

    // The member is named after its type, so the type is always spelled ::GameState here.
    static inline ::GameState GameState = ::GameState::MAIN_MENU;
    static inline std::shared_ptr<Characteristics> Player;
    static inline std::shared_ptr<Characteristics> BotPlayer;

    // Phase MAIN_MENU, then the player's record from the stored levels, then the
    // opponent's drawn around them (in that order: the draw reads the stored levels).
    static void Initialise();
    // Back to the state before Initialise(): MAIN_MENU and no records (tests).
    static void Reset();

    static bool IsMainMenu();
    static bool IsFindingOpponentMenu();
    static bool IsTutorialMenu();
    static bool IsStarting();
    static bool IsPlaying();
    static bool IsWinMenu();
    static bool IsLoseMenu();
};
