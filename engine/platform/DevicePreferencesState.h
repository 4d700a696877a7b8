// DevicePreferencesState: whether motion is to be reduced and what points
// (DevicePreferences.h). Private to its folder; held and bound by the EngineContext.
#pragma once

#include "engine/platform/DevicePreferences.h"

namespace engine {

struct DevicePreferencesState {
    bool ReducedMotion = false;
    PointerKind Pointer = PointerKind::Unknown;
};

} // namespace engine
