// NotificationService: schedules reminder notifications through the platform's local
// notification service (engine::LocalNotifications), on one channel the library owns and
// names after the app's product name. Every operation first makes sure the channel is
// registered; a channel already there is left as the phone keeps it.
//
// Fire times are wall-clock seconds since the Unix epoch, as the platform counts them.
// Nothing returned by the platform is checked and nothing is reported.
#pragma once

#include "engine/platform/LocalNotifications.h"
#include "game/services/notification/NotificationStrategy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvale::Notification {

class NotificationService {
public:
    NotificationService() = delete;

    // Ensures the channel, cancels everything when asked, then schedules the request's
    // schedule, each fire time counted from the clock read just before it.
    static void CreateFromStrategy(const Models::NotificationStrategy& notificationStrategy);
    static void CreateNotification(const std::string& title, const std::string& text, int64_t sendTime);
    static void CancelAll();
    // The channel's description, built anew from the product name.
    static engine::NotificationChannel GetAndroidChannel();

    // The day counts of a schedule, in scheduling order; empty for an unknown type.
    static std::vector<int> ScheduleDays(NotificationStrategyTypes type);

    // Replaces the build's product name (tests); nullopt goes back to the build's.
    static void UseProductName(std::optional<std::string> productName);

private:
    static std::string ProductName();
    static void EnsureChannel();
};

} // namespace Quorvale::Notification
