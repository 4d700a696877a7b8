// TrailRegistry: the trails of live scenes, in the order they entered (TrailRenderer.h),
// so that the frame samples them without walking the scene. Private to its folder; held
// and bound by the EngineContext, which keeps it until every scene is gone.
#pragma once

#include <vector>

namespace engine {

class TrailRenderer;

struct TrailRegistry {
    std::vector<TrailRenderer*> Trails;
};

} // namespace engine
