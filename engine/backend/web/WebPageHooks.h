// WebPageHooks: what the page offers tests and people at the browser console:
//   Module.sinkshotDump()           the game's state, the same JSON text as the headless dump
//   Module.sinkshotWidgetRect(name) where the active widget of that object name lies, in
//                                   CSS pixels of the window ({left, top, width, height}),
//                                   or null: so a test taps a button with a real touch
//   Module.sinkshotSet(key, type, value)  writes a stored value ("int", "float", "text")
//                                   between frames, as a headless script's `set`
//   Module.sinkshotRun(frames, {until, dumps})  a stepped run's next frames (WebLibrary.js)
//   Module.sinkshotReplay()         the replay recorded so far, on the harness's request
//   window.sinkshotFirstFrameMs     milliseconds from navigation to the first frame drawn
#pragma once

#include <functional>
#include <string>

namespace engine::backend {

class WebPageHooks {
public:
    static void Install();
    static void SetDump(std::function<std::string()> dump);
    // Called after every frame; marks the first one.
    static void FrameDone();
};

} // namespace engine::backend
