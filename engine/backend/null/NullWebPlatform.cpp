// NullWebPlatform: the browser entry points on every target that is not the browser.
// They answer "not available on this platform" and run nothing. Part of the null and
// desktop backend libraries (cmake/Backends.cmake).
#include "engine/backend/WebPlatform.h"

#include "engine/platform/SettingsStore.h"

#include <cstdio>

namespace engine::backend {

bool WebAvailable() { return false; }

int RunWeb(const std::function<void(float)>&) {
    std::fprintf(stderr, "the browser loop is not available on this platform\n");
    return 1;
}

void ExpectLaterWebAssets() {}

std::unique_ptr<SettingsStore> MakeWebSettingsStore() { return std::make_unique<MemorySettingsStore>(); }

void UseWebNotificationStorage() {}

void SetWebDump(std::function<std::string()>) {}

std::optional<std::string> WebAutomationOption(const std::string&) { return std::nullopt; }

bool WebMediaMatches(const std::string&) { return false; }

} // namespace engine::backend
