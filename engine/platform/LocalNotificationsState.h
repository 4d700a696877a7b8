// LocalNotificationsState: the channels and the schedule, where they are saved, the wall
// clock (LocalNotifications.h), and the host's listener for the moments at which it may
// offer reminders (HostMoments.h). Private to its folder; held and bound by the
// EngineContext.
#pragma once

#include "engine/platform/FileNotificationStorage.h"
#include "engine/platform/LocalNotifications.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct LocalNotificationsState {
    // What is saved.
    struct Document {
        std::vector<NotificationChannel> Channels;
        std::vector<PendingNotification> Pending;
        int NextId = 1;
    };

    Document Saved;
    NotificationStorage* Storage = nullptr; // not owned, unless it is OwnedFile
    int SaveHolds = 0;        // SaveHolds alive
    bool SaveWaiting = false; // a change made under a hold is not saved yet
    std::unique_ptr<FileNotificationStorage> OwnedFile;
    std::function<int64_t()> WallClock;
    std::function<void(bool won)> HostListener;
};

} // namespace engine
