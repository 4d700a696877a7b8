// CrushBanner: the three seconds between a crush and the end screens, told on screen:
// a banner across the battle screen, over "TOWER CRUSHED!", that says who won: "YOU
// WIN!" in green when the opponent's tower fell, "<name> WINS!" in red when the
// player's did. The name is the opponent's as its HUD card shows it, cut to fit the
// banner with the suffix kept whole. It reads which tower's confetti is on, and keeps
// the floors each tower had left at the crush for the defeat screen's line; it is
// hidden at any other time.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

#include <string>

namespace engine {
class Image;
class SceneObject;
class Text;
} // namespace engine
class TowerController;

class CrushBanner : public engine::ComponentBase<CrushBanner> {
public:
    static constexpr engine::Color32 VictoryColor{38, 150, 72, 235};
    static constexpr engine::Color32 DefeatColor{168, 32, 46, 235};

    TowerController* PlayerTower = nullptr;
    TowerController* BotTower = nullptr;
    engine::Text* BotName = nullptr;
    engine::SceneObject* Banner = nullptr;
    engine::Image* Panel = nullptr;
    engine::Text* Title = nullptr;

    void Update() override;

    // Floors the opponent's tower had standing when the first tower fell; -1 before.
    int BotFloorsAtCrush() const { return botFloorsAtCrush; }

    // The opponent's victory line: the name, cut with an ellipsis where it must be, so
    // that the whole line fits `boxWidth` at `fontSize` with " WINS!" whole.
    static std::string OpponentWins(const std::string& name, float fontSize, float boxWidth);

private:
    enum class Winner { None, Player, Bot };
    Winner winner = Winner::None;
    int botFloorsAtCrush = -1;
};
