// SurfaceBlob: a soft disc lying flat (in the world's x-z plane) at its object's world
// position: the cheap shadow of a thing standing or flying over the ground (dark), or a
// glint of light on the water (white). Radius is in world units (the object's scale does
// not change it); the disc is strongest at its centre and fades out to its rim. The
// renderer draws every blob of the frame in one batch, after the opaque meshes and under
// everything see-through: lay it a hair above the surface it falls on. Hidden while the
// component is disabled or its colour is clear.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class SurfaceBlob : public ComponentBase<SurfaceBlob> {
public:
    float Radius = 0.5f;
    Color32 Color{10, 20, 40, 110};
};

} // namespace engine
