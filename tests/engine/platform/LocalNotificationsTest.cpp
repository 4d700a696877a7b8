// The local notification service: channels, schedule, delivery by time, and its file.
#include "engine/platform/LocalNotifications.h"

#include "engine/EngineContext.h"

#include "tests/support/TempFolder.h"
#include "tests/support/CountLines.h"

#include <ctime>
#include <optional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using engine::LocalNotifications;
using engine::NotificationChannel;
using engine::PendingNotification;

namespace {

// A fixed time in Unix seconds, 2023-11-14 22:13:20 UTC. Fire times are offsets from it, so the
// results do not depend on the day the tests run.
constexpr int64_t start = 1'700'000'000;
constexpr int64_t day = 24 * 3600;

// The values follow the field order of NotificationChannel, so a change of that order has to be
// made here too. Each call builds an equal channel, which lets tests use a fresh one as the
// expected value.
NotificationChannel GameChannel() {
    return {"sinkshotchannel", "SinkshotChannel", "Sinkshot notifications", 3, 0, false, true, false, true};
}

// Keeps every document saved, in order.
struct RecordingStorage : engine::NotificationStorage {
    // Offers no earlier document, so there is nothing for the service to load or find damaged, and
    // SetAside can stay empty.
    std::optional<std::string> Load() override { return std::nullopt; }
    void Save(const std::string& document) override { Saved.push_back(document); }
    void SetAside(const std::string&) override {}
    std::vector<std::string> Saved;
};

class LocalNotificationsTest : public testing::Test {
protected:
    void SetUp() override {
        // The service is used through static calls and keeps its state between tests. The reset
        // comes before UseClock because it also brings back the system clock.
        engine::EngineContext::Get().Reset();
        // The lambda reads the member at each call, so a test moves time by assigning to now. It
        // holds a pointer to the fixture, and the reset in TearDown drops it before the fixture is
        // destroyed.
        LocalNotifications::UseClock([this] { return now; });
    }
    void TearDown() override { engine::EngineContext::Get().Reset(); }

    int64_t now = start;
    TempFolder folder;
};

// A plain TEST, because the fixture would install its own clock. The tolerance of 2 seconds covers
// the clock ticking over between the two readings.
TEST(LocalNotificationsClockTest, DefaultClockIsTheSystemClock) {
    engine::EngineContext::Get().Reset();
    EXPECT_NEAR(static_cast<double>(LocalNotifications::Now()), static_cast<double>(std::time(nullptr)), 2.0);
}

TEST_F(LocalNotificationsTest, ScheduleListsInOrderAndCancelAllEmpties) {
    LocalNotifications::RegisterChannel(GameChannel());
    int first = LocalNotifications::Schedule("Title", "Text", start + day, "sinkshotchannel");
    // Neither empty texts nor a channel that was never registered keeps a notification from being
    // scheduled.
    int second = LocalNotifications::Schedule("", "", start + 3 * day, "other");
    EXPECT_NE(first, second);
    EXPECT_EQ(LocalNotifications::Pending(),
              (std::vector<PendingNotification>{{first, "Title", "Text", start + day, "sinkshotchannel"},
                                                {second, "", "", start + 3 * day, "other"}}));
    LocalNotifications::CancelAll();
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    EXPECT_EQ(LocalNotifications::ListChannels().size(), 1u) << "cancelling keeps the channels";
    EXPECT_GT(LocalNotifications::Schedule("Again", "", start + day, "sinkshotchannel"), second)
        << "ids are not reused";
}

TEST_F(LocalNotificationsTest, ReRegisteringAChannelUpdatesOnlyNameAndDescription) {
    LocalNotifications::RegisterChannel(GameChannel());
    NotificationChannel changed = GameChannel();
    changed.Name = "Renamed";
    changed.Description = "New text";
    // Importance and vibration differ from the registered channel too, but the expected value
    // below keeps the old ones. The list of one element also shows that the same id does not add a
    // second channel.
    changed.Importance = 5;
    changed.EnableVibration = false;
    LocalNotifications::RegisterChannel(changed);
    NotificationChannel expected = GameChannel();
    expected.Name = "Renamed";
    expected.Description = "New text";
    EXPECT_EQ(LocalNotifications::ListChannels(), std::vector<NotificationChannel>{expected});
}

TEST_F(LocalNotificationsTest, NotificationsLeavePendingWhenTheirTimeComes) {
    int early = LocalNotifications::Schedule("Early", "", start + 10, "c");
    int late = LocalNotifications::Schedule("Late", "", start + 100, "c");
    now = start + 9;
    EXPECT_EQ(LocalNotifications::Pending().size(), 2u);
    // The exact boundary: at start + 9 both are pending, and at start + 10 the first is already
    // gone. A notification is pending only while its time is later than now.
    now = start + 10;
    auto pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Id, late);
    EXPECT_NE(pending[0].Id, early);
}

