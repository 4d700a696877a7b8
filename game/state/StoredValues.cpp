/*
 * Gives the rest of the game its stored counts, nickname and upgrade levels, each fetched afresh
 * from the preference store on every call. Counts pass through as stored, while the nickname and
 * the levels are brought within their limits on the way out. Nothing is written back, so a damaged
 * value is corrected again at each read, and function-local statics remember what was last warned
 * about.
 */
#include "game/state/StoredValues.h"

#include "game/services/storage/PreferenceService.h"
#include "game/state/Constants.h"

#include "engine/core/Log.h"
#include "engine/ui/InputField.h"

#include <algorithm>
#include <map>

using Quorvale::Storage::PreferenceService;

int32_t StoredValues::Coins() { return PreferenceService::Get<int32_t>(Constants::PLAYER_COIN_KEY, 0); }
int32_t StoredValues::Trophies() { return PreferenceService::Get<int32_t>(Constants::PLAYER_TROPHY_KEY, 0); }
std::string StoredValues::Pseudo() {
    std::string stored = PreferenceService::Get<std::string>(Constants::PLAYER_PSEUDO_KEY, "Player1");
    const std::string_view kept = engine::InputField::FirstCharacters(stored, PseudoCharacterLimit);
    // Both sizes are in bytes, and kept is a leading part of stored, so equal sizes mean nothing
    // was cut.
    if (kept.size() == stored.size()) return stored;
    // Said once for each damaged length, however often the nickname is read.
    static size_t warnedLength = 0;
    const size_t length = engine::InputField::CharacterCount(stored);
    if (length != warnedLength) {
        warnedLength = length;
        engine::Log::Warning(std::string("stored ") + Constants::PLAYER_PSEUDO_KEY + " is " + std::to_string(length) +
                             " characters long, more than a nickname's " + std::to_string(PseudoCharacterLimit) +
                             "; it reads as its first " + std::to_string(PseudoCharacterLimit));
    }
    return std::string(kept);
}
int32_t StoredValues::UpgradeLevel(const char* key) {
    const int32_t stored = PreferenceService::Get<int32_t>(key, 1);
    // For example, a stored 0 gives 1 and a stored 37 gives 10.
    const int32_t level = std::clamp(stored, int32_t{1}, TopUpgradeLevel);
    if (level == stored) return level;
    // Said once for each key and damaged value, however often the level is read.
    static std::map<std::string, int32_t> warned;
    const auto found = warned.find(key);
    // Only the latest value per key is remembered, so 0, then 37, then 0 again warns three times.
    if (found == warned.end() || found->second != stored) {
        warned[key] = stored;
        engine::Log::Warning(std::string("stored ") + key + " is " + std::to_string(stored) + ", outside the levels 1 to " +
                             std::to_string(TopUpgradeLevel) + "; it reads as level " + std::to_string(level));
    }
    return level;
}
