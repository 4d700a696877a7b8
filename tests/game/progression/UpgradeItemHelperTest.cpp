// The upgrade balance: the three tables, purchases with coins, and the player's and the
// opponent's records.
#include "game/progression/UpgradeItemHelper.h"

#include "game/services/storage/PreferenceService.h"
#include "game/state/Constants.h"
#include "game/state/StoredValues.h"
#include "tests/game/GameTestFixture.h"

#include <limits>

using Quorvale::Storage::PreferenceService;

namespace {

constexpr UpgradeItemType AllTypes[] = {UpgradeItemType::RELOAD_TIME, UpgradeItemType::RESISTANCE_TOWER,
                                        UpgradeItemType::BALL_WEIGHT};
// A value that matches none of the three types, made by a cast, to reach the paths that handle an
// unrecognised type.
const UpgradeItemType UnknownType = static_cast<UpgradeItemType>(3);

// Levels are written and read straight through storage, past the checks in UpgradeItemHelper, so a
// test can set up levels that no purchase would produce and see the raw number left behind.
class UpgradeItemHelperTest : public GameTestFixture {
protected:
    // Key 1 holds the reload level, key 2 the resistance and key 3 the weight; a swap here would
    // put every record test on the wrong table.
    void StoreLevels(int reload, int resistance, int weight) {
        PreferenceService::Set<int>(Constants::PLAYER_UPGRADE_ITEM_1_KEY, reload);
        PreferenceService::Set<int>(Constants::PLAYER_UPGRADE_ITEM_2_KEY, resistance);
        PreferenceService::Set<int>(Constants::PLAYER_UPGRADE_ITEM_3_KEY, weight);
    }
    // The caller picks the default: -1 for coins shows a missing key, while 1 for a level matches
    // the level a new player starts from.
    int Stored(const char* key, int defaultValue) { return PreferenceService::Get<int>(key, defaultValue); }
};

} // namespace

TEST_F(UpgradeItemHelperTest, TablesHoldTheBalance) {
    struct Row {
        int level;
        float price, reload, resistance, weight;
    };
    // Reload time falls as the level rises, while resistance and weight grow. The price is the
    // same for all three types, 15 at level 1 and 5 more per level, up to 60 at level 10.
    const Row rows[] = {
        {1, 15, 4.0f, 40, 2.5f}, {2, 20, 3.5f, 45, 2.8f}, {3, 25, 3.0f, 50, 3.2f}, {4, 30, 2.5f, 55, 3.5f},
        {5, 35, 2.2f, 60, 3.8f}, {6, 40, 1.8f, 65, 4.1f}, {7, 45, 1.4f, 70, 4.3f}, {8, 50, 1.2f, 75, 4.5f},
        {9, 55, 1.0f, 80, 4.8f}, {10, 60, 0.8f, 90, 5.0f},
    };
    // The row for a level sits at index level - 1, which the checks on the public tables rely on.
    // Floats are compared exactly, so a value that picks up rounding on its way out of the table
    // fails.
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.level);
        EXPECT_EQ(UpgradeItemHelper::GetValue(UpgradeItemType::RELOAD_TIME, row.level), row.reload);
        EXPECT_EQ(UpgradeItemHelper::GetValue(UpgradeItemType::RESISTANCE_TOWER, row.level), row.resistance);
        EXPECT_EQ(UpgradeItemHelper::GetValue(UpgradeItemType::BALL_WEIGHT, row.level), row.weight);
        for (const UpgradeItemType type : AllTypes) EXPECT_EQ(UpgradeItemHelper::GetPrice(type, row.level), row.price);

        // The public tables themselves, in level order, each row tagged with its type.
        EXPECT_EQ(UpgradeItemHelper::ReloadTime[i].level, row.level);
        EXPECT_EQ(UpgradeItemHelper::ReloadTime[i].type, UpgradeItemType::RELOAD_TIME);
        EXPECT_EQ(UpgradeItemHelper::ResistanceTower[i].type, UpgradeItemType::RESISTANCE_TOWER);
        EXPECT_EQ(UpgradeItemHelper::BallWeight[i].type, UpgradeItemType::BALL_WEIGHT);
        EXPECT_EQ(UpgradeItemHelper::BallWeight[i].price, row.price);
    }
}