TEST_F(LocalNotificationsTest, FileKeepsChannelsScheduleAndIdsAcrossRestarts) {
    std::string path = folder.File("notifications.json");
    LocalNotifications::UseFile(path);
    LocalNotifications::RegisterChannel(GameChannel());
    LocalNotifications::Schedule("Soon", "delivered while away", start + 60, "sinkshotchannel");
    int kept = LocalNotifications::Schedule("Later", "\xE2\x9C\x93 \"quoted\"", start + 7 * day, "sinkshotchannel");

    // A restart two minutes later: the first reminder fired meanwhile.
    engine::EngineContext::Get().Reset();
    // Lies past the first fire time, start + 60, and well before the second, so the load has to
    // drop one and keep the other.
    now = start + 120;
    LocalNotifications::UseClock([this] { return now; });
    testing::internal::CaptureStderr();
    LocalNotifications::UseFile(path);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(LocalNotifications::ListChannels(), std::vector<NotificationChannel>{GameChannel()});
    EXPECT_EQ(LocalNotifications::Pending(), (std::vector<PendingNotification>{
                                                 {kept, "Later", "\xE2\x9C\x93 \"quoted\"", start + 7 * day,
                                                  "sinkshotchannel"}}));
    // The new id is above one given out before the restart, so the numbering has to continue from
    // what the file holds.
    EXPECT_GT(LocalNotifications::Schedule("New", "", start + day, "sinkshotchannel"), kept);

    LocalNotifications::CancelAll();
    engine::EngineContext::Get().Reset();
    // No test clock is set after this reset. That does not matter, because the schedule was
    // emptied before it and channels have no time.
    LocalNotifications::UseFile(path);
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    EXPECT_EQ(LocalNotifications::ListChannels().size(), 1u);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"notifications.json"});
}

TEST_F(LocalNotificationsTest, DamagedFileIsMovedAsideAndServiceStartsEmpty) {
    // The pending entry has a fire time later than the test's now, so an empty list cannot come
    // from its delivery; the missing title is what makes the document invalid. The last case is
    // well-formed JSON but names another format.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not JSON", "{\"format\": \"sinkshot-notif"},
        {"pending without a title",
         R"({"format": "sinkshot-notifications", "version": 1, "nextId": 2, "channels": [],
             "pending": [{"id": 1, "text": "", "fireTime": 1800000000, "channelId": "c"}]})"},
        {"settings document", R"({"format": "sinkshot-settings", "version": 1, "values": {}})"},
    };
    for (const auto& [name, contents] : cases) {
        SCOPED_TRACE(name);
        TempFolder caseFolder;
        std::string path = caseFolder.File("notifications.json");
        TempFolder::Write(path, contents);
        testing::internal::CaptureStderr();
        LocalNotifications::UseFile(path);
        std::string warning = testing::internal::GetCapturedStderr();
        EXPECT_EQ(CountLines(warning), 1) << warning;
        EXPECT_NE(warning.find(path), std::string::npos) << warning;
        EXPECT_TRUE(LocalNotifications::Pending().empty());
        EXPECT_TRUE(LocalNotifications::ListChannels().empty());

        // This change causes a save, so the folder then holds a new file beside the one moved
        // aside.
        LocalNotifications::Schedule("After", "", start + day, "c");
        auto entries = caseFolder.Entries();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0], "notifications.json");
        EXPECT_EQ(TempFolder::Read(caseFolder.File(entries[1])), contents);
        // The service outlives caseFolder, so it has to let go of the file before the folder goes
        // out of scope.
        LocalNotifications::UseStorage(nullptr);
    }
}

