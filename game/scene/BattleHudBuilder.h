// BattleHudBuilder: the battle screen's head-up display. BuildBattleHud (MainScene.h)
// adds the two side cards and the crush banner once the field and the menus stand;
// BuildCannonBars is called by the field builder as it builds each cannon, since the
// bars' place among the screen's widgets and their gauges' turn in the frame (before
// the cannon they show) follow from when they are made.
#pragma once

namespace engine {
class SceneObject;
class Slider;
} // namespace engine
class CannonGauges;

// A cannon's reload bar and fever gauge, for the cannon's fields; Gauges, only on the
// player's side, still needs its cannon.
struct CannonBars {
    engine::Slider* Reload = nullptr;
    engine::SceneObject* Fever = nullptr;
    CannonGauges* Gauges = nullptr;
};

// The bars of one side, on the battle screen `screen`.
CannonBars BuildCannonBars(engine::SceneObject& screen, bool isBot);
