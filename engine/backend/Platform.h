// Platform: the one entry of the app into a run of the game, the same on every target.
// A run is one call, Platform::Run, given one frame callback; the platform decides when
// frames happen and how long each lasts:
//   the desktop window   GLFW, OpenGL ES 3, OpenAL; a frame per swap (engine/backend/glfw/)
//   the browser page     canvas, WebGL2, Web Audio; a frame per animation frame
//                        (engine/backend/web/)
//   headless             fixed steps driven by a script, no window (app/common/HeadlessRunner)
// Every backend library defines all the free functions below, each in its own files and
// with nothing of another backend linked in; where its platform lacks a feature it still
// answers, plainly (the null backend, for tests and builds without the desktop packages,
// has no window at all). The app and the tests call these and never see GL, GLFW, OpenAL
// or Emscripten.
//
// The desktop window's screenshot hook (tests, automation): when SINKSHOT_SCREENSHOT=file.png
// and SINKSHOT_SCREENSHOT_FRAME=N are set, its Run runs N frames of a fixed 1/60 s (so the
// picture does not depend on the machine's speed), saves the framebuffer of frame N as PNG
// and returns 0 (1 if it could not be saved); the run has no sound. SINKSHOT_WINDOW=WxH
// sets the window's size (any run). Without a display, headless runs can still take
// pictures with SaveOffscreenScreenshot.
//
// The browser page sizes the canvas to the window and the pixel ratio, and reads the safe
// area, when it is made (so the game is set up on them); its Run creates the WebGL2
// context and the renderer, installs the touch and mouse input, the sound device
// (opened after the first frame) with the phone's vibration, the nickname keyboard
// overlay and the page's test hooks (Module.sinkshotDump(), window.sinkshotFirstFrameMs),
// then hands control to the browser. On success it never returns to its caller: objects
// that the frames use must outlive the call (statics, or the heap), since the caller's
// destructors never run. It returns an exit code only when the page cannot run the game
// (no WebGL2).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class SettingsStore;
}

namespace engine::backend {

// Called once a frame with the frame's duration in seconds (the engine caps it).
using FrameCallback = std::function<void(float deltaTime)>;

class Platform {
public:
    virtual ~Platform() = default;
    // Runs frames, calling `frame` once for each, until the run ends (the window is
    // closed, the script is done); returns the run's exit code.
    virtual int Run(const FrameCallback& frame) = 0;
};

struct WindowConfig {
    std::string Title = "Sinkshot";
    int Width = 540;
    int Height = 1040;
    // Where the renderer keeps its linked programs between runs (see
    // engine/backend/gl/ProgramCache.h); empty: compiled every run.
    std::string ProgramCacheFolder;
};

// --- what every backend library defines ------------------------------------------------

enum class WindowKind { None, Desktop, Browser };
// The window this build can open: the browser build's page takes no command line.
WindowKind ThisWindow();
// The platform of this build's window; null, with the reason on stderr, in a build that
// has none.
std::unique_ptr<Platform> MakeWindowPlatform(const WindowConfig& config);

// Renders the current scene once, offscreen (no window and no display needed), into
// width x height pixels and saves it as PNG. Call it between frames, with the screen's
// aspect set as wanted (Screen::SetAspect). False, with a warning, if no GL context can
// be made, the file cannot be written or the build cannot draw offscreen.
bool SaveOffscreenScreenshot(const std::string& pngPath, int width, int height);

// Marks the assets that the page fetches after the first frame (if the build split them
// off) as expected, so that the game's first scene, built before they arrive, names them
// as it would any other. Before the game is set up. Elsewhere every asset is at hand.
void ExpectLaterAssets();

// The platform's own store of the player's values: in the browser, localStorage under
// the prefix "sinkshot:", every value tagged with its kind ("i:5", "f:1.5", "t:Ada") and
// loaded whole at construction. Null where the values go to the data folder instead.
std::unique_ptr<SettingsStore> MakeOwnSettingsStore();
// Keeps the local notifications' channels and schedule in the platform's own storage
// (the browser's localStorage) and lets the page hear the player's returns to the menu
// (HostMoments), where it may offer installation and reminders; false where the platform keeps none (the reminders then go to the data folder).
bool UseOwnNotificationStorage();

// What the page answers to Module.sinkshotDump(): the headless dump's JSON text. Until
// one is set the page answers a small dump of its own (frame, time, prefs). Elsewhere the
// dump is printed by the headless run itself, and this does nothing.
void SetDumpHook(std::function<std::string()> dump);

// What the page answers when a harness asks for the run's recording (recorded when the
// automation global asks for it, {record: "1"}): the replay file's text so far. The page
// exports it as the function sinkshot_web_replay (engine/backend/web/WebReplayHook.cpp).
// Until one is set the page answers an empty text. Elsewhere --record writes the file,
// and this does nothing.
void SetReplayHook(std::function<std::string()> replay);

// An automation option of the page, if given: a value of the object
// window.sinkshotAutomation that a test harness sets before the page loads
// ({battle: "1", seed: "7", autoplay: "1"}: "battle" gives "1"). Never read from the
// page's address, so a player's link cannot switch on the autoplayer or a bare battle.
// Elsewhere none: the command line carries the options.
std::optional<std::string> AutomationOption(const std::string& name);

// Whether a CSS media query of the page matches, as "(prefers-reduced-motion: reduce)"
// or "(pointer: coarse)"; false where there is no page.
bool MediaMatches(const std::string& query);

} // namespace engine::backend
