// SameSettings: two stored values compare equal bit for bit (a NaN equals itself, -0 is
// not 0), so a decode, encode, decode round trip can be checked exactly.
#pragma once

#include "engine/platform/SettingsStore.h"

#include <cstring>
#include <map>
#include <string>

inline bool SameSetting(const engine::SettingsValue& a, const engine::SettingsValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

inline bool SameSettings(const std::map<std::string, engine::SettingsValue>& a,
                         const std::map<std::string, engine::SettingsValue>& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || !SameSetting(i->second, j->second)) return false;
    return true;
}
