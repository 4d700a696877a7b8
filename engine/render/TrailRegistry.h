// TrailRegistry: the trails of one live scene, in the order they entered (TrailRenderer.h),
// so that the frame samples them without walking the scene. A part of the scene
// (ScenePart), made by its first trail and gone with the scene. Private to its folder.
#pragma once

#include "engine/core/ScenePart.h"

#include <vector>

namespace engine {

class TrailRenderer;

struct TrailRegistry : ScenePart {
    std::vector<TrailRenderer*> Trails;
};

} // namespace engine
