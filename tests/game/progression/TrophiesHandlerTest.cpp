// The trophy rules: the five brackets of gains, losses and opponent power, the capped
// loss, the stored count, the ranks and the panel's progress.
#include "game/progression/TrophiesHandler.h"

#include "game/services/storage/PreferenceService.h"
#include "game/state/Constants.h"
#include "tests/game/GameTestFixture.h"

#include <cmath>
#include <limits>

using Quorvale::Storage::PreferenceService;

namespace {

// The tests that change the count go through TrophiesHandler and then read storage directly, so
// they check what was written and not what a method returned.
class TrophiesHandlerTest : public GameTestFixture {
protected:
    // The default of -1 keeps a key that was never written apart from a stored 0.
    int StoredTrophies() { return PreferenceService::Get<int>(Constants::PLAYER_TROPHY_KEY, -1); }
};

} // namespace

// Each random result is drawn repeatedly and the values seen must equal the whole expected span,
// so a bound that never turns up fails just as a value outside does.
TEST_F(TrophiesHandlerTest, BracketsDecideGainLossAndPower) {
    struct Case {
        int trophies;
        int winLow, winHigh, loseLow, loseHigh, powerLow, powerHigh;
    };
    // The pairs 29/30, 59/60, 89/90 and 119/120 sit on both sides of each threshold, so a
    // comparison that is off by one lands in the wrong row. Counts of -5 and 5 share a bracket,
    // but a negative count has nothing to lose, so its loss is 0.
    const Case cases[] = {
        {-5, 7, 11, 0, 0, 10, 19},    {5, 7, 11, 3, 4, 10, 19},     {29, 7, 11, 3, 4, 10, 19},
        {30, 6, 10, 4, 7, 20, 34},    {59, 6, 10, 4, 7, 20, 34},    {60, 5, 9, 5, 8, 35, 49},
        {89, 5, 9, 5, 8, 35, 49},     {90, 4, 7, 4, 6, 50, 69},     {119, 4, 7, 4, 6, 50, 69},
        {120, 3, 5, 3, 5, 70, 99},    {5000, 3, 5, 3, 5, 70, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trophies);
        EXPECT_EQ(Distinct([&] { return TrophiesHandler::GetTrophiesWin(c.trophies); }), Span(c.winLow, c.winHigh));
        EXPECT_EQ(Distinct([&] { return TrophiesHandler::GetTrophiesLose(c.trophies); }), Span(c.loseLow, c.loseHigh));
        EXPECT_EQ(Distinct([&] { return TrophiesHandler::GetPowerBot(c.trophies); }), Span(c.powerLow, c.powerHigh));
    }
}

// The lowest bracket draws a loss of 3 or 4, and the cap is applied to that draw: holding 2 turns
// both into 2, holding 3 turns 4 into 3, and holding 4 leaves both as they are.
TEST_F(TrophiesHandlerTest, LossNeverExceedsWhatThePlayerHolds) {
    EXPECT_EQ(Distinct([] { return TrophiesHandler::GetTrophiesLose(0); }), Span(0, 0));
    EXPECT_EQ(Distinct([] { return TrophiesHandler::GetTrophiesLose(2); }), Span(2, 2));
    EXPECT_EQ(Distinct([] { return TrophiesHandler::GetTrophiesLose(3); }), Span(3, 3));
    EXPECT_EQ(Distinct([] { return TrophiesHandler::GetTrophiesLose(4); }), Span(3, 4));
}

// The lower end is cut at zero: 3 would give -3 to 8 and yields 0 to 8, while 7 gives 1 to 12
// untouched.
TEST_F(TrophiesHandlerTest, OpponentCountLiesSixBelowToFiveAbove) {
    EXPECT_EQ(Distinct([] { return TrophiesHandler::GetTrophyCount(0); }), Span(0, 5));
    EXPECT_EQ(Distinct([] { return TrophiesHandler::GetTrophyCount(3); }), Span(0, 8));
    EXPECT_EQ(Distinct([] { return TrophiesHandler::GetTrophyCount(7); }), Span(1, 12));
    EXPECT_EQ(Distinct([] { return TrophiesHandler::GetTrophyCount(50); }), Span(44, 55));
}

