// SettingsState: the one store of the running game (Settings in SettingsStore.h) and the
// in-memory store used while none is set. Private to its folder; held and bound by the
// EngineContext.
#pragma once

#include "engine/platform/SettingsStore.h"

namespace engine {

struct SettingsState {
    MemorySettingsStore Fallback;
    SettingsStore* Current = nullptr; // not owned; null: Fallback
};

} // namespace engine
