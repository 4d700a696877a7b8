// SaveWarning: tells the player once per run, on screen, that this device refuses to
// keep the game's values (a browser whose storage is full or blocked, as in private
// modes), then gets out of the way after a few seconds. The game plays on either way:
// the values live in memory for the visit, and the store keeps trying to write them.
// Display only: it takes no taps and changes nothing of the game.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

class SaveWarning : public engine::ComponentBase<SaveWarning> {
public:
    // The screen that carries the message; inactive until a write is refused.
    engine::SceneObject* Banner = nullptr;
    float ShowSeconds = 6.0f;

    void Update() override;

private:
    float remaining = 0.0f;
};
