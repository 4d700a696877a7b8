// GateLook: a gate shows whose it is, and still lets the player see the tower behind it.
// When a gate starts (after the spawn has set its side), its pane takes its side's colour,
// faintly, and its frame the solid colour in thin bars: red for the player's gates, yellow
// for the bot's, as their towers and balls. Only the look: no collider changes.
#pragma once

#include "engine/core/Component.h"

#include <cstdint>

class GateLook : public engine::ComponentBase<GateLook> {
public:
    static constexpr uint8_t PaneAlpha = 45;
    static constexpr float BorderThickness = 0.05f;

    void Start() override;
};
