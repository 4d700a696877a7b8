/*
 * Plays out the opponent search as a chain of routine runs: entering sets the phase and starts the
 * first run, and each run waits, draws one opponent, counts it, then either starts the next run or
 * holds and moves the game on.
 */
#include "game/menus/FindingOpponentManager.h"

#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/CountryHelper.h"
#include "game/menus/PseudoGenerator.h"
#include "game/progression/TrophiesHandler.h"
#include "game/state/DataState.h"
#include "game/state/StoredValues.h"

#include <string>

void FindingOpponentManager::GoToFindingOpponent() {
    DataState::GameState = GameState::FINDING_OPPONENT;
    // Zeroed before the routine starts: a count left at 20 would end the next search after a
    // single draw.
    FindOpponentValueSearch = 0;
    RefreshInformationsPlayer();
    StartRoutine(FindOpponent());
}

void FindingOpponentManager::RefreshInformationsPlayer() {
    PlayerPseudo->text = StoredValues::Pseudo();
    PlayerTrophies->text = std::to_string(StoredValues::Trophies());
}

void FindingOpponentManager::LoadBotInformations() {
    BotPlayerPseudo->text = PseudoGenerator::GetPseudo();
    const int trophies = StoredValues::Trophies();
    BotPlayerTrophies->text = std::to_string(TrophiesHandler::GetTrophyCount(trophies));
    BotPlayerCountry->SpritePath = engine::Resources::LoadSprite(CountryHelper::GetRandomCountry());
    drawn = true;
}

engine::Routine FindingOpponentManager::FindOpponent() {
    co_await engine::Wait(DrawInterval);
    LoadBotInformations();
    // Counted after the draw, so the run making draw 20 finds 20 < 20 false and goes on to the
    // hold, about 3 s after the start.
    ++FindOpponentValueSearch;
    if (FindOpponentValueSearch < Draws) {
        // Each draw is a fresh run, so the draws stay 0.15 s apart at any frame rate.
        StartRoutine(FindOpponent());
        co_return;
    }
    co_await engine::Wait(HoldTime);
    DataState::GameState = GameState::TUTORIAL;
}
