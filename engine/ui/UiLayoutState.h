// UiLayoutState: what the last layout of a scene was placed from (UiLayout.h): the
// scene's layout stamp and the screen's size and safe area. Private to its folder; held
// and bound by the EngineContext.
#pragma once

#include "engine/core/Screen.h"

#include <cstdint>

namespace engine {

struct UiLayoutState {
    uint64_t PlacedAtStamp = 0; // no scene's stamp is 0: nothing placed yet
    float Width = 0.0f;
    float Height = 0.0f;
    SafeArea Insets{};
};

} // namespace engine
