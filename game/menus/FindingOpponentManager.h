// FindingOpponentManager: the matchmaking screen between the main menu and the battle.
// There is no network: it shows the player beside an opponent whose nickname, trophies
// and flag are drawn twenty times, 0.15 s apart, then holds the last draw for 2 s and
// moves the game to the tutorial screen. Nothing else reads what it draws; the
// opponent's combat values are DataState::BotPlayer.
#pragma once

#include "game/state/SoleComponent.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace engine {
class Image;
class Text;
} // namespace engine

class FindingOpponentManager : public SoleComponent<FindingOpponentManager> {
public:
    static constexpr int32_t Draws = 20;
    static constexpr double DrawInterval = 0.15;
    static constexpr double HoldTime = 2.0;

    engine::Text* PlayerPseudo = nullptr;
    engine::Text* PlayerTrophies = nullptr;
    engine::Text* BotPlayerPseudo = nullptr;
    engine::Text* BotPlayerTrophies = nullptr;
    engine::Image* BotPlayerCountry = nullptr;

    void GoToFindingOpponent();
    void RefreshInformationsPlayer();
    void LoadBotInformations();
    engine::Routine FindOpponent();

    // Draws made in the current search (tests, dumps).
    int32_t DrawsMade() const { return FindOpponentValueSearch; }
    // Whether the opponent's labels hold a draw yet (they start as placeholders).
    bool HasDrawn() const { return drawn; }

private:
    int32_t FindOpponentValueSearch = 0;
    bool drawn = false;
};
