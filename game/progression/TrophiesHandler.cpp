#include "game/progression/TrophiesHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/services/storage/PreferenceService.h"
#include "game/state/Constants.h"
#include "game/state/CountMath.h"
#include "game/state/StoredValues.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

using Quorvale::Storage::PreferenceService;

int TrophiesHandler::GetTrophiesWin(int playerTrophies) {
    if (playerTrophies <= 29) return engine::Random::Range(7, 12);
    if (playerTrophies <= 59) return engine::Random::Range(6, 11);
    if (playerTrophies <= 89) return engine::Random::Range(5, 10);
    if (playerTrophies <= 119) return engine::Random::Range(4, 8);
    return engine::Random::Range(3, 6);
}

int TrophiesHandler::GetTrophiesLose(int playerTrophies) {
    int loss;
    if (playerTrophies <= 29) loss = engine::Random::Range(3, 5);
    else if (playerTrophies <= 59) loss = engine::Random::Range(4, 8);
    else if (playerTrophies <= 89) loss = engine::Random::Range(5, 9);
    else if (playerTrophies <= 119) loss = engine::Random::Range(4, 7);
    else loss = engine::Random::Range(3, 6);
    // Capped at what the player holds. A negative count (only a damaged store gives one)
    // would make the capped loss negative, a gain shown as a loss: it loses nothing.
    if (CountMath::Subtract(playerTrophies, loss) < 0) return std::max(0, playerTrophies);
    return loss;
}

int TrophiesHandler::GetPowerBot(int trophies) {
    if (trophies <= 29) return engine::Random::Range(10, 20);
    if (trophies <= 59) return engine::Random::Range(20, 35);
    if (trophies <= 89) return engine::Random::Range(35, 50);
    if (trophies <= 119) return engine::Random::Range(50, 70);
    return engine::Random::Range(70, 100);
}

int TrophiesHandler::GetTrophyCount(int playerTrophies) {
    const int lower = playerTrophies < 7 ? 0 : playerTrophies - 6;
    return engine::Random::Range(lower, CountMath::Add(playerTrophies, 6));
}

void TrophiesHandler::StoreCount(int32_t count) {
    PreferenceService::Set<int32_t>(Constants::PLAYER_TROPHY_KEY, std::max(count, int32_t{0}));
}

void TrophiesHandler::AddTrophies(int trophies) { StoreCount(CountMath::Add(StoredValues::Trophies(), trophies)); }

void TrophiesHandler::RemoveTrophies(int trophies) {
    StoreCount(CountMath::Subtract(StoredValues::Trophies(), trophies));
}

Rank TrophiesHandler::MakeRank(const char* name, int threshold) {
    Rank rank;
    rank.Name = name;
    rank.Image = GetImageByName(rank.Name);
    rank.Trophy = threshold;
    return rank;
}

Rank TrophiesHandler::GetCurrentRank(int trophies) {
    if (trophies < 30) return MakeRank("bronze", 0);
    if (trophies < 60) return MakeRank("silver", 30);
    if (trophies < 90) return MakeRank("gold", 60);
    if (trophies <= 119) return MakeRank("platinum", 90);
    return MakeRank("diamond", 120);
}

Rank TrophiesHandler::GetNextRank(int trophies) {
    if (trophies < 30) return MakeRank("silver", 30);
    if (trophies < 60) return MakeRank("gold", 60);
    if (trophies <= 89) return MakeRank("platinum", 90);
    return MakeRank("diamond", 120);
}

std::string TrophiesHandler::GetImageByName(const std::string& name) {
    std::string image = "rank-";
    for (const char c : name) image += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return image;
}

int TrophiesHandler::ParseCount(const std::string& trophies) {
    int count = 0;
    const char* end = trophies.data() + trophies.size();
    const auto [stop, error] = std::from_chars(trophies.data(), end, count);
    if (trophies.empty() || error != std::errc() || stop != end) {
        engine::Log::Warning("trophy count \"" + trophies + "\" is not a decimal integer; counting 0");
        return 0;
    }
    return count;
}

DataRankPanel TrophiesHandler::GetDataRank(const std::string& trophies) {
    const int count = ParseCount(trophies);
    DataRankPanel data;
    data.CurrentRank = GetCurrentRank(count);
    data.NextRank = GetNextRank(count);
    return data;
}

float TrophiesHandler::GetProgress(const std::string& trophies, const DataRankPanel& data) {
    const long long count = ParseCount(trophies);
    const long long from = data.CurrentRank.Trophy;
    const long long to = data.NextRank.Trophy;
    if (to == from) return 1.0f;
    return static_cast<float>(count - from) / static_cast<float>(to - from);
}
