// Platform: the backend-neutral entry to the desktop window. The app calls these and
// never sees GL, GLFW or OpenAL; a binary without the desktop backend links the null
// platform instead, which answers "not available" (engine/backend/null/).
//
// Screenshot hook (tests, automation): when SINKSHOT_SCREENSHOT=file.png and
// SINKSHOT_SCREENSHOT_FRAME=N are set, RunDesktop runs N frames of a fixed 1/60 s
// (so the picture does not depend on the machine's speed), saves the framebuffer of
// frame N as PNG and returns 0 (1 if it could not be saved); the run has no sound.
// SINKSHOT_WINDOW=WxH sets the window's size (any run). Without a display, headless
// runs can still take pictures with SaveOffscreenScreenshot.
#pragma once

#include <functional>
#include <string>

namespace engine::backend {

struct WindowConfig {
    std::string Title = "Sinkshot";
    int Width = 540;
    int Height = 1040;
    // Where the renderer keeps its linked programs between runs (see
    // engine/backend/gl/ProgramCache.h); empty: compiled every run.
    std::string ProgramCacheFolder;
};

// False in a build without the desktop backend.
bool DesktopAvailable();

// Opens the window, installs the renderer (Engine::SetRenderStep), the audio device and
// the window's input, then loops: poll events, frame(dt) with dt from a steady clock,
// swap. Returns the exit code (0 on a normal close, 1 if no window could be opened).
int RunDesktop(const WindowConfig& config, const std::function<void(float)>& frame);

// Headless screenshot support: renders the current scene once, offscreen (no window and
// no display needed), into width x height pixels and saves it as PNG. Call it between
// frames, with the screen's aspect set as wanted (Screen::SetAspect). False, with a
// warning, if no GL context can be made or the file cannot be written.
bool SaveOffscreenScreenshot(const std::string& pngPath, int width, int height);

} // namespace engine::backend
