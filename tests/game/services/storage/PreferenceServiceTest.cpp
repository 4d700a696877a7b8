// The typed preference store: each row of the encoding (which platform kind holds the
// value, and what comes back), record types as JSON, and damaged values.
#include "game/services/storage/PreferenceService.h"

#include "engine/platform/FileSettingsStore.h"
#include "game/state/Characteristics.h"
#include "tests/support/TempFolder.h"
#include "tests/game/GameTestFixture.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

using Quorvale::Storage::PreferenceService;
using namespace std::chrono;

namespace {

// Writes values through the typed preference service and reads them back, looking at the raw store
// in between to pin down the encoding. Booleans and short integers are held as integers, floating
// types as single floats, and 64-bit integers, dates, text and records as strings. Some tests
// write raw values straight into the store, to show how the service reads data it did not write.
// Two file stores over one folder stand for a restart.
class PreferenceServiceTest : public GameTestFixture {
protected:
    template <typename T>
    bool Holds(const std::string& key) const {
        // False both when the key is missing and when its value is of another kind, so a true
        // result proves that the key was written.
        const auto found = store.Values().find(key);
        return found != store.Values().end() && std::holds_alternative<T>(found->second);
    }
};

// Builds a UTC instant from its calendar parts. It does not check the date, so callers must pass a
// real one.
sys_seconds At(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
    return sys_days(year_month_day{year(y), month(m), day(d)}) + hours(hh) + minutes(mm) + seconds(ss);
}

} // namespace

TEST_F(PreferenceServiceTest, IntegersKeepTheirValueAndSurviveARestart) {
    TempFolder folder;
    {
        engine::FileSettingsStore file(folder.File(""));
        engine::Settings::Use(&file);
        EXPECT_EQ(PreferenceService::Get<int>("PlayerCoin", 0), 0);
        PreferenceService::Set<int>("PlayerCoin", 30);
        EXPECT_EQ(PreferenceService::Get<int>("PlayerCoin", 0), 30);
    }
    // The first store has been destroyed at the end of its scope, so 30 can only come from what it
    // left in the folder.
    engine::FileSettingsStore reopened(folder.File(""));
    engine::Settings::Use(&reopened);
    EXPECT_EQ(PreferenceService::Get<int>("PlayerCoin", 0), 30);
    EXPECT_EQ(PreferenceService::Get<int>("PlayerTrophy", 4), 4);
}

TEST_F(PreferenceServiceTest, BooleansAreIntegersAndAnyNonZeroIsTrue) {
    EXPECT_TRUE(PreferenceService::Get<bool>("SOUND_KEY", true));
    // Without a default argument a missing boolean reads as false.
    EXPECT_FALSE(PreferenceService::Get<bool>("SOUND_KEY"));

    PreferenceService::Set<bool>("SOUND_KEY", false);
    EXPECT_EQ(store.GetInt("SOUND_KEY", -1), 0);
    // A stored false wins over a default of true: the default counts only when the key is missing.
    EXPECT_FALSE(PreferenceService::Get<bool>("SOUND_KEY", true));
    PreferenceService::Set<bool>("SOUND_KEY", true);
    EXPECT_EQ(store.GetInt("SOUND_KEY", -1), 1);

    store.SetInt("Seven", 7);
    EXPECT_TRUE(PreferenceService::Get<bool>("Seven", false));
    PreferenceService::Set<int>("Five", 5);
    // Integers and booleans share one platform kind, so a value written as int can be read as
    // bool.
    EXPECT_TRUE(PreferenceService::Get<bool>("Five"));
}

TEST_F(PreferenceServiceTest, ShortsWidenToIntegers) {
    PreferenceService::Set<int16_t>("Short", -5);
    EXPECT_TRUE(Holds<int32_t>("Short"));
    EXPECT_EQ(store.GetInt("Short", 0), -5);
    EXPECT_EQ(PreferenceService::Get<int16_t>("Short"), -5);
    EXPECT_EQ(PreferenceService::Get<int16_t>("Absent", int16_t{-300}), -300);
}

