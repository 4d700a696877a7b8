// CrushBanner: the three seconds between a crush and the end screens, told on screen:
// a banner across the battle screen that names the side that won ("Ada WINS!") in that
// side's colour, over "TOWER CRUSHED!". It reads which tower's confetti is on and the
// names the HUD shows; it is hidden at any other time.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class SceneObject;
class Text;
} // namespace engine
class TowerController;

class CrushBanner : public engine::ComponentBase<CrushBanner> {
public:
    TowerController* PlayerTower = nullptr;
    TowerController* BotTower = nullptr;
    engine::Text* PlayerName = nullptr;
    engine::Text* BotName = nullptr;
    engine::SceneObject* Banner = nullptr;
    engine::Image* Panel = nullptr;
    engine::Text* Title = nullptr;

    void Update() override;

private:
    enum class Winner { None, Player, Bot };
    Winner winner = Winner::None;
};