// A plain open of a FIFO waits for a writer forever: the name is moved aside instead.
TEST_F(LocalNotificationsTest, FifoAtTheFileNameIsMovedAsideWithoutWaiting) {
    std::string path = folder.File("notifications.json");
    // An ASSERT that fails inside a helper returns only from the helper. The wrapper ends the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(TempFolder::Fifo(path));
    testing::internal::CaptureStderr();
    LocalNotifications::UseFile(path);
    std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountLines(warning), 1) << warning;
    EXPECT_NE(warning.find("FIFO"), std::string::npos) << warning;

    LocalNotifications::Schedule("After", "", start + day, "c");
    auto entries = folder.Entries();
    ASSERT_EQ(entries.size(), 2u);
    struct stat info;
    // lstat looks at the entry without opening it, so the check cannot wait on the FIFO as reading
    // it would. The first entry is the file saved by Schedule, the second the FIFO that was moved
    // aside.
    ASSERT_EQ(::lstat(folder.File(entries[0]).c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << entries[0];
    ASSERT_EQ(::lstat(folder.File(entries[1]).c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << entries[1];
}

TEST_F(LocalNotificationsTest, HeldChangesAreSavedOnceWhenTheLastHoldEnds) {
    RecordingStorage storage;
    LocalNotifications::UseStorage(&storage);
    LocalNotifications::Schedule("Unheld", "", start + day, "c");
    // The later counts build on this one save: the four changes under the nested holds add one,
    // the empty hold adds none, and the switch of storage adds one, which makes 3.
    ASSERT_EQ(storage.Saved.size(), 1u) << "without a hold every change is saved";
    {
        const LocalNotifications::SaveHold outer;
        LocalNotifications::RegisterChannel(GameChannel());
        {
            const LocalNotifications::SaveHold inner;
            LocalNotifications::CancelAll();
            LocalNotifications::Schedule("Held", "", start + 3 * day, "sinkshotchannel");
        }
        // The inner hold has just ended after two changes, and nothing may be saved until the
        // outer one ends too.
        EXPECT_EQ(storage.Saved.size(), 1u) << "an outer hold still holds";
        LocalNotifications::Schedule("Held too", "", start + 7 * day, "sinkshotchannel");
    }
    ASSERT_EQ(storage.Saved.size(), 2u);
    EXPECT_NE(storage.Saved[1].find("Held too"), std::string::npos) << storage.Saved[1];
    EXPECT_EQ(storage.Saved[1].find("Unheld"), std::string::npos) << "the cancel is in the one save";

    {
        const LocalNotifications::SaveHold nothingChanges;
    }
    EXPECT_EQ(storage.Saved.size(), 2u) << "a hold with no change saves nothing";

    // What waits goes to the storage it was made for, before another is used.
    RecordingStorage next;
    {
        const LocalNotifications::SaveHold hold;
        LocalNotifications::Schedule("Before the switch", "", start + day, "c");
        // The switch happens while the hold is still active, so the waiting change has to go to
        // the old storage, and the end of the hold must not write it to the new one.
        LocalNotifications::UseStorage(&next);
    }
    ASSERT_EQ(storage.Saved.size(), 3u);
    EXPECT_NE(storage.Saved[2].find("Before the switch"), std::string::npos);
    EXPECT_TRUE(next.Saved.empty());
    // Both storages are locals that are destroyed before TearDown runs, so the service must not
    // keep a pointer to them.
    LocalNotifications::UseStorage(nullptr);
}

} // namespace
