// BattleHud: the state of the fight at a glance, on the battle screen under the safe
// area: for each side its nickname and the floors its tower has left (a pip per floor
// and the number), the opponent with the name and flag the search drew ("OPPONENT" and
// no flag in a battle without a search; "YOU" for an empty nickname). When the player's own
// tower is down to LowFloors or fewer its card glows red, pulsing unless motion is
// reduced. Display only: it reads the towers' heights and copies the search labels'
// text and picture, and changes nothing the rules see.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine
class FindingOpponentManager;
class TowerController;

class BattleHud : public engine::ComponentBase<BattleHud> {
public:
    static constexpr int LowFloors = 2;
    static constexpr engine::Color32 LostPip{30, 30, 48, 170};
    static constexpr engine::Color32 Warning{255, 60, 60, 255};

    struct Side {
        TowerController* Tower = nullptr;
        engine::Text* Name = nullptr;
        engine::Text* Floors = nullptr;
        std::vector<engine::Image*> Pips;
        engine::Color32 Color{255, 255, 255, 255};
    };
    Side Player;
    Side Bot;
    engine::Image* BotFlag = nullptr;
    engine::Image* LowGlow = nullptr;
    // The search screen, whose last draw's labels are copied as they stand.
    const FindingOpponentManager* Search = nullptr;

    void Start() override;
    void Update() override;

    // Floors still standing, from the middle's height (never below 0).
    static int FloorsLeft(const TowerController& tower);

private:
    static void ShowFloors(Side& side, int floors, engine::Color32 standing);
};
