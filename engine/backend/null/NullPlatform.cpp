// NullPlatform: the desktop entry of every binary without the desktop backend (tests,
// headless-only builds, CI images without GLFW, the browser). It answers, so the app can
// say so and carry on. Part of the null and browser backend libraries
// (cmake/Backends.cmake).
#include "engine/backend/Platform.h"

#include <cstdio>

namespace engine::backend {

bool DesktopAvailable() { return false; }

int RunDesktop(const WindowConfig&, const std::function<void(float)>&) {
    std::fprintf(stderr, "the desktop window is not available in this build\n");
    return 1;
}

bool SaveOffscreenScreenshot(const std::string&, int, int) {
    std::fprintf(stderr, "screenshots are not available in this build\n");
    return false;
}

} // namespace engine::backend
