// The reminder library: its channel, the three schedules, and cancelling.
#include "game/services/notification/NotificationService.h"

#include "engine/EngineContext.h"

#include <gtest/gtest.h>

#include <vector>

using engine::LocalNotifications;
using engine::PendingNotification;
using Quorvale::Notification::NotificationService;
using Quorvale::Notification::NotificationStrategyTypes;
using Quorvale::Notification::Models::NotificationStrategy;

namespace {

// Times here are whole seconds. The clock starts at this value, so a fire time can be compared
// with start + n * day exactly.
constexpr int64_t start = 1'700'000'000;
constexpr int64_t day = 24 * 3600;

// Runs the reminder service against a clock the tests control and a fixed product name. Request
// builds the strategy a test passes in, the service turns it into pending notifications, and
// PendingDays reads those back as day offsets. The member now is shared by the clock and the
// tests, so a test moves time simply by changing it. Each test starts from a reset engine, and the
// product name is cleared again afterwards.
class NotificationServiceTest : public testing::Test {
protected:
    void SetUp() override {
        engine::EngineContext::Get().Reset();
        // The lambda reads the member at each call, so a later change to now is seen at once. It
        // captures this fixture and must not be called after the fixture is gone.
        LocalNotifications::UseClock([this] { return now; });
        // Mixed case and spaces are deliberate input: the channel's id and its name treat the case
        // differently.
        NotificationService::UseProductName("Sink Shot Arena");
    }
    void TearDown() override {
        NotificationService::UseProductName(std::nullopt);
        engine::EngineContext::Get().Reset();
    }

    static NotificationStrategy Request(NotificationStrategyTypes type, bool cancelExisting = true) {
        NotificationStrategy strategy;
        strategy.Type = type;
        strategy.CancelExisting = cancelExisting;
        strategy.Title = "Come back";
        strategy.Text = "Your tower misses you";
        return strategy;
    }

    // Fire times of the pending notifications, in days after `from`.
    static std::vector<int64_t> PendingDays(int64_t from) {
        std::vector<int64_t> days;
        for (const PendingNotification& n : LocalNotifications::Pending()) {
            // The division below would hide a partial day: a notification due at one day and 60
            // seconds would still count as day 1. This check fails for it.
            EXPECT_EQ((n.FireTime - from) % day, 0);
            days.push_back((n.FireTime - from) / day);
        }
        // The order of Pending() is kept and duplicates stay, and the tests compare both.
        return days;
    }

    int64_t now = start;
};

} // namespace

TEST_F(NotificationServiceTest, ChannelIsNamedAfterTheProduct) {
    const engine::NotificationChannel channel = NotificationService::GetAndroidChannel();
    // The id is the product name in lower case with "channel" appended, spaces kept. The display
    // name keeps its capitals and appends "Channel".
    EXPECT_EQ(channel.Id, "sink shot arenachannel");
    EXPECT_EQ(channel.Name, "Sink Shot ArenaChannel");
    EXPECT_EQ(channel.Description, "Sink Shot Arena notifications");
    EXPECT_EQ(channel.Importance, 3);
    EXPECT_EQ(channel.LockScreenVisibility, 0);
    EXPECT_FALSE(channel.CanBypassDnd || channel.CanShowBadge || channel.EnableLights || channel.EnableVibration);
}

