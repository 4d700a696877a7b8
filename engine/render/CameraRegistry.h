// CameraRegistry: the cameras of one live scene, in the order they entered (Camera.h).
// A part of the scene (ScenePart), made by its first camera and gone with the scene.
// Private to its folder.
#pragma once

#include "engine/core/ScenePart.h"

#include <vector>

namespace engine {

class Camera;

struct CameraRegistry : ScenePart {
    std::vector<Camera*> Cameras;
};

} // namespace engine
