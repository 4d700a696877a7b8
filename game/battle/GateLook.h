// GateLook: a gate shows whose it is. When a gate starts (after the spawn has set its
// side), its pane takes its side's colour, see-through, and its frame the solid colour:
// red for the player's gates, yellow for the bot's, as their towers and balls.
#pragma once

#include "engine/core/Component.h"

class GateLook : public engine::ComponentBase<GateLook> {
public:
    void Start() override;
};
