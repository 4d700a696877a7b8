// Fuzz target: the browser store's value decoder ("i:30", "f:0.8", "t:Ada"). Any text
// either decodes or is refused; what decodes encodes to a text that decodes the same.
#include "FuzzCheck.h"
#include "SameSettings.h"

#include "engine/backend/web/LocalStorageSettingsStore.h"

#include <cstddef>
#include <cstdint>

// The page's storage functions, which a native build has no page to provide; the
// decoder never calls them.
extern "C" char* sinkshot_web_settings_load() { return nullptr; }
extern "C" int sinkshot_web_settings_write(const char*, const char*) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::backend::LocalStorageSettingsStore;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto value = LocalStorageSettingsStore::Decode(text);
    if (!value) return 0;
    const auto again = LocalStorageSettingsStore::Decode(LocalStorageSettingsStore::Encode(*value));
    FUZZ_CHECK(again && SameSetting(*value, *again));
    return 0;
}