TEST_F(PreferenceServiceTest, FloatingTypesKeepOnlySinglePrecision) {
    PreferenceService::Set<float>("Float", 0.1f);
    EXPECT_EQ(PreferenceService::Get<float>("Float"), 0.1f);

    PreferenceService::Set<double>("Double", 0.1);
    EXPECT_TRUE(Holds<float>("Double"));
    // 0.1 is rounded to the nearest float when stored, about 0.10000000149, and widening it back
    // does not restore the lost digits.
    EXPECT_EQ(PreferenceService::Get<double>("Double"), static_cast<double>(0.1f));
    EXPECT_NE(PreferenceService::Get<double>("Double"), 0.1);
    // The default goes through the same rounding, so a caller gets the same number whether the
    // value was stored or not.
    EXPECT_EQ(PreferenceService::Get<double>("AbsentDouble", 0.1), static_cast<double>(0.1f));

    // long double stands for the decimal-number type.
    PreferenceService::Set<long double>("Decimal", 2.675L);
    EXPECT_TRUE(Holds<float>("Decimal"));
    EXPECT_EQ(PreferenceService::Get<long double>("Decimal"), static_cast<long double>(2.675f));
}

TEST_F(PreferenceServiceTest, SixtyFourBitIntegersAreExactDecimalText) {
    // 2^53 + 1 = 9007199254740993 is the first whole number a double cannot hold, so it would come
    // back changed if the value passed through floating point. The two limits check the sign and
    // the full length.
    const int64_t cases[] = {(int64_t{1} << 53) + 1, -42, 0, std::numeric_limits<int64_t>::max(),
                             std::numeric_limits<int64_t>::min()};
    for (const int64_t value : cases) {
        PreferenceService::Set<int64_t>("Long", value);
        EXPECT_EQ(store.GetString("Long", ""), std::to_string(value));
        EXPECT_EQ(PreferenceService::Get<int64_t>("Long"), value);
    }
    // On platforms where int64_t is long, long long is a separate type and needs to be accepted
    // too. The value is also far outside 32 bits.
    EXPECT_EQ(PreferenceService::Get<long long>("AbsentLong", -9'000'000'000'000LL), -9'000'000'000'000LL);
}

TEST_F(PreferenceServiceTest, DatesAreUtcTextInOneFixedPattern) {
    const sys_seconds leapDay = At(2024, 2, 29, 13, 45, 7);
    PreferenceService::Set("When", system_clock::time_point(leapDay));
    // The seconds, 7, are written as 07: each field has a fixed width.
    EXPECT_EQ(store.GetString("When", ""), "2024-02-29 13:45:07");
    EXPECT_EQ(PreferenceService::Get<system_clock::time_point>("When"), leapDay);

    // Whole seconds survive; the fraction does not, for a stored value and a default alike.
    const system_clock::time_point fine = leapDay + milliseconds(600);
    PreferenceService::Set("Fine", fine);
    EXPECT_EQ(PreferenceService::Get<system_clock::time_point>("Fine"), leapDay);
    EXPECT_EQ(PreferenceService::Get<system_clock::time_point>("Absent", fine), leapDay);
    // With no default given, a missing date is the clock's epoch.
    EXPECT_EQ(PreferenceService::Get<system_clock::time_point>("Absent"), system_clock::time_point{});

    // One second before 1970 has a negative count, which must round down to the day before and not
    // towards zero. Years 1 and 9999 are the ends of a four-digit year. Formatting and parsing are
    // called directly, in whole seconds, since the outer years do not fit a nanosecond clock.
    for (const sys_seconds time : {At(1969, 12, 31, 23, 59, 59), At(1, 1, 1, 0, 0, 0), At(9999, 12, 31, 23, 59, 59)})
        EXPECT_EQ(PreferenceService::ParseDateTime(PreferenceService::FormatDateTime(time)), time);
}

TEST_F(PreferenceServiceTest, TextIsNeverAbsent) {
    EXPECT_EQ(PreferenceService::Get<std::string>("PlayerPseudo"), "");
    EXPECT_EQ(PreferenceService::Get<std::string>("PlayerPseudo", "Player1"), "Player1");

    const char* absent = nullptr;
    // A null pointer is stored as empty text. The key then exists, so the read below gives the
    // empty text and not "Player1".
    PreferenceService::Set("PlayerPseudo", absent);
    EXPECT_TRUE(Holds<std::string>("PlayerPseudo"));
    EXPECT_EQ(PreferenceService::Get<std::string>("PlayerPseudo", "Player1"), "");

    // A literal is text, not a JSON string.
    PreferenceService::Set("PlayerPseudo", "Ada");
    EXPECT_EQ(store.GetString("PlayerPseudo", ""), "Ada");
}