TEST_F(NotificationServiceTest, EachTypeSchedulesItsDaysOnTheChannel) {
    struct Case {
        NotificationStrategyTypes type;
        std::vector<int64_t> days;
    };
    // The last two rows cast numbers that match none of the three types, and they must schedule
    // nothing.
    const Case cases[] = {
        {NotificationStrategyTypes::SHORT, {1, 3, 7}},
        {NotificationStrategyTypes::LONG, {3, 7, 30}},
        {NotificationStrategyTypes::MIXED, {1, 3, 7, 14, 30}},
        {static_cast<NotificationStrategyTypes>(3), {}},
        {static_cast<NotificationStrategyTypes>(-1), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Day 2 appears in none of the schedules, so if this notification survived the next call
        // it would show up in the list.
        NotificationService::CreateNotification("old", "old", start + 2 * day);
        NotificationService::CreateFromStrategy(Request(c.type));
        // Earlier notifications are gone even when nothing new is scheduled.
        EXPECT_EQ(PendingDays(start), c.days);
        for (const PendingNotification& n : LocalNotifications::Pending()) {
            EXPECT_EQ(n.Title, "Come back");
            EXPECT_EQ(n.Text, "Your tower misses you");
            EXPECT_EQ(n.ChannelId, "sink shot arenachannel");
        }
    }
}

TEST_F(NotificationServiceTest, ASecondLoadReplacesTheRemindersAndFindsTheChannel) {
    NotificationService::CreateFromStrategy(Request(NotificationStrategyTypes::MIXED));
    // With the clock a minute on, a leftover from the first call would be 60 seconds short of a
    // whole day and fail the remainder check in PendingDays.
    now += 60;
    NotificationService::CreateFromStrategy(Request(NotificationStrategyTypes::MIXED));
    EXPECT_EQ(PendingDays(start + 60), (std::vector<int64_t>{1, 3, 7, 14, 30}));
    EXPECT_EQ(LocalNotifications::ListChannels().size(), 1u);
}

TEST_F(NotificationServiceTest, KeepingExistingAddsToThem) {
    NotificationService::CreateFromStrategy(Request(NotificationStrategyTypes::SHORT));
    // Passing false keeps the first three. Days 3 and 7 are then pending twice, six entries in
    // all, because equal times are not merged.
    NotificationService::CreateFromStrategy(Request(NotificationStrategyTypes::LONG, false));
    EXPECT_EQ(PendingDays(start), (std::vector<int64_t>{1, 3, 7, 3, 7, 30}));
}

TEST_F(NotificationServiceTest, AChannelAlreadyRegisteredIsLeftAsThePhoneKeepsIt) {
    // The copy keeps the service's own channel id, so the service meets a registered channel with
    // the same id but other settings.
    engine::NotificationChannel changed = NotificationService::GetAndroidChannel();
    changed.Name = "Renamed by the player";
    changed.Importance = 5;
    changed.EnableVibration = true;
    LocalNotifications::RegisterChannel(changed);

    NotificationService::CreateFromStrategy(Request(NotificationStrategyTypes::SHORT));
    // Cancelling empties the pending list and leaves the channel registered.
    NotificationService::CancelAll();
    const auto channels = LocalNotifications::ListChannels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].Name, "Renamed by the player");
    EXPECT_EQ(channels[0].Importance, 5);
    EXPECT_TRUE(channels[0].EnableVibration);
    EXPECT_TRUE(LocalNotifications::Pending().empty());
}

TEST_F(NotificationServiceTest, DefaultStrategyIsShortAndCancels) {
    const NotificationStrategy strategy;
    EXPECT_EQ(strategy.Type, NotificationStrategyTypes::SHORT);
    EXPECT_TRUE(strategy.CancelExisting);
    EXPECT_TRUE(strategy.Title.empty() && strategy.Text.empty());
}

TEST_F(NotificationServiceTest, AWholeScheduleIsSavedOnce) {
    // Starts with nothing stored and keeps a copy of each document it is asked to save, so the
    // number of writes can be counted.
    struct CountingStorage : engine::NotificationStorage {
        std::optional<std::string> Load() override { return std::nullopt; }
        void Save(const std::string& document) override { Saved.push_back(document); }
        void SetAside(const std::string&) override {}
        std::vector<std::string> Saved;
    } storage;
    LocalNotifications::UseStorage(&storage);
    NotificationService::CreateFromStrategy(Request(NotificationStrategyTypes::MIXED));
    ASSERT_EQ(storage.Saved.size(), 1u);
    EXPECT_NE(storage.Saved[0].find("sink shot arenachannel"), std::string::npos);
    // Five reminders go into one write. Finding the 30-day time, 1700000000 + 2592000 =
    // 1702592000, in that document shows that the write came after the last one was added.
    EXPECT_NE(storage.Saved[0].find(std::to_string(start + 30 * day)), std::string::npos) << "the last reminder";
    LocalNotifications::UseStorage(nullptr);
}
