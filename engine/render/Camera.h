// Camera: a perspective camera looking along its object's local +z with y up.
// WorldToScreenPoint gives x and y in screen space (reference pixels, y up) and z, the
// point's distance in front of the camera; ScreenToWorldPoint goes back. The renderer
// builds its own clip space.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Camera : public ComponentBase<Camera> {
public:
    float FieldOfView = 60.0f; // vertical, degrees
    float NearClip = 0.1f;
    float FarClip = 200.0f;
    Color32 Background{120, 200, 245, 255};

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // The inverse: the world point at screen x and y, `screen.z` in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    // The main camera of the live scene: the first enabled camera.
    static Camera* Main();

    void Attached() override;
    void Detached() override;
};

} // namespace engine
