// DevicePreferences: what the device and its owner ask of the display, set once by the
// platform at start: whether motion is to be reduced (the system's reduced-motion
// setting in a browser, --reduced-motion on the desktop and headless) and what points
// (a finger on a touch screen, a mouse; unknown headless, where texts stay neutral).
// Only looks read them: nothing of the game's rules or draws depends on them.
#pragma once

namespace engine {

enum class PointerKind { Unknown, Touch, Mouse };

// The values live in the EngineContext; its Reset forgets them.
class DevicePreferences {
public:
    static bool ReducedMotion();
    static void SetReducedMotion(bool reduced);
    static PointerKind Pointer();
    static void SetPointer(PointerKind kind);
};

} // namespace engine
