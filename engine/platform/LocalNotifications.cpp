// LocalNotifications: channel registry, schedule and their saved document.
// Decoding never throws (a damaged document is expected input): shapes are checked by hand.
#include "engine/platform/LocalNotifications.h"

#include "engine/core/BoundState.h"
#include "engine/platform/FileNotificationStorage.h"
#include "engine/platform/LocalNotificationsState.h"

#include <chrono>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

constexpr const char* formatName = "sinkshot-notifications";
constexpr int formatVersion = 1;

using State = LocalNotificationsState::Document;

// Looks the bound state up on each call, so the functions here keep no data of their own and
// follow whichever state is bound.
LocalNotificationsState& S() { return BoundState<LocalNotificationsState>::Get(); }

// A fire time equal to now counts as delivered: at 100, an entry for 100 goes and one for 101
// stays. The others keep their scheduling order.
void DropDelivered() {
    int64_t now = LocalNotifications::Now();
    std::erase_if(S().Saved.Pending, [now](const PendingNotification& n) { return n.FireTime <= now; });
}

// Turns the saved state into the document's text. DecodeChannel and DecodePending demand every
// field written here, so a field added or renamed on one side only makes the next load refuse the
// document.
std::string Encode() {
    const State& state = S().Saved;
    json channels = json::array();
    for (const auto& c : state.Channels) {
        // A braced list of pairs that each start with a string becomes a JSON object, not an array
        // of arrays.
        channels.push_back({{"id", c.Id},
                            {"name", c.Name},
                            {"description", c.Description},
                            {"importance", c.Importance},
                            {"lockScreenVisibility", c.LockScreenVisibility},
                            {"canBypassDnd", c.CanBypassDnd},
                            {"canShowBadge", c.CanShowBadge},
                            {"enableLights", c.EnableLights},
                            {"enableVibration", c.EnableVibration}});
    }
    json pending = json::array();
    for (const auto& n : state.Pending) {
        pending.push_back(
            {{"id", n.Id}, {"title", n.Title}, {"text", n.Text}, {"fireTime", n.FireTime}, {"channelId", n.ChannelId}});
    }
    json document = {{"format", formatName}, {"version", formatVersion}, {"nextId", state.NextId},
                     {"channels", std::move(channels)}, {"pending", std::move(pending)}};
    // The replace handler puts U+FFFD in place of invalid UTF-8 in a title or name; the default
    // handler would throw here and the save would be lost.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// Field readers: false when the member is missing or of another type.
bool ReadText(const json& object, const char* name, std::string& out) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool ReadBool(const json& object, const char* name, bool& out) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

// Accepts whole numbers only, so 5.0 is refused. The parser keeps non-negative integers as
// unsigned, and one above the int64_t maximum would turn negative in the conversion, hence the
// check before it.
bool ReadInt64(const json& object, const char* name, int64_t& out) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_number_integer()) return false;
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return false;
    out = it->get<int64_t>();
    return true;
}

// Reads at 64 bits first so that a value outside int, such as 2147483648, is refused rather than
// narrowed to a different number.
bool ReadInt(const json& object, const char* name, int& out) {
    int64_t v = 0;
    if (!ReadInt64(object, name, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(v);
    return true;
}

// Stops at the first bad field and may leave `out` partly filled, so the caller must discard it on
// false. Fields that are not listed are ignored.
bool DecodeChannel(const json& c, NotificationChannel& out) {
    return c.is_object() && ReadText(c, "id", out.Id) && ReadText(c, "name", out.Name) &&
           ReadText(c, "description", out.Description) && ReadInt(c, "importance", out.Importance) &&
           ReadInt(c, "lockScreenVisibility", out.LockScreenVisibility) &&
           ReadBool(c, "canBypassDnd", out.CanBypassDnd) && ReadBool(c, "canShowBadge", out.CanShowBadge) &&
           ReadBool(c, "enableLights", out.EnableLights) && ReadBool(c, "enableVibration", out.EnableVibration);
}

bool DecodePending(const json& n, PendingNotification& out) {
    return n.is_object() && ReadInt(n, "id", out.Id) && ReadText(n, "title", out.Title) &&
           ReadText(n, "text", out.Text) && ReadInt64(n, "fireTime", out.FireTime) &&
           ReadText(n, "channelId", out.ChannelId);
}

// Fills `out` as it reads and does not clear it first: pass a fresh State and use it only when the
// result is true. On false, `reason` holds the text meant for SetAside.
bool Decode(const std::string& text, State& out, std::string& reason) {
    // The last argument turns parse exceptions off; bad text gives a discarded value, which the
    // next check catches.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        reason = "not a JSON object";
        return false;
    }
    std::string format;
    int64_t version = 0;
    if (!ReadText(document, "format", format) || format != formatName || !ReadInt64(document, "version", version) ||
        version != formatVersion) {
        reason = std::string("not a \"") + formatName + "\" document of version " + std::to_string(formatVersion);
        return false;
    }
    auto channels = document.find("channels");
    auto pending = document.find("pending");
    if (!ReadInt(document, "nextId", out.NextId) || channels == document.end() || !channels->is_array() ||
        pending == document.end() || !pending->is_array()) {
        reason = "\"nextId\", \"channels\" or \"pending\" is missing or of another type";
        return false;
    }
    for (const auto& c : *channels) {
        NotificationChannel channel;
        if (!DecodeChannel(c, channel)) {
            reason = "a channel lacks a field or has one of another type";
            return false;
        }
        out.Channels.push_back(std::move(channel));
    }
    // One bad entry refuses the whole document. With nextId 6 and a pending id 7, the counter
    // moves to 8; an id at the int maximum leaves it alone, since adding one would overflow.
    for (const auto& n : *pending) {
        PendingNotification notification;
        if (!DecodePending(n, notification)) {
            reason = "a pending notification lacks a field or has one of another type";
            return false;
        }
        // Keep ids unique even if the counter was edited by hand.
        if (notification.Id >= out.NextId && notification.Id < std::numeric_limits<int>::max())
            out.NextId = notification.Id + 1;
        out.Pending.push_back(std::move(notification));
    }
    return true;
}

// Writes at once, whether or not a hold is alive. The waiting flag is cleared even without
// storage, so a change made in memory only is not written later to a storage set afterwards.
// Delivered entries go before encoding, so they never reach the document.
void SaveNow() {
    S().SaveWaiting = false;
    if (!S().Storage) return;
    DropDelivered();
    S().Storage->Save(Encode());
}

// After every change: now, or when the last hold ends.
void Save() {
    if (S().SaveHolds > 0)
        S().SaveWaiting = true;
    else
        SaveNow();
}

} // namespace

