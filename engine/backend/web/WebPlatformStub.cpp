// WebPlatformStub: the browser entry of every build that is not the browser build.
// It answers, so the app's one code path compiles everywhere and says why it stops.
#include "engine/backend/WebPlatform.h"

#include "engine/platform/SettingsStore.h"

#include <cstdio>

namespace engine::backend {

bool WebAvailable() { return false; }

int RunWeb(const std::function<void(float)>&) {
    std::fprintf(stderr, "the browser loop is not available on this platform\n");
    return 1;
}

std::unique_ptr<SettingsStore> MakeWebSettingsStore() { return std::make_unique<MemorySettingsStore>(); }

void SetWebDump(std::function<std::string()>) {}

std::optional<std::string> WebQueryParameter(const std::string&) { return std::nullopt; }

} // namespace engine::backend
