/*
 * Sorts a trophy count into a bracket and uses that index to pick the range of a gain, a loss or a
 * bot's power, and to build a rank. Changes to the stored count pass through StoreCount. The
 * panel's path starts from text: GetDataRank parses it into two ranks, and GetProgress then
 * measures the same text against their thresholds.
 */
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

namespace {

// The five brackets of a trophy count: up to 29, 30 to 59, 60 to 89, 90 to 119, and
// 120 and up. Each bracket is also a rank, from its first count.
constexpr int BracketCount = 5;
// Inclusive tops in rising order, which BracketOf relies on. The last bracket is open, hence one
// entry fewer.
constexpr int BracketTops[BracketCount - 1] = {29, 59, 89, 119};
constexpr const char* RankNames[BracketCount] = {"bronze", "silver", "gold", "platinum", "diamond"};

// 59 passes the first top but not the second, giving 1; 60 gives 2; 500 stops at 4. A negative
// count falls in bracket 0.
int BracketOf(int trophies) {
    int bracket = 0;
    while (bracket < BracketCount - 1 && trophies > BracketTops[bracket]) ++bracket;
    return bracket;
}

// One past the top of the bracket below: bracket 2 starts at 59 + 1 = 60.
int FirstCountOf(int bracket) { return bracket == 0 ? 0 : BracketTops[bracket - 1] + 1; }

// Draws in [First, Last) for each bracket.
struct Span {
    // Last is excluded: {7, 12} draws 7 to 11.
    int First, Last;
};
constexpr Span Gains[BracketCount] = {{7, 12}, {6, 11}, {5, 10}, {4, 8}, {3, 6}};
// Losses peak in the middle bracket at 5 to 8, while gains only shrink; in the top bracket both
// draw 3 to 5.
constexpr Span Losses[BracketCount] = {{3, 5}, {4, 8}, {5, 9}, {4, 7}, {3, 6}};
constexpr Span BotPowers[BracketCount] = {{10, 20}, {20, 35}, {35, 50}, {50, 70}, {70, 100}};

// Taking the array by reference keeps its length in the type, so a table without exactly one span
// per bracket does not compile.
int Draw(const Span (&spans)[BracketCount], int trophies) {
    const Span span = spans[BracketOf(trophies)];
    return engine::Random::Range(span.First, span.Last);
}

} // namespace

int TrophiesHandler::GetTrophiesWin(int playerTrophies) { return Draw(Gains, playerTrophies); }

int TrophiesHandler::GetTrophiesLose(int playerTrophies) {
    // Holding 2 with a draw of 4 leaves -2, so the loss returned is 2.
    const int loss = Draw(Losses, playerTrophies);
    // Capped at what the player holds. A negative count (only a damaged store gives one)
    // would make the capped loss negative, a gain shown as a loss: it loses nothing.
    if (CountMath::Subtract(playerTrophies, loss) < 0) return std::max(0, playerTrophies);
    return loss;
}

int TrophiesHandler::GetPowerBot(int trophies) { return Draw(BotPowers, trophies); }

int TrophiesHandler::GetTrophyCount(int playerTrophies) {
    // Keeps the lower bound at 0 for small counts. A count of 10 draws from 4 to 15, a count of 3
    // from 0 to 8.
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
    // Built from rank.Name, so the name has to be set first.
    rank.Image = GetImageByName(rank.Name);
    rank.Trophy = threshold;
    return rank;
}

Rank TrophiesHandler::RankOf(int bracket) { return MakeRank(RankNames[bracket], FirstCountOf(bracket)); }

Rank TrophiesHandler::GetCurrentRank(int trophies) { return RankOf(BracketOf(trophies)); }

// At the top rank, the next one is the top rank itself.
Rank TrophiesHandler::GetNextRank(int trophies) { return RankOf(std::min(BracketOf(trophies) + 1, BracketCount - 1)); }

std::string TrophiesHandler::GetImageByName(const std::string& name) {
    std::string image = "rank-";
    for (const char c : name) image += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return image;
}

int TrophiesHandler::ParseCount(const std::string& trophies) {
    int count = 0;
    const char* end = trophies.data() + trophies.size();
    const auto [stop, error] = std::from_chars(trophies.data(), end, count);
    // The whole text must be consumed: "12a" stops early, and " 12" or "+12" does not parse at
    // all. A number too large for an int is reported through error.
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

// The data should come from the same text, or the fraction can leave the range 0 to 1. With 45
// trophies the thresholds are 30 and 60, giving 15 / 30 = 0.5.
float TrophiesHandler::GetProgress(const std::string& trophies, const DataRankPanel& data) {
    const long long count = ParseCount(trophies);
    const long long from = data.CurrentRank.Trophy;
    const long long to = data.NextRank.Trophy;
    // Also keeps the division below from dividing by zero.
    if (to == from) return 1.0f;
    return static_cast<float>(count - from) / static_cast<float>(to - from);
}