TEST_F(TrophiesHandlerTest, StoredCountNeverFallsBelowZero) {
    // Nothing is stored yet, so this also shows that a removal from an absent count writes 0.
    TrophiesHandler::RemoveTrophies(5);
    EXPECT_EQ(StoredTrophies(), 0);
    TrophiesHandler::AddTrophies(11);
    EXPECT_EQ(StoredTrophies(), 11);
    TrophiesHandler::RemoveTrophies(4);
    EXPECT_EQ(StoredTrophies(), 7);
    TrophiesHandler::RemoveTrophies(100);
    EXPECT_EQ(StoredTrophies(), 0);

    // A damaged count at the limit saturates instead of wrapping round.
    PreferenceService::Set<int>(Constants::PLAYER_TROPHY_KEY, std::numeric_limits<int>::max());
    TrophiesHandler::AddTrophies(5);
    EXPECT_EQ(StoredTrophies(), std::numeric_limits<int>::max());
}

TEST_F(TrophiesHandlerTest, RanksAndProgressFollowTheThresholds) {
    struct Case {
        int trophies;
        const char* current;
        int currentTrophy;
        const char* next;
        int nextTrophy;
        float progress;
    };
    // Progress is the share of the way from the current threshold to the next: 45 gives (45 - 30)
    // / (60 - 30) = 0.5. A negative count gives -3 / 30 = -0.1, so GetProgress itself does not
    // clamp at the bottom.
    const Case cases[] = {
        {-3, "bronze", 0, "silver", 30, -0.1f},       {0, "bronze", 0, "silver", 30, 0.0f},
        {29, "bronze", 0, "silver", 30, 29.0f / 30},  {30, "silver", 30, "gold", 60, 0.0f},
        {45, "silver", 30, "gold", 60, 0.5f},         {59, "silver", 30, "gold", 60, 29.0f / 30},
        {60, "gold", 60, "platinum", 90, 0.0f},       {89, "gold", 60, "platinum", 90, 29.0f / 30},
        {90, "platinum", 90, "diamond", 120, 0.0f},   {119, "platinum", 90, "diamond", 120, 29.0f / 30},
        {120, "diamond", 120, "diamond", 120, 1.0f},  {1000, "diamond", 120, "diamond", 120, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trophies);
        const DataRankPanel data = TrophiesHandler::GetDataRank(std::to_string(c.trophies));
        EXPECT_EQ(data.CurrentRank.Name, c.current);
        EXPECT_EQ(data.CurrentRank.Image, std::string("rank-") + c.current);
        EXPECT_EQ(data.CurrentRank.Trophy, c.currentTrophy);
        EXPECT_EQ(data.NextRank.Name, c.next);
        EXPECT_EQ(data.NextRank.Image, std::string("rank-") + c.next);
        EXPECT_EQ(data.NextRank.Trophy, c.nextTrophy);
        EXPECT_FLOAT_EQ(TrophiesHandler::GetProgress(std::to_string(c.trophies), data), c.progress);
    }
}

// Both thresholds are 120 here, so the plain formula would divide by zero: 0 / 0 for 120 and 1 / 0
// for 121. The top rank therefore has to be handled before the division.
TEST_F(TrophiesHandlerTest, ProgressAtTheTopIsAFullBar) {
    const DataRankPanel top = TrophiesHandler::GetDataRank("120");
    for (const char* text : {"120", "121", "2147483647"}) {
        const float progress = TrophiesHandler::GetProgress(text, top);
        EXPECT_TRUE(std::isfinite(progress)) << text;
        EXPECT_EQ(progress, 1.0f) << text;
    }
}

// The whole text must be a number that fits an int. The progress check matters for "12x": read as
// 12 it would still be bronze, but with progress 12 / 30 = 0.4.
TEST_F(TrophiesHandlerTest, TextThatIsNotACountCountsAsZero) {
    for (const char* text : {"", "abc", "12x", " 45", "99999999999"}) {
        const DataRankPanel data = TrophiesHandler::GetDataRank(text);
        EXPECT_EQ(data.CurrentRank.Name, "bronze") << text;
        EXPECT_EQ(data.NextRank.Name, "silver") << text;
        EXPECT_EQ(TrophiesHandler::GetProgress(text, data), 0.0f) << text;
    }
}

// The rank panel's picture paths are built in lower case while its labels are in capitals, so the
// image name must not depend on the spelling passed in.
TEST_F(TrophiesHandlerTest, ImageNameIsLowerCased) {
    for (const char* name : {"gold", "Gold", "GOLD", "gOlD"}) EXPECT_EQ(TrophiesHandler::GetImageByName(name), "rank-gold");
}
