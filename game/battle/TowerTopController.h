// TowerTopController: the trigger volume on a tower's top. Hands every collider that
// enters to the tower it belongs to (its own object's or the nearest ancestor's).
#pragma once

#include "engine/core/Component.h"

class TowerTopController : public engine::ComponentBase<TowerTopController> {
public:
    void TriggerEnter(engine::Collider& other) override;
};
