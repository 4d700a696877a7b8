// InputState: the queue of raw pointer and touch events and the state of the current
// frame built from it (Input.h). Private to its folder; held and bound by the
// EngineContext.
#pragma once

#include "engine/input/Input.h"

#include <vector>

namespace engine {

struct InputState {
    using EventKind = InputEventKind;
    using Event = InputEvent;
    struct TouchRecord {
        int FingerId = 0;
        Vec2 Position{0.0f};
        Vec2 PreviousPosition{0.0f};
        TouchPhase Phase = TouchPhase::Began;
        bool EndedThisFrame = false;
    };

    std::vector<Event> Queue;
    bool ButtonHeld = false;
    bool ButtonDown = false;
    bool ButtonUp = false;
    Vec2 Pointer{0.0f};
    Vec2 PointerPrevious{0.0f};
    std::vector<TouchRecord> Touches;
};

} // namespace engine
