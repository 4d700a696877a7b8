// BoostsController: a labelled gate that slides across the field and acts on the
// balls that leave its trigger volume: a duplicator adds Value - 1 copies with the
// same velocity, then the gate removes itself. Spawned by a cannon from the template
// "Prefabs/Boost" under the rotation (180, 90, -90), whose own axes lie in the world
// as: up = world -z, down = world +z, left = world -y, right = world +y.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "game/battle/BoostMode.h"
#include "game/battle/SlideMode.h"

#include <cstdint>

namespace engine {
class SceneObject;
class WorldText;
} // namespace engine

class BoostsController : public engine::ComponentBase<BoostsController> {
public:
    bool IsBot = false;
    BoostMode Mode = BoostMode::DUPLICATOR;
    int32_t Value = 0;
    SlideMode Orientation = SlideMode::HORIZONTAL;
    float Speed = 1.0f;
    engine::SceneObject* Tower = nullptr;

    void Create() override;
    void Update() override;
    void TriggerLeave(engine::Collider& other) override;

    const engine::Vec3& CurrentDirection() const { return Direction; }

private:
    engine::WorldText* Text = nullptr;
    engine::Vec3 Direction{0.0f};
};