TEST_F(UpgradeItemHelperTest, LevelsWithoutARowAndUnknownTypesLookUpAsZero) {
    for (const UpgradeItemType type : AllTypes) {
        // The levels just outside both ends of the table, and a negative one: the lookup must give
        // zero instead of reading past the array.
        for (const int level : {-1, 0, 11}) {
            EXPECT_EQ(UpgradeItemHelper::GetValue(type, level), 0.0f);
            EXPECT_EQ(UpgradeItemHelper::GetPrice(type, level), 0.0f);
        }
    }
    EXPECT_EQ(UpgradeItemHelper::GetValue(UnknownType, 1), 0.0f);
    EXPECT_EQ(UpgradeItemHelper::GetPrice(UnknownType, 1), 0.0f);
    // The price looked up for an unknown type is 0, which 1000 coins would cover, so affordability
    // alone cannot be the test for a purchase.
    EXPECT_FALSE(UpgradeItemHelper::CanUpgrade(UnknownType, 1, 1000));
}

TEST_F(UpgradeItemHelperTest, CanUpgradeNeedsThePriceAndALevelBelowTen) {
    struct Case {
        int level, coin;
        bool expected;
    };
    // The price is that of the level held, not of the one being bought: level 1 needs 15 coins,
    // not 20. Level 10 has a price of 60 in the table but no level above it, so no amount of coins
    // is enough.
    const Case cases[] = {{1, 14, false}, {1, 15, true},  {5, 34, false},     {5, 35, true},
                          {9, 54, false}, {9, 55, true},  {10, 1000, false}, {11, 1000, false}};
    for (const UpgradeItemType type : AllTypes)
        for (const Case& c : cases)
            EXPECT_EQ(UpgradeItemHelper::CanUpgrade(type, c.level, c.coin), c.expected)
                << static_cast<int>(type) << " level " << c.level << " coin " << c.coin;
}

// No level is stored beforehand, so the purchase starts from the default level 1 and the 15 coins
// pay for it exactly.
TEST_F(UpgradeItemHelperTest, UpgradeChargesThePriceOnceAndTouchesOnlyItsOwnLevel) {
    PreferenceService::Set<int>(Constants::PLAYER_COIN_KEY, 15);
    UpgradeItemHelper::Upgrade(UpgradeItemType::RELOAD_TIME);
    EXPECT_EQ(Stored(Constants::PLAYER_UPGRADE_ITEM_1_KEY, 1), 2);
    EXPECT_EQ(Stored(Constants::PLAYER_COIN_KEY, -1), 0);
    // Asks for the key itself, since a read with a default could not tell an untouched level from
    // one written as 1.
    EXPECT_FALSE(store.HasKey(Constants::PLAYER_UPGRADE_ITEM_2_KEY));
    EXPECT_FALSE(store.HasKey(Constants::PLAYER_UPGRADE_ITEM_3_KEY));

    UpgradeItemHelper::Upgrade(UpgradeItemType::RELOAD_TIME); // 0 coins: nothing bought
    EXPECT_EQ(Stored(Constants::PLAYER_UPGRADE_ITEM_1_KEY, 1), 2);
    EXPECT_EQ(Stored(Constants::PLAYER_COIN_KEY, -1), 0);
}

TEST_F(UpgradeItemHelperTest, UpgradeAtTheTopOfTheTable) {
    StoreLevels(1, 9, 10);
    PreferenceService::Set<int>(Constants::PLAYER_COIN_KEY, 100);
    UpgradeItemHelper::Upgrade(UpgradeItemType::RESISTANCE_TOWER);
    EXPECT_EQ(Stored(Constants::PLAYER_UPGRADE_ITEM_2_KEY, 1), 10);
    // Going from 9 to 10 costs level 9's price: 100 - 55 = 45.
    EXPECT_EQ(Stored(Constants::PLAYER_COIN_KEY, -1), 45);

    UpgradeItemHelper::Upgrade(UpgradeItemType::RESISTANCE_TOWER);
    UpgradeItemHelper::Upgrade(UpgradeItemType::BALL_WEIGHT);
    EXPECT_EQ(Stored(Constants::PLAYER_UPGRADE_ITEM_2_KEY, 1), 10);
    EXPECT_EQ(Stored(Constants::PLAYER_UPGRADE_ITEM_3_KEY, 1), 10);
    EXPECT_EQ(Stored(Constants::PLAYER_COIN_KEY, -1), 45);

    // The reload level is 1 and would cost 15 of the 45 coins, so an unknown type that fell
    // through to the first item would show up in both checks below.
    UpgradeItemHelper::Upgrade(UnknownType);
    EXPECT_EQ(Stored(Constants::PLAYER_COIN_KEY, -1), 45);
    EXPECT_EQ(Stored(Constants::PLAYER_UPGRADE_ITEM_1_KEY, -1), 1);
}

