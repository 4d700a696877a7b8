/*
 * Keeps a ten-level table for each characteristic and answers from them what a level is worth and
 * what the next one costs. Value and price lookups go through RowOf, where an unknown type or
 * level finds no row and reads as 0. Upgrade turns stored coins into a stored level, and the
 * record builders combine one level of each type into the characteristics of the player or of a
 * bot.
 */
#include "game/progression/UpgradeItemHelper.h"

#include "engine/core/Random.h"
#include "game/services/storage/PreferenceService.h"
#include "game/state/Constants.h"
#include "game/state/CountMath.h"
#include "game/state/StoredValues.h"

using Quorvale::Storage::PreferenceService;

namespace {

// Shared by all three tables and indexed by level - 1: the first entry, 15, pays for going from
// level 1 to level 2.
constexpr float Prices[10] = {15, 20, 25, 30, 35, 40, 45, 50, 55, 60};

// Index i holds level i + 1, so values and prices must both be listed from level 1 upward.
constexpr UpgradeItemHelper::Table MakeTable(UpgradeItemType type, const float (&values)[10]) {
    UpgradeItemHelper::Table table{};
    for (int i = 0; i < 10; ++i) table[i] = UpgradeItem{type, i + 1, values[i], Prices[i]};
    return table;
}

// The one list that falls as the level rises: a higher level reloads faster.
constexpr float ReloadTimes[10] = {4.0f, 3.5f, 3.0f, 2.5f, 2.2f, 1.8f, 1.4f, 1.2f, 1.0f, 0.8f};
// The top level jumps by 10, not 5: the balance asks for it.
constexpr float Resistances[10] = {40, 45, 50, 55, 60, 65, 70, 75, 80, 90};
constexpr float BallWeights[10] = {2.5f, 2.8f, 3.2f, 3.5f, 3.8f, 4.1f, 4.3f, 4.5f, 4.8f, 5.0f};

constexpr int MaxLevel = StoredValues::TopUpgradeLevel;

} // namespace

const UpgradeItemHelper::Table UpgradeItemHelper::ReloadTime = MakeTable(UpgradeItemType::RELOAD_TIME, ReloadTimes);
const UpgradeItemHelper::Table UpgradeItemHelper::ResistanceTower =
    MakeTable(UpgradeItemType::RESISTANCE_TOWER, Resistances);
const UpgradeItemHelper::Table UpgradeItemHelper::BallWeight = MakeTable(UpgradeItemType::BALL_WEIGHT, BallWeights);

// Points at a static table, so the result stays valid and the caller must not free it.
const UpgradeItemHelper::Table* UpgradeItemHelper::TableOf(UpgradeItemType type) {
    switch (type) {
    case UpgradeItemType::RELOAD_TIME: return &ReloadTime;
    case UpgradeItemType::RESISTANCE_TOWER: return &ResistanceTower;
    case UpgradeItemType::BALL_WEIGHT: return &BallWeight;
    }
    // Reached only by a value outside the cases above; callers test for null.
    return nullptr;
}

// Matches the level field instead of indexing, so level 0 or 11 gives null and not a read outside
// the table.
const UpgradeItem* UpgradeItemHelper::RowOf(UpgradeItemType type, int level) {
    const Table* table = TableOf(type);
    if (!table) return nullptr;
    for (const UpgradeItem& row : *table)
        if (row.level == level) return &row;
    return nullptr;
}

// Ties each type to its place in the store. Swapping two keys would hand a player's saved level to
// another characteristic.
const char* UpgradeItemHelper::LevelKeyOf(UpgradeItemType type) {
    switch (type) {
    case UpgradeItemType::RELOAD_TIME: return Constants::PLAYER_UPGRADE_ITEM_1_KEY;
    case UpgradeItemType::RESISTANCE_TOWER: return Constants::PLAYER_UPGRADE_ITEM_2_KEY;
    case UpgradeItemType::BALL_WEIGHT: return Constants::PLAYER_UPGRADE_ITEM_3_KEY;
    }
    return nullptr;
}

