/*
 * Turns a reminder request into local notifications on the app's own channel. CreateFromStrategy
 * gets day counts from ScheduleDays, adds each to the current clock and hands the resulting time
 * to CreateNotification. The channel is rebuilt from the product name on each use, so changing the
 * name override between calls moves later notifications to another channel id.
 */
#include "game/services/notification/NotificationService.h"

#include <algorithm>
#include <cctype>

namespace Quorvale::Notification {

namespace {

// Being 64-bit, it widens the day count before multiplying, so the offset is computed in 64 bits.
constexpr int64_t SecondsPerDay = 24 * 60 * 60;

std::optional<std::string> productNameOverride;

std::string ToLower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold
    // for non-ASCII bytes; hence the cast to unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::string NotificationService::ProductName() {
    // The test is for presence, so an override holding an empty text still replaces the build's
    // name.
    return productNameOverride ? *productNameOverride : engine::LocalNotifications::ProductName();
}

void NotificationService::UseProductName(std::optional<std::string> productName) {
    productNameOverride = std::move(productName);
}

engine::NotificationChannel NotificationService::GetAndroidChannel() {
    const std::string product = ProductName();
    engine::NotificationChannel channel;
    // Spaces stay in the id and no separator is added: ids already on phones depend on it.
    channel.Id = ToLower(product) + "channel";
    channel.Name = product + "Channel";
    channel.Description = product + " notifications";
    channel.Importance = 3;           // the phone's default importance
    channel.LockScreenVisibility = 0; // private
    channel.CanBypassDnd = false;
    channel.CanShowBadge = false;
    channel.EnableLights = false;
    channel.EnableVibration = false;
    return channel;
}

void NotificationService::EnsureChannel() {
    const engine::NotificationChannel channel = GetAndroidChannel();
    const std::vector<engine::NotificationChannel> registered = engine::LocalNotifications::ListChannels();
    // Only ids are compared, so a change to the name or settings alone does not register the
    // channel again.
    const bool known = std::any_of(registered.begin(), registered.end(),
                                   [&](const engine::NotificationChannel& c) { return c.Id == channel.Id; });
    if (!known) engine::LocalNotifications::RegisterChannel(channel);
}

std::vector<int> NotificationService::ScheduleDays(NotificationStrategyTypes type) {
    switch (type) {
    case NotificationStrategyTypes::SHORT: return {1, 3, 7};
    case NotificationStrategyTypes::LONG: return {3, 7, 30};
    case NotificationStrategyTypes::MIXED: return {1, 3, 7, 14, 30};
    }
    // Reached when the enum holds a number outside its named values; the caller's loop then
    // schedules nothing.
    return {};
}

void NotificationService::CreateFromStrategy(const Models::NotificationStrategy& notificationStrategy) {
    // The channel, the cancel and every reminder are saved together, once.
    const engine::LocalNotifications::SaveHold oneSave;
    EnsureChannel();
    // This must precede the loop, or it would cancel the reminders just scheduled.
    if (notificationStrategy.CancelExisting) CancelAll();
    for (const int days : ScheduleDays(notificationStrategy.Type)) {
        const int64_t now = engine::LocalNotifications::Now();
        // A count of 3 adds 259,200 seconds to the clock.
        CreateNotification(notificationStrategy.Title, notificationStrategy.Text, now + days * SecondsPerDay);
    }
}

void NotificationService::CreateNotification(const std::string& title, const std::string& text, int64_t sendTime) {
    EnsureChannel();
    engine::LocalNotifications::Schedule(title, text, sendTime, GetAndroidChannel().Id);
}

void NotificationService::CancelAll() {
    EnsureChannel();
    // The qualifier is needed: a bare CancelAll() would call this method again without end.
    engine::LocalNotifications::CancelAll();
}

} // namespace Quorvale::Notification
