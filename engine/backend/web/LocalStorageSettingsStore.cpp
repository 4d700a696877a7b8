// LocalStorageSettingsStore: see LocalStorageSettingsStore.h.
#include "engine/backend/web/LocalStorageSettingsStore.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

extern "C" {
// The constructor releases the returned text with free; null counts as no entries.
char* sinkshot_web_settings_load();
// Nonzero means the value was stored.
int sinkshot_web_settings_write(const char* key, const char* value);
}

namespace engine::backend {

namespace {
// Decides whether Persist must write. With plain ==, a NaN would be written again at every call,
// and a change from 0 to -0 would be missed.
bool SameValue(const SettingsValue& a, const SettingsValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        return std::memcmp(fa, &fb, sizeof fb) == 0; // NaN equals itself, -0 differs from 0
    }
    return a == b;
}
} // namespace

// Decode must accept whatever this produces. Infinities and NaN get fixed spellings because Decode
// refuses any other non-finite number. Strings are not escaped: "a:b" becomes "t:a:b", and Decode
// takes everything after the first colon.
std::string LocalStorageSettingsStore::Encode(const SettingsValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) return "i:" + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) {
        if (std::isnan(*f)) return "f:NaN";
        if (std::isinf(*f)) return *f > 0 ? "f:Infinity" : "f:-Infinity";
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(*f));
        return std::string("f:") + text;
    }
    return "t:" + std::get<std::string>(value);
}

std::optional<SettingsValue> LocalStorageSettingsStore::Decode(const std::string& text) {
    if (text.size() < 2 || text[1] != ':') return std::nullopt;
    const std::string body = text.substr(2);
    switch (text[0]) {
    case 'i': {
        if (body.empty()) return std::nullopt;
        // strtoll sets errno on overflow but does not clear it on success, so an old error would
        // otherwise reject a good number.
        errno = 0;
        char* end = nullptr;
        const long long v = std::strtoll(body.c_str(), &end, 10);
        // The end check refuses "12x"; the range check refuses 2147483648, which fits a long long
        // but not an int32_t.
        if (errno != 0 || *end != '\0' || v < std::numeric_limits<int32_t>::min() ||
            v > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return SettingsValue{static_cast<int32_t>(v)};
    }
    case 'f': {
        if (body == "NaN") return SettingsValue{std::numeric_limits<float>::quiet_NaN()};
        if (body == "Infinity") return SettingsValue{std::numeric_limits<float>::infinity()};
        if (body == "-Infinity") return SettingsValue{-std::numeric_limits<float>::infinity()};
        if (body.empty()) return std::nullopt;
        char* end = nullptr;
        const float v = std::strtof(body.c_str(), &end);
        // Text such as "1e39" overflows to infinity and is refused; only the three exact spellings
        // above give a non-finite value.
        if (*end != '\0' || !std::isfinite(v)) return std::nullopt;
        return SettingsValue{v};
    }
    case 't': return SettingsValue{body};
    default: return std::nullopt;
    }
}

LocalStorageSettingsStore::LocalStorageSettingsStore() {
    char* raw = sinkshot_web_settings_load();
    // Parsed as a std::string, as every other JSON text of the game is: one instantiation of
    // the parser in the browser build instead of a second one for C strings.
    const auto entries = raw ? nlohmann::json::parse(std::string(raw), nullptr, false) : nlohmann::json();
    std::free(raw);
    if (!entries.is_object()) {
        // Writing now could overwrite the player's values that are there unread: play on
        // defaults from memory, and let the next visit read again.
        Log::Warning("settings: localStorage could not be read; this visit's values will not be saved");
        readOnly = true;
        writesRefused = true;
        return;
    }
    for (const auto& [key, text] : entries.items()) {
        std::optional<SettingsValue> value;
        if (text.is_string()) value = Decode(text.get<std::string>());
        if (!value) {
            Log::Warning("settings: stored value of \"" + key + "\" does not decode; left in storage, not used");
            continue;
        }
        values[key] = *value;
        stored[key] = *value;
    }
}

void LocalStorageSettingsStore::Persist() {
    if (readOnly) return;
    for (const auto& [key, value] : values) {
        auto it = stored.find(key);
        if (it != stored.end() && SameValue(it->second, value)) continue;
        if (sinkshot_web_settings_write(key.c_str(), Encode(value).c_str())) {
            // Recorded only after a successful write, so a refused value still differs from stored
            // and the next Persist picks it up again.
            stored[key] = value;
        } else {
            // Quota, private mode, or storage turned off (the page has said so in the
            // console): keep playing from memory and try again at the next write; the
            // game tells the player what this means.
            writesRefused = true;
        }
    }
}

} // namespace engine::backend
