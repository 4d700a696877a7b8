// LocalStorageSettingsStore: the browser's settings store. Each value is one
// localStorage entry under the prefix "sinkshot:", tagged with its kind:
//   "sinkshot:PlayerCoin"   -> "i:30"
//   "sinkshot:Volume"       -> "f:0.800000012"   (nine digits read back bit for bit;
//                                                 "f:NaN", "f:Infinity", "f:-Infinity")
//   "sinkshot:PlayerPseudo" -> "t:Ada"
// All entries are read once, at construction. An entry that does not decode (another
// tag, a number out of range) is skipped with a warning and left in storage untouched.
// Every change writes only the entries that differ from what storage holds. A write
// the browser refuses (quota, storage disabled) keeps the value in memory, warns once,
// and is tried again with the next change. Storage that cannot be read whole (a read
// that throws, even for one entry) is left alone for the visit: the game plays on
// defaults in memory and says its values are not saved, so nothing unread is overwritten.
#pragma once

#include "engine/platform/SettingsStore.h"

#include <optional>
#include <string>

namespace engine::backend {

class LocalStorageSettingsStore : public SettingsStore {
public:
    LocalStorageSettingsStore();

    // The tagged text of a value, and the reverse (nullopt when it does not decode).
    static std::string Encode(const SettingsValue& value);
    static std::optional<SettingsValue> Decode(const std::string& text);

protected:
    void Persist() override;

private:
    std::map<std::string, SettingsValue> stored; // what localStorage holds, as we know it
    bool readOnly = false;                        // storage unreadable: keep it as it is
};

} // namespace engine::backend
