// FlyingBit: a piece of an effect (a chunk of a fallen floor, a drop of a splash) that
// flies under gravity, shrinks away at the end of its life and removes itself. It has no
// collider: nothing of the game sees it.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class Scene;
} // namespace engine

class FlyingBit : public engine::ComponentBase<FlyingBit> {
public:
    engine::Vec3 Velocity{0.0f};
    engine::Vec3 Spin{0.0f}; // degrees per second about each axis
    float Gravity = 9.81f;
    float Lifetime = 1.0f;
    float Floor = -1e9f; // a bit that falls below this height goes at once (into the water)

    // A new bit `name` at `at`, `size` across, drawn as `mesh` of `color`, to set flying.
    static FlyingBit& Spawn(engine::Scene& scene, const char* name, const engine::Vec3& at, float size, engine::PrimitiveMesh mesh,
                            engine::Color32 color);

    void Start() override;
    void Update() override;

private:
    float age = 0.0f;
    engine::Vec3 startScale{1.0f};
};
