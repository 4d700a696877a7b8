// StandardSteps: the steps that every target plugs into the engine's frame (Engine.h):
// the fixed physics steps, the tweens, before the updates the pointer routed to the
// widgets, and after the frame the UI layout (once a frame: the pointer of the next frame
// is routed against it, as drawn) and the trails' samples. The render step is the
// backend's own (Platform.h). Tests that drive a part of the frame by hand plug in only
// what they need.
#pragma once

namespace engine {

class StandardSteps {
public:
    static void Use();
};

} // namespace engine
