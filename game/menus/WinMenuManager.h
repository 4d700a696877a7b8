// WinMenuManager: the victory screen. Three seconds after the opponent's tower falls the
// tower calls Win: the trophy gain is drawn and stored at once, the coin burst plays,
// and only when it is over are the 30 coins stored and, a second later, the prompt
// shown. From then on a lifted finger takes the game back to the main menu. The phase
// guard makes a second Win harmless: nothing is awarded twice.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
class Text;
} // namespace engine

class WinMenuManager : public engine::ComponentBase<WinMenuManager> {
public:
    static inline WinMenuManager* Instance = nullptr;

    static constexpr int CoinsWon = 30;
    static constexpr double BurstDelay = 1.0;
    static constexpr double PromptDelay = 1.0;

    engine::Text* CoinCount = nullptr;
    engine::Text* TrophyCount = nullptr;
    // Disabled in the layout; enabled once a tap may leave the screen.
    engine::Text* TapToContinue = nullptr;
    // Designed text; never written.
    engine::Text* CoinEarned = nullptr;
    engine::Text* TrophiesEarned = nullptr;
    // The object carrying the rank panel.
    engine::SceneObject* RankContent = nullptr;

    ~WinMenuManager() override;
    void Create() override;
    void Update() override;

    void Win();
    void ResfreshDataPlayer();
    engine::Routine PlayAnimationCoin();
    engine::Routine EnableTapToContinue();

private:
    void ShowCounts();
    void CoinsArrived();
};
