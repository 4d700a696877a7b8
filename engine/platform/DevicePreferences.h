// DevicePreferences: what the device and its owner ask of the display, set once by the
// platform at start: whether motion is to be reduced (the system's reduced-motion
// setting in a browser, --reduced-motion on the desktop and headless) and what points
// (a finger on a touch screen, a mouse; unknown headless, where texts stay neutral).
// Only looks read them: nothing of the game's rules or draws depends on them.
#pragma once

namespace engine {

enum class PointerKind { Unknown, Touch, Mouse };

class DevicePreferences {
public:
    static bool ReducedMotion() { return reducedMotion; }
    static void SetReducedMotion(bool reduced) { reducedMotion = reduced; }
    static PointerKind Pointer() { return pointer; }
    static void SetPointer(PointerKind kind) { pointer = kind; }

private:
    static inline bool reducedMotion = false;
    static inline PointerKind pointer = PointerKind::Unknown;
};

} // namespace engine
