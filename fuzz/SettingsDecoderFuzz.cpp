// Fuzz target: the desktop's settings file decoder. Any text either decodes or is
// refused with a reason; what decodes encodes to a file that decodes to the same values.
#include "FuzzCheck.h"
#include "SameSettings.h"

#include "engine/platform/FileSettingsStore.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, engine::SettingsValue> values;
    std::string reason;
    if (!engine::FileSettingsStore::Decode(text, values, reason)) {
        FUZZ_CHECK(!reason.empty() && values.empty());
        FUZZ_CHECK(reason.size() < 256); // a message never carries the whole input
        return 0;
    }
    std::map<std::string, engine::SettingsValue> again;
    FUZZ_CHECK(engine::FileSettingsStore::Decode(engine::FileSettingsStore::Encode(values), again, reason));
    FUZZ_CHECK(SameSettings(values, again));
    return 0;
}
