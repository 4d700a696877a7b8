// WinMenuManager: the victory screen. Three seconds after the opponent's tower falls the
// tower calls Win: the trophy gain is drawn and stored at once, the coin burst plays,
// and only when it is over are the 30 coins stored and, a second later, the prompt
// shown. From then on a lifted finger takes the game back to the main menu. The phase
// guard makes a second Win harmless: nothing is awarded twice.
#pragma once

#include "game/menus/EndScreen.h"
#include "game/state/SoleComponent.h"

class WinMenuManager : public SoleComponent<WinMenuManager, EndScreen> {
public:
    static constexpr int CoinsWon = 30;
    static constexpr double BurstDelay = 1.0;
    static constexpr double PromptDelay = 1.0;

    // Disabled in the layout; enabled once a tap may leave the screen.
    engine::Text* TapToContinue = nullptr;
    // Designed text; never written.
    engine::Text* CoinEarned = nullptr;
    engine::Text* TrophiesEarned = nullptr;

    void Win();
    engine::Routine PlayAnimationCoin();
    engine::Routine EnableTapToContinue() { return EnablePromptAfter(PromptDelay); }

protected:
    engine::Text* Prompt() const override { return TapToContinue; }
    bool IsShown() const override;

private:
    void CoinsArrived();
};
