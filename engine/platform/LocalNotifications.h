// LocalNotifications: the phone-style local notification service the game schedules
// its reminders with: a registry of channels, a schedule of pending notifications,
// cancel-all, the app's product name and a wall clock.
//
// State lives in memory; UseStorage()/UseFile() load it from a NotificationStorage and
// save it there after every change, so channels and the schedule survive restarts as
// they do on a phone. While a SaveHold lives, changes are saved once, when the last hold
// ends: a whole new schedule is written once rather than once a reminder, and the desktop
// writes nothing before its first frame is shown (a flushed write costs that frame
// milliseconds). A notification whose fire time has come counts as delivered: it is
// no longer pending, and it is dropped from what is saved. Nothing here shows a
// notification on the desktop; the browser backend does that in its own way.
//
// Saved document (JSON): {"format": "sinkshot-notifications", "version": 1, "nextId": 6,
//   "channels": [{"id", "name", "description", "importance", "lockScreenVisibility",
//                 "canBypassDnd", "canShowBadge", "enableLights", "enableVibration"}],
//   "pending": [{"id", "title", "text", "fireTime", "channelId"}]}
// A document that does not parse or has another shape is set aside by the storage and
// the service starts empty.
// The channels, the schedule, the storage and the clock live in the EngineContext; its
// Reset forgets them.
#pragma once

#include "engine/platform/NotificationStorage.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 3;
    int LockScreenVisibility = 0;
    bool CanBypassDnd = false;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;

    bool operator==(const NotificationChannel&) const = default;
};

struct PendingNotification {
    int Id = 0;
    std::string Title;
    std::string Text;
    int64_t FireTime = 0; // seconds since the Unix epoch
    std::string ChannelId;

    bool operator==(const PendingNotification&) const = default;
};

class LocalNotifications {
public:
    // Channels in registration order.
    static std::vector<NotificationChannel> ListChannels();
    // A new id is added. An id already registered keeps its settings and takes only the
    // new name and description, as a phone does (its user may have changed the rest).
    static void RegisterChannel(const NotificationChannel& channel);

    // Schedules a notification and returns its id (unique across restarts when stored).
    static int Schedule(const std::string& title, const std::string& text, int64_t fireTime,
                        const std::string& channelId);
    // Cancels every notification of the app.
    static void CancelAll();
    // Notifications not yet fired (fire time after Now()), in scheduling order.
    static std::vector<PendingNotification> Pending();

    // The app's product name, set for the build.
    static std::string ProductName();
    // Wall-clock seconds since the Unix epoch, from the clock hook when one is set.
    static int64_t Now();
    static void UseClock(std::function<int64_t()> clock);

    // Loads the state from `storage` (not owned; nullptr keeps it in memory only) and
    // saves every change there.
    static void UseStorage(NotificationStorage* storage);
    // UseStorage() with a FileNotificationStorage for `path`, owned here.
    static void UseFile(const std::string& path);

    // Holds saves for its lifetime (see the top of this file). Holds nest; changing the
    // storage saves what is waiting into the storage it was made for.
    class SaveHold {
    public:
        SaveHold();
        ~SaveHold();
        SaveHold(const SaveHold&) = delete;
        SaveHold& operator=(const SaveHold&) = delete;
    };
};

} // namespace engine