int UpgradeItemHelper::StoredLevel(UpgradeItemType type) {
    const char* key = LevelKeyOf(type);
    // A type without a key counts as level 1.
    return key ? StoredValues::UpgradeLevel(key) : 1;
}

float UpgradeItemHelper::GetValue(UpgradeItemType type, int level) {
    const UpgradeItem* row = RowOf(type, level);
    return row ? row->value : 0.0f;
}

float UpgradeItemHelper::GetPrice(UpgradeItemType type, int level) {
    const UpgradeItem* row = RowOf(type, level);
    return row ? row->price : 0.0f;
}

bool UpgradeItemHelper::CanUpgrade(UpgradeItemType type, int level, int coin) {
    // Both refusals come before the price test because a missing row has price 0, which any
    // balance from 0 up could pay.
    if (level >= MaxLevel) return false;
    if (!TableOf(type)) return false;
    // An exact balance is enough: 15 coins buy the step from level 1.
    return static_cast<float>(coin) >= GetPrice(type, level);
}

void UpgradeItemHelper::Upgrade(UpgradeItemType type) {
    int coin = StoredValues::Coins();
    const int level = StoredLevel(type);
    if (CanUpgrade(type, level, coin)) {
        // The price belongs to the level being left. At level 3 with 30 coins it is 25, so level 4
        // and 5 coins are stored.
        const float price = GetPrice(type, level);
        // CanUpgrade has already refused a type without a table, and the types with a table are
        // the ones with a key, so the key is not null here.
        PreferenceService::Set<int32_t>(LevelKeyOf(type), CountMath::Add(level, 1));
        coin = CountMath::Subtract(coin, static_cast<int>(price));
    }
    // Runs on both paths; after a refusal it writes back the balance just read.
    PreferenceService::Set<int32_t>(Constants::PLAYER_COIN_KEY, coin);
}

// Makes a new record on every call, so changing one does not alter another.
std::shared_ptr<Characteristics> UpgradeItemHelper::RecordAt(int reloadLevel, int resistanceLevel, int weightLevel) {
    auto record = std::make_shared<Characteristics>();
    record->ReloadTime = GetValue(UpgradeItemType::RELOAD_TIME, reloadLevel);
    record->ResistanceTower = GetValue(UpgradeItemType::RESISTANCE_TOWER, resistanceLevel);
    record->WeightBall = GetValue(UpgradeItemType::BALL_WEIGHT, weightLevel);
    return record;
}

std::shared_ptr<Characteristics> UpgradeItemHelper::GetCharacteristics() {
    return RecordAt(StoredLevel(UpgradeItemType::RELOAD_TIME), StoredLevel(UpgradeItemType::RESISTANCE_TOWER),
                    StoredLevel(UpgradeItemType::BALL_WEIGHT));
}

std::shared_ptr<Characteristics> UpgradeItemHelper::GetBotCharacteristics() {
    // The draw order is fixed so that a seeded run repeats exactly.
    const int reloadLevel = GetRandomLevel(UpgradeItemType::RELOAD_TIME);
    const int resistanceLevel = GetRandomLevel(UpgradeItemType::RESISTANCE_TOWER);
    const int weightLevel = GetRandomLevel(UpgradeItemType::BALL_WEIGHT);
    // The levels were drawn into locals first because C++ does not fix the order in which
    // arguments are evaluated.
    return RecordAt(reloadLevel, resistanceLevel, weightLevel);
}

int UpgradeItemHelper::GetRandomLevel(UpgradeItemType type) {
    const int level = StoredLevel(type);
    // Draws from one level below the player's to one above, held inside the table: level 5 gives 4
    // to 6, level 1 gives 1 or 2.
    const int lower = level >= 2 ? level - 1 : 1;
    const int upper = level <= 9 ? level + 2 : MaxLevel + 1; // excluded
    return engine::Random::Range(lower, upper);
}
