// NullPlatform: the whole of Platform.h for every binary without a window backend (unit
// and scenario tests, benchmarks, builds without the desktop packages). It has no window
// and no page: it answers so, and the app says so and carries on (headless runs need
// neither).
#include "engine/backend/Platform.h"

#include "engine/platform/SettingsStore.h"

#include <cstdio>

namespace engine::backend {

WindowKind ThisWindow() { return WindowKind::None; }

std::unique_ptr<Platform> MakeWindowPlatform(const WindowConfig&) {
    std::fprintf(stderr, "no window is available in this build\n");
    return nullptr;
}

bool SaveOffscreenScreenshot(const std::string&, int, int) {
    std::fprintf(stderr, "screenshots are not available in this build\n");
    return false;
}

void ExpectLaterAssets() {}

std::unique_ptr<SettingsStore> MakeOwnSettingsStore() { return nullptr; }

bool UseOwnNotificationStorage() { return false; }

void SetDumpHook(std::function<std::string()>) {}

void SetReplayHook(std::function<std::string()>) {}

std::optional<std::string> AutomationOption(const std::string&) { return std::nullopt; }

bool MediaMatches(const std::string&) { return false; }

} // namespace engine::backend
