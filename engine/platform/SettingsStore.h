// SettingsStore: the platform's persistent key-value store.
// One value per key, of one of three kinds: a 32-bit integer, a 32-bit float or a text.
// A read takes a default that is returned when the key is absent. Reading a key as
// another kind than it holds returns the default. Backends: MemorySettingsStore (tests,
// headless runs without a data folder), FileSettingsStore (desktop), and the browser's
// localStorage store in engine/backend/web.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

using SettingsValue = std::variant<int32_t, float, std::string>;

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    int32_t GetInt(const std::string& key, int32_t defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    bool HasKey(const std::string& key) const;

    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    // Any kind of value, as it came (a replay's or a script's stored values).
    void Set(const std::string& key, SettingsValue value) { Write(key, std::move(value)); }

    // Every value actually stored, in key order (for dumps).
    const std::map<std::string, SettingsValue>& Values() const { return values; }
    // True once per store, the first time it is asked after a refused write: so the
    // player is told once a run, however often the scene reloads.
    bool TakeRefusalNotice() {
        if (!writesRefused || refusalNoticed) return false;
        refusalNoticed = true;
        return true;
    }

protected:
    // Called after every change of `values`; a persistent backend writes here.
    virtual void Persist() {}
    std::map<std::string, SettingsValue> values;
    // The device has refused to keep a value this run (the values stay in memory, and
    // every later write tries again).
    bool writesRefused = false;

private:
    void Write(const std::string& key, SettingsValue value);
    bool refusalNoticed = false;
};

class MemorySettingsStore : public SettingsStore {};

// The one store of the running game. Set once at start-up by the entry point; until
// then (and after Use(nullptr)) an in-memory store held by the EngineContext.
class Settings {
public:
    static SettingsStore& Store();
    static void Use(SettingsStore* store); // not owned
};

} // namespace engine
