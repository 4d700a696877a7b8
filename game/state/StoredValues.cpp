#include "game/state/StoredValues.h"

#include "game/services/storage/PreferenceService.h"
#include "game/state/Constants.h"

using Quorvale::Storage::PreferenceService;

int32_t StoredValues::Coins() { return PreferenceService::Get<int32_t>(Constants::PLAYER_COIN_KEY, 0); }
int32_t StoredValues::Trophies() { return PreferenceService::Get<int32_t>(Constants::PLAYER_TROPHY_KEY, 0); }
std::string StoredValues::Pseudo() { return PreferenceService::Get<std::string>(Constants::PLAYER_PSEUDO_KEY, "Player1"); }
int32_t StoredValues::UpgradeLevel(const char* key) { return PreferenceService::Get<int32_t>(key, 1); }
