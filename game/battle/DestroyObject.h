// DestroyObject: removes the object it sits on `duration` seconds of game time after
// the object starts. Templates carry it (the cannonball), so balls do not pile up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class DestroyObject : public engine::ComponentBase<DestroyObject> {
public:
    float duration = 0.0f;

    void Start() override;
    engine::Routine Destroy(float duration);
};
