/*
 * Holds typed values in a map and answers reads from memory alone. The typed setters all go
 * through Write, which lets the backend persist after each change. Settings picks the store the
 * game uses, falling back to one in memory.
 */
#include "engine/platform/SettingsStore.h"

#include "engine/core/BoundState.h"
#include "engine/platform/SettingsState.h"

namespace engine {

int32_t SettingsStore::GetInt(const std::string& key, int32_t defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return defaultValue;
}

// Kinds are not converted: a key holding the integer 3 gives the default here, not 3.0.
float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

bool SettingsStore::HasKey(const std::string& key) const { return values.count(key) != 0; }

void SettingsStore::SetInt(const std::string& key, int32_t value) { Write(key, value); }
void SettingsStore::SetFloat(const std::string& key, float value) { Write(key, value); }
void SettingsStore::SetString(const std::string& key, const std::string& value) { Write(key, value); }

// The map changes before Persist runs, so a backend that writes out `values` includes the new one.
void SettingsStore::Write(const std::string& key, SettingsValue value) {
    values[key] = std::move(value);
    Persist();
}

SettingsStore& Settings::Store() {
    SettingsState& settings = BoundState<SettingsState>::Get();
    return settings.Current ? *settings.Current : settings.Fallback;
}

// The store must outlive its use here, or be replaced first.
void Settings::Use(SettingsStore* store) { BoundState<SettingsState>::Get().Current = store; }

} // namespace engine
