// Canvas: marks the root of a screen. Its rectangle is the whole screen space (minus
// the safe area when SafeAreaAware is set); canvases draw in SortOrder, then scene order.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Canvas : public ComponentBase<Canvas> {
public:
    int SortOrder = 0;
    bool SafeAreaAware = true;
};

} // namespace engine
