// LoseMenuManager: the defeat screen. Three seconds after the player's tower falls the
// tower calls Lose: the trophy loss (never more than the player holds) is drawn and
// stored, and two seconds later the prompt is shown; from then on a lifted finger takes
// the game back to the main menu. A defeat never costs coins, and a second Lose changes
// nothing. Its two lines of its own say how close the battle was, from the crush banner's
// count, and what to try next (DefeatLine).
#pragma once

#include "game/menus/EndScreen.h"
#include "game/state/SoleComponent.h"

class CrushBanner;

class LoseMenuManager : public SoleComponent<LoseMenuManager, EndScreen> {
public:
    static constexpr double PromptDelay = 2.0;

    // Disabled in the layout; enabled once a tap may leave the screen.
    engine::Text* TapToRetry = nullptr;
    engine::Text* TrophiesLose = nullptr;
    engine::Text* WhatHappened = nullptr;
    engine::Text* WhatNext = nullptr;
    // The battle's crush banner, which counted the opponent's floors at the crush.
    const CrushBanner* Crush = nullptr;

    void Lose();
    engine::Routine EnableTapToRetry() { return EnablePromptAfter(PromptDelay); }

protected:
    engine::Text* Prompt() const override { return TapToRetry; }
    bool IsShown() const override;
};
