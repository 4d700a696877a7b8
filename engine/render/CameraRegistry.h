// CameraRegistry: the cameras of live scenes, in the order they entered (Camera.h).
// Private to its folder; held and bound by the EngineContext, which keeps it until every
// scene is gone.
#pragma once

#include <vector>

namespace engine {

class Camera;

struct CameraRegistry {
    std::vector<Camera*> Cameras;
};

} // namespace engine
