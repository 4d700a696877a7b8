/*
 * Reads the player's saved values afresh on each call, with a fixed default for an absent key.
 * Only upgrade levels are also forced into range, and the corrected level is not written back.
 */
#include "game/state/StoredValues.h"

#include "game/services/storage/PreferenceService.h"
#include "game/state/Constants.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <map>

using Quorvale::Storage::PreferenceService;

int32_t StoredValues::Coins() { return PreferenceService::Get<int32_t>(Constants::PLAYER_COIN_KEY, 0); }
int32_t StoredValues::Trophies() { return PreferenceService::Get<int32_t>(Constants::PLAYER_TROPHY_KEY, 0); }
std::string StoredValues::Pseudo() { return PreferenceService::Get<std::string>(Constants::PLAYER_PSEUDO_KEY, "Player1"); }
int32_t StoredValues::UpgradeLevel(const char* key) {
    const int32_t stored = PreferenceService::Get<int32_t>(key, 1);
    // A stored 0 reads as 1, and anything above TopUpgradeLevel reads as TopUpgradeLevel.
    const int32_t level = std::clamp(stored, int32_t{1}, TopUpgradeLevel);
    if (level == stored) return level;
    // Said once for each key and damaged value, however often the level is read.
    static std::map<std::string, int32_t> warned;
    const auto found = warned.find(key);
    // The map keeps the last bad value for each key: reading 0, 0, then -1 warns twice.
    if (found == warned.end() || found->second != stored) {
        warned[key] = stored;
        engine::Log::Warning(std::string("stored ") + key + " is " + std::to_string(stored) + ", outside the levels 1 to " +
                             std::to_string(TopUpgradeLevel) + "; it reads as level " + std::to_string(level));
    }
    return level;
}
