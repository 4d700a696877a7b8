// LoseMenuManager: the defeat screen. Three seconds after the player's tower falls the
// tower calls Lose: the trophy loss (never more than the player holds) is drawn and
// stored, and two seconds later the prompt is shown; from then on a lifted finger takes
// the game back to the main menu. A defeat never costs coins, and a second Lose changes
// nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
class Text;
} // namespace engine

class LoseMenuManager : public engine::ComponentBase<LoseMenuManager> {
public:
    static inline LoseMenuManager* Instance = nullptr;

    static constexpr double PromptDelay = 2.0;

    engine::Text* CoinCount = nullptr;
    engine::Text* TrophyCount = nullptr;
    // Disabled in the layout; enabled once a tap may leave the screen.
    engine::Text* TapToRetry = nullptr;
    engine::Text* TrophiesLose = nullptr;
    // The object carrying the rank panel.
    engine::SceneObject* RankContent = nullptr;

    ~LoseMenuManager() override;
    void Create() override;
    void Update() override;

    void Lose();
    void ResfreshDataPlayer();
    engine::Routine EnableTapToRetry();

private:
    void ShowCounts();
};