TEST_F(PreferenceServiceTest, RecordsAreCompactJsonAndAbsentMeansNoValue) {
    // The fields are set in the order WeightBall, ResistanceTower, ReloadTime, while the JSON
    // lists its keys alphabetically. A whole number keeps its ".0".
    const Characteristics record{2.5f, 40.0f, 0.8f};
    PreferenceService::Set("Record", record);
    EXPECT_EQ(store.GetString("Record", ""), R"({"ReloadTime":0.8,"ResistanceTower":40.0,"WeightBall":2.5})");
    const std::optional<Characteristics> back = PreferenceService::Get<Characteristics>("Record");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->WeightBall, 2.5f);
    EXPECT_EQ(back->ResistanceTower, 40.0f);
    EXPECT_EQ(back->ReloadTime, 0.8f);

    // Short decimals in the text, yet every float comes back bit for bit.
    for (const float value : {3.2f, 4.1f, 1e-7f, 16777215.0f, 0.1f + 0.2f}) {
        // The negated value covers the sign and the tripled one another magnitude. 16777215 is
        // 2^24 - 1, at the edge of where a float still holds every whole number, so a digit lost
        // in the text would show.
        PreferenceService::Set("Record", Characteristics{value, -value, value * 3});
        const auto again = PreferenceService::Get<Characteristics>("Record");
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->WeightBall, value);
        EXPECT_EQ(again->ResistanceTower, -value);
        EXPECT_EQ(again->ReloadTime, value * 3);
    }

    // The default passed here is not used for a record: a missing key gives no value, and so does
    // the stored empty text below.
    EXPECT_FALSE(PreferenceService::Get<Characteristics>("Absent", record).has_value());
    store.SetString("Empty", "");
    EXPECT_FALSE(PreferenceService::Get<Characteristics>("Empty", record).has_value());
}

TEST_F(PreferenceServiceTest, DamagedTextGivesTheDefaultOrNoValue) {
    // The whole text must be a number in range. "12x" does not read as 12, a leading space is
    // refused, and twenty nines exceed the 64-bit maximum of about 9.2e18.
    for (const char* text : {"", "12x", "x12", " 12", "99999999999999999999", "1.5"}) {
        store.SetString("Long", text);
        EXPECT_EQ(PreferenceService::Get<int64_t>("Long", 77), 77) << text;
    }
    const sys_seconds fallback = At(2020, 1, 2, 3, 4, 5);
    // Shape and calendar are both checked. 2023 has no 29 February, hour 24 is refused, and so are
    // missing seconds, a "T" separator, a trailing "Z" and a two-digit year.
    for (const char* text : {"", "yesterday", "2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-01-01 24:00:00",
                             "2024-01-01 00:00", "2024-01-01T00:00:00", "2024-01-01 00:00:00Z", "24-01-01 00:00:00"}) {
        store.SetString("When", text);
        EXPECT_EQ(PreferenceService::Get<system_clock::time_point>("When", fallback), fallback) << text;
    }
    // A nanosecond clock spans only 1677 to 2262.
    store.SetString("When", "3000-01-01 00:00:00");
    EXPECT_EQ(PreferenceService::Get<system_clock::time_point>("When", fallback), fallback);
    // The same text is valid when read in whole seconds, so the fallback above comes from the
    // target type's range and not from the text.
    EXPECT_EQ(PreferenceService::Get<sys_seconds>("When"), At(3000, 1, 1, 0, 0, 0));

    // Well-formed JSON is not enough: an array, a word or null in place of a number, or a missing
    // field gives no value at all, never a partly filled record.
    for (const char* text : {"{", "not json", "[1,2,3]", R"({"WeightBall":"heavy","ResistanceTower":1,"ReloadTime":1})",
                             R"({"WeightBall":1})",
                             R"({"WeightBall":1,"ResistanceTower":1,"ReloadTime":null})"}) {
        store.SetString("Record", text);
        EXPECT_FALSE(PreferenceService::Get<Characteristics>("Record").has_value()) << text;
    }
}
