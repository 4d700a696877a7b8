// EndScreen: what the victory and the defeat screens share. Both show the stored coins
// and trophies from their creation (before the battle ends, as the screen's own Start
// would come only once it is shown), refresh them and the rank panel once the battle is
// settled, and enable a prompt after a delay; from then on, while the screen is shown,
// a lifted finger takes the game back to the main menu.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
class Text;
} // namespace engine

class EndScreen : public engine::ComponentKind<EndScreen> {
public:
    engine::Text* CoinCount = nullptr;
    engine::Text* TrophyCount = nullptr;
    // The object carrying the rank panel.
    engine::SceneObject* RankContent = nullptr;

    // Shows the counts, before the first frame and before the battle can end.
    void Create() override;
    void Update() override;
    void ResfreshDataPlayer();

protected:
    // The prompt, disabled in the layout; and whether the game is on this screen.
    virtual engine::Text* Prompt() const = 0;
    virtual bool IsShown() const = 0;

    void ShowCounts();
    engine::Routine EnablePromptAfter(double seconds);
};
