// WebPointer: touch and mouse events of the page, queued into engine::Input in screen
// space. Touch comes from html5.h touch callbacks on the canvas (the page's GLFW
// emulation loses finger positions); every callback returns true so the page neither
// scrolls nor sends the emulated mouse events that would count a tap twice. The mouse
// acts as a finger: a press starts on the canvas, and only while it is held do moves
// count, taken from the whole window so a drag that leaves the canvas still ends.
// A press on the game closes the nickname field. A touchend or click also resumes the
// audio context, because that is the gesture iOS accepts for starting sound.
#pragma once

namespace engine::backend {

class WebPointer {
public:
    static void Install();
};

} // namespace engine::backend
