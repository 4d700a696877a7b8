// WebPlatform: what the browser build offers an entry point, in plain C++ with no
// Emscripten header, so app code that calls it compiles on every target.
//
// On the browser build (engine/backend/web/) RunWeb sizes the canvas to the window and
// the pixel ratio, creates the WebGL2 context and the renderer, installs the touch and
// mouse input, the OpenAL sound device (opened after the first frame) with the phone's
// vibration, the nickname keyboard overlay and the page's test hooks
// (Module.sinkshotDump(), window.sinkshotFirstFrameMs), then hands control back to the
// browser, which calls `frame(dt)` once per animation frame.
//
// On every other target WebAvailable() is false, RunWeb prints "not available on this
// platform" and returns 1, and the store is a memory store.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class SettingsStore;
}

namespace engine::backend {

// True only in the browser build.
bool WebAvailable();

// Runs the game's frames in the browser. `frame` gets the frame's duration in seconds
// (from a steady clock; the engine caps it). On success control goes to the browser's
// animation loop and this call never returns to its caller: objects that the frames
// use must outlive the call (statics, or the heap), since the caller's destructors
// never run. Returns an exit code only when the page cannot run the game (no WebGL2).
int RunWeb(const std::function<void(float)>& frame);

// Marks the assets that the page fetches after the first frame (if the build split
// them off) as expected, so that the game's first scene, built before they arrive, names
// them as it would any other (on other targets: does nothing). Before the game is set up.
void ExpectLaterWebAssets();

// The browser's settings store: localStorage under the prefix "sinkshot:", every value
// tagged with its kind ("i:5", "f:1.5", "t:Ada"). Loaded whole at construction.
std::unique_ptr<SettingsStore> MakeWebSettingsStore();
// Keeps the local notifications' channels and schedule in localStorage (on other
// targets: does nothing).
void UseWebNotificationStorage();

// What Module.sinkshotDump() returns: the headless dump's JSON text. Until one is set
// the page answers a small dump of its own (frame, time, prefs).
void SetWebDump(std::function<std::string()> dump);

// An automation option of the page, if given: a value of the object
// window.sinkshotAutomation that a test harness sets before the page loads
// ({battle: "1", seed: "7", autoplay: "1"}: "battle" gives "1"). Never read from the
// page's address, so a player's link cannot switch on the autoplayer or a bare battle.
std::optional<std::string> WebAutomationOption(const std::string& name);

// Whether a CSS media query of the page matches, as "(prefers-reduced-motion: reduce)"
// or "(pointer: coarse)" (on other targets: false).
bool WebMediaMatches(const std::string& query);

} // namespace engine::backend