TEST_F(UpgradeItemHelperTest, PlayerRecordFollowsTheStoredLevels) {
    const auto fresh = UpgradeItemHelper::GetCharacteristics();
    EXPECT_EQ(fresh->ReloadTime, 4.0f);
    EXPECT_EQ(fresh->ResistanceTower, 40.0f);
    EXPECT_EQ(fresh->WeightBall, 2.5f);

    // Three different levels, so that a record filled from the wrong key gives a wrong value.
    StoreLevels(10, 5, 3);
    const auto later = UpgradeItemHelper::GetCharacteristics();
    // Compares the two pointers, not the contents: a change of levels must give a new record,
    // because holders of the earlier one still rely on its values.
    EXPECT_NE(later, fresh);
    EXPECT_EQ(later->ReloadTime, 0.8f);
    EXPECT_EQ(later->ResistanceTower, 60.0f);
    EXPECT_EQ(later->WeightBall, 3.2f);
    EXPECT_EQ(fresh->ReloadTime, 4.0f); // an earlier record is never edited
}

TEST_F(UpgradeItemHelperTest, RandomLevelStaysWithinOneOfThePlayersAndInsideTheTable) {
    struct Case {
        int stored, lowest, highest;
    };
    // The draw is the stored level plus or minus one, cut to 1 to 10: 5 gives 4 to 6, 1 gives 1 to
    // 2, and 10 gives 9 to 10.
    for (const Case c : {Case{1, 1, 2}, Case{2, 1, 3}, Case{5, 4, 6}, Case{9, 8, 10}, Case{10, 9, 10}}) {
        StoreLevels(c.stored, c.stored, c.stored);
        for (const UpgradeItemType type : AllTypes)
            EXPECT_EQ(Distinct([&] { return UpgradeItemHelper::GetRandomLevel(type); }), Span(c.lowest, c.highest))
                << "stored " << c.stored;
    }
    // With all three levels at 10, a result of 1 to 2 shows that an unknown type is treated as
    // level 1 and takes none of the stored levels.
    StoreLevels(10, 10, 10);
    EXPECT_EQ(Distinct([] { return UpgradeItemHelper::GetRandomLevel(UnknownType); }), Span(1, 2));
}

TEST_F(UpgradeItemHelperTest, BotRecordDrawsReloadThenResistanceThenWeight) {
    // With nothing stored the level drawn is 1 or 2, hence a reload time of 4.0 or 3.5.
    const auto levelOne = Distinct([] { return UpgradeItemHelper::GetBotCharacteristics()->ReloadTime; });
    EXPECT_EQ(levelOne, (std::set<float>{3.5f, 4.0f}));

    // These levels give draws of 1 to 3, 4 to 6 and 8 to 10, which do not overlap, so a level used
    // for the wrong item is noticed.
    StoreLevels(2, 5, 9);
    for (const uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        engine::Random::Seed(seed);
        const int reload = UpgradeItemHelper::GetRandomLevel(UpgradeItemType::RELOAD_TIME);
        const int resistance = UpgradeItemHelper::GetRandomLevel(UpgradeItemType::RESISTANCE_TOWER);
        const int weight = UpgradeItemHelper::GetRandomLevel(UpgradeItemType::BALL_WEIGHT);
        // Seeding again replays the same random sequence, so the record must make the same draws
        // in the same order as the three calls above. An extra draw or a changed order inside
        // GetBotCharacteristics shifts the results; several seeds make a chance match unlikely.
        engine::Random::Seed(seed);
        const auto bot = UpgradeItemHelper::GetBotCharacteristics();
        EXPECT_EQ(bot->ReloadTime, UpgradeItemHelper::GetValue(UpgradeItemType::RELOAD_TIME, reload));
        EXPECT_EQ(bot->ResistanceTower, UpgradeItemHelper::GetValue(UpgradeItemType::RESISTANCE_TOWER, resistance));
        EXPECT_EQ(bot->WeightBall, UpgradeItemHelper::GetValue(UpgradeItemType::BALL_WEIGHT, weight));
    }
}

