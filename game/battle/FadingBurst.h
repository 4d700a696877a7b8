// FadingBurst: a shape that spreads from StartSize to EndSize and fades out over its
// life, then removes itself: the flat ring of a splash on the water, the white puff of a
// ball landing on a top, a plume of spray. Flat keeps the object's height (a disc spreads
// sideways only); RiseHeight, when above 0, makes a column whose foot stays where it
// started and which shoots up to that height in the first fifth of its life.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class Scene;
} // namespace engine

class FadingBurst : public engine::ComponentBase<FadingBurst> {
public:
    float Lifetime = 0.7f;
    float StartSize = 0.3f;
    float EndSize = 1.8f;
    float StartAlpha = 220.0f;
    bool Flat = true;
    float RiseHeight = 0.0f;

    // A new effect object `name` at `at`, drawn as an unlit `mesh` of `color` (a flash or
    // spray reads the same in sun and shade), with a burst of its own to set up.
    static FadingBurst& Spawn(engine::Scene& scene, const char* name, const engine::Vec3& at, engine::PrimitiveMesh mesh,
                              engine::Color32 color);

    void Start() override;
    void Update() override;

private:
    float age = 0.0f;
    engine::Vec3 foot{0.0f};
};
