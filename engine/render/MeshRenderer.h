// MeshRenderer: draws a primitive mesh (box, sphere, cylinder) of unit size, scaled by
// its object's transform, with its own material instance.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

enum class PrimitiveMesh { Box, Sphere, Cylinder };

class MeshRenderer : public ComponentBase<MeshRenderer> {
public:
    PrimitiveMesh Mesh = PrimitiveMesh::Box;
    Material MaterialInstance;

    void SetMaterial(const Material& material) { MaterialInstance = material; }
    Material& GetMaterial() { return MaterialInstance; }
};

} // namespace engine