std::vector<NotificationChannel> LocalNotifications::ListChannels() { return S().Saved.Channels; }

// Compares ids by a linear search, which keeps registration order and one entry per id. A repeated
// registration still counts as a change and saves.
void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    State& state = S().Saved;
    for (auto& known : state.Channels) {
        if (known.Id == channel.Id) {
            known.Name = channel.Name;
            known.Description = channel.Description;
            Save();
            return;
        }
    }
    state.Channels.push_back(channel);
    Save();
}

// Returns the current counter and advances it before saving, so the stored document already holds
// the next id. After the int maximum it starts again at 1 instead of overflowing. A fire time
// already past still gets an id, but the entry is dropped at the next save to a storage or the
// next Pending call.
int LocalNotifications::Schedule(const std::string& title, const std::string& text, int64_t fireTime,
                                 const std::string& channelId) {
    State& state = S().Saved;
    int id = state.NextId;
    state.NextId = id < std::numeric_limits<int>::max() ? id + 1 : 1;
    state.Pending.push_back({id, title, text, fireTime, channelId});
    Save();
    return id;
}

// Leaves the channels and the id counter alone, so the next notification does not take the id of
// one just cancelled.
void LocalNotifications::CancelAll() {
    S().Saved.Pending.clear();
    Save();
}

// Drops delivered entries from memory without saving; the stored document loses them at its next
// save.
std::vector<PendingNotification> LocalNotifications::Pending() {
    DropDelivered();
    return S().Saved.Pending;
}

std::string LocalNotifications::ProductName() { return SINKSHOT_PRODUCT_NAME; }

int64_t LocalNotifications::Now() {
    if (const auto& wallClock = S().WallClock) return wallClock();
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

void LocalNotifications::UseClock(std::function<int64_t()> clock) { S().WallClock = std::move(clock); }

// Order matters: a waiting change is written to the old storage before the pointer moves. A new
// storage then replaces the state in memory, even when it has no document, whereas nullptr keeps
// that state. Decoding goes into a separate State, so a damaged document leaves the service empty
// rather than half loaded.
void LocalNotifications::UseStorage(NotificationStorage* newStorage) {
    LocalNotificationsState& s = S();
    if (s.SaveWaiting) SaveNow();
    s.Storage = newStorage;
    if (!newStorage) return;
    s.Saved = State{};
    auto text = newStorage->Load();
    if (!text) return;
    State loaded;
    std::string reason;
    if (!Decode(*text, loaded, reason)) {
        newStorage->SetAside(reason);
        return;
    }
    s.Saved = std::move(loaded);
    DropDelivered();
}

// The former owned file must outlive UseStorage, which may still write a waiting change to it.
// Only once Storage points at the new file does the assignment destroy the old one.
void LocalNotifications::UseFile(const std::string& path) {
    auto file = std::make_unique<FileNotificationStorage>(path);
    UseStorage(file.get());
    S().OwnedFile = std::move(file);
}

LocalNotifications::SaveHold::SaveHold() { ++S().SaveHolds; }

// With two nested holds, the first to end lowers the count to 1 and writes nothing; the second
// reaches 0 and writes once, if anything changed.
LocalNotifications::SaveHold::~SaveHold() {
    LocalNotificationsState& s = S();
    // A reset of the engine's state meanwhile has dropped the count (and what waited).
    if (s.SaveHolds > 0 && --s.SaveHolds == 0 && s.SaveWaiting) SaveNow();
}

} // namespace engine