// A damaged stored level reads as the nearest row for the record, the price and the
// purchase, and is reported once however often it is read.
TEST_F(UpgradeItemHelperTest, AStoredLevelOutsideTheTablesReadsAsTheNearestRowWithOneWarning) {
    struct Case {
        int32_t stored, reads;
        float reload;
    };
    const Case cases[] = {{0, 1, 4.0f}, {-7, 1, 4.0f}, {std::numeric_limits<int32_t>::min(), 1, 4.0f},
                          {11, 10, 0.8f}, {std::numeric_limits<int32_t>::max(), 10, 0.8f}};
    for (const Case& c : cases) {
        // The other two levels stay valid, so the reload level is the one thing there is to warn
        // about.
        StoreLevels(c.stored, 1, 1);
        // Capture has to start before the first read, since the warning comes with that read and
        // is not repeated.
        testing::internal::CaptureStderr();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(StoredValues::UpgradeLevel(Constants::PLAYER_UPGRADE_ITEM_1_KEY), c.reads);
            EXPECT_EQ(UpgradeItemHelper::GetCharacteristics()->ReloadTime, c.reload) << c.stored;
            EXPECT_EQ(UpgradeItemHelper::GetPrice(UpgradeItemType::RELOAD_TIME,
                                                  StoredValues::UpgradeLevel(Constants::PLAYER_UPGRADE_ITEM_1_KEY)),
                      c.reads == 1 ? 15.0f : 60.0f);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string warning = "stored PlayerUpgradeItem1 is " + std::to_string(c.stored) +
                                    ", outside the levels 1 to 10; it reads as level " + std::to_string(c.reads) + "\n";
        // The whole captured text is compared, so a second warning from the later rounds fails
        // too. Each case stores a new bad value and must be reported afresh.
        EXPECT_EQ(said, "warning: " + warning) << c.stored;
    }

    // A purchase at a level read as 1 pays level 1's price and stores 2; at the top,
    // nothing is bought.
    StoreLevels(0, 1, 1);
    PreferenceService::Set<int>(Constants::PLAYER_COIN_KEY, 14);
    UpgradeItemHelper::Upgrade(UpgradeItemType::RELOAD_TIME);
    // The raw 0 is still in storage: reading it as level 1 does not repair it, and neither does a
    // refused purchase.
    EXPECT_EQ(Stored(Constants::PLAYER_UPGRADE_ITEM_1_KEY, 1), 0) << "14 coins buy nothing";
    EXPECT_EQ(Stored(Constants::PLAYER_COIN_KEY, -1), 14);
    PreferenceService::Set<int>(Constants::PLAYER_COIN_KEY, 15);
    UpgradeItemHelper::Upgrade(UpgradeItemType::RELOAD_TIME);
    // The new level is counted from the level as read, 1 + 1 = 2, and not from the stored 0, which
    // would give 1.
    EXPECT_EQ(Stored(Constants::PLAYER_UPGRADE_ITEM_1_KEY, 1), 2);
    EXPECT_EQ(Stored(Constants::PLAYER_COIN_KEY, -1), 0);
    StoreLevels(1, 1, 500);
    PreferenceService::Set<int>(Constants::PLAYER_COIN_KEY, 1000);
    UpgradeItemHelper::Upgrade(UpgradeItemType::BALL_WEIGHT);
    // 500 reads as level 10, so nothing is for sale even with 1000 coins, and the stored number
    // stays as it was.
    EXPECT_EQ(Stored(Constants::PLAYER_UPGRADE_ITEM_3_KEY, 1), 500);
    EXPECT_EQ(Stored(Constants::PLAYER_COIN_KEY, -1), 1000);
}
