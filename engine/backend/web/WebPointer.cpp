// WebPointer: see WebPointer.h.
#include "engine/backend/web/WebPointer.h"

#include "engine/backend/web/WebCanvas.h"
#include "engine/backend/web/WebTextInput.h"
#include "engine/input/Input.h"

#include <emscripten/html5.h>

extern "C" void sinkshot_web_resume_audio();

namespace engine::backend {

namespace {
bool mouseHeld = false;

EM_BOOL OnTouch(int eventType, const EmscriptenTouchEvent* event, void*) {
    // The default is prevented, so the page's focus stays where it is: a touch on the
    // game closes the nickname field here, as a tap elsewhere would on any page.
    if (eventType == EMSCRIPTEN_EVENT_TOUCHSTART) WebTextInput::Dismiss();
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        if (!t.isChanged) continue;
        const int finger = static_cast<int>(t.identifier);
        const Vec2 at = WebCanvas::ToScreen(static_cast<double>(t.targetX), static_cast<double>(t.targetY));
        switch (eventType) {
        case EMSCRIPTEN_EVENT_TOUCHSTART: Input::QueueTouchDown(finger, at); break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE: Input::QueueTouchMove(finger, at); break;
        default: Input::QueueTouchUp(finger, at); break; // touchend, touchcancel
        }
    }
    if (eventType == EMSCRIPTEN_EVENT_TOUCHEND) {
        // Both need the gesture itself: iOS allows the keyboard and sound only here.
        for (int i = 0; i < event->numTouches; ++i)
            if (event->touches[i].isChanged)
                WebTextInput::OpenForTouch(WebCanvas::ToScreen(static_cast<double>(event->touches[i].targetX),
                                                               static_cast<double>(event->touches[i].targetY)));
        sinkshot_web_resume_audio();
    }
    return EM_TRUE;
}

Vec2 MouseAt(const EmscriptenMouseEvent* event) {
    return WebCanvas::WindowToScreen(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
}

EM_BOOL OnMouseDown(int, const EmscriptenMouseEvent* event, void*) {
    if (event->button != 0) return EM_FALSE;
    mouseHeld = true;
    WebTextInput::Dismiss();
    Input::QueueMouseDown(MouseAt(event));
    return EM_FALSE;
}

EM_BOOL OnMouseMove(int, const EmscriptenMouseEvent* event, void*) {
    // The mouse stands in for a finger, and a finger has no hover: only a held button's
    // moves count. Otherwise reaching for a button would turn the cannon, and the first
    // move into the page would count as a jump from the corner.
    if (mouseHeld) Input::QueueMouseMove(MouseAt(event));
    return EM_FALSE; // the page's own elements (the text field) keep their hover
}

EM_BOOL OnMouseUp(int, const EmscriptenMouseEvent* event, void*) {
    if (event->button != 0 || !mouseHeld) return EM_FALSE;
    mouseHeld = false;
    Input::QueueMouseUp(MouseAt(event));
    sinkshot_web_resume_audio();
    return EM_FALSE;
}

EM_BOOL OnClick(int, const EmscriptenMouseEvent*, void*) {
    sinkshot_web_resume_audio();
    return EM_FALSE;
}
} // namespace

void WebPointer::Install() {
    const char* canvas = "#canvas";
    emscripten_set_touchstart_callback(canvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(canvas, nullptr, EM_TRUE, OnMouseDown);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouseMove);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouseUp);
    emscripten_set_click_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnClick);
}

} // namespace engine::backend
