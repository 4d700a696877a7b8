// PreferenceService: typed reads and writes of the values the game keeps between runs,
// over the platform settings store (engine::Settings::Store()), which holds one 32-bit
// integer, 32-bit float or text per key. The value type picks, at compile time, which
// kind holds it and how it is converted:
//
//   bool                      integer, 1 or 0; reads true for any non-zero integer
//   32-bit signed integer     integer
//   16-bit signed integer     integer, widened on the way in, narrowed on the way out
//   float                     float
//   double                    float: only single precision survives
//   long double               float, likewise; it stands for the decimal-number type,
//                             which C++ lacks
//   64-bit signed integer     text, decimal digits with a leading '-' when negative
//   system_clock time points  text "YYYY-MM-DD HH:MM:SS", UTC, whole seconds
//   text (std::string, C strings)  text; a null C string is the empty text
//   anything else             text, compact JSON written by nlohmann's to_json and read
//                             by the type's ReadRecord(json, record), which never throws;
//                             Get returns std::optional<T>, empty for an absent key or
//                             an empty text, and the default is not used
//
// Signed integers are matched by width, so `long` and `long long` land on their row on
// every target. There is no cache: each call is one read or one write of the store.
//
// Damaged values never throw: a text that does not parse under a 64-bit integer or a
// date key gives the caller's default, and JSON that does not parse or does not fit the
// record gives no value; each logs one warning naming the key.
#pragma once

#include "engine/platform/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quorvale::Storage {

namespace PreferenceRows {

template <typename T>
inline constexpr bool IsSignedWidth(std::size_t bytes) {
    return std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, bool> &&
           !std::is_same_v<T, char> && !std::is_same_v<T, signed char> && !std::is_same_v<T, wchar_t> &&
           sizeof(T) == bytes;
}

template <typename T>
inline constexpr bool IsDateTime = false;
template <typename Duration>
inline constexpr bool IsDateTime<std::chrono::time_point<std::chrono::system_clock, Duration>> = true;

template <typename T>
inline constexpr bool IsText = std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> ||
                               std::is_same_v<std::decay_t<T>, const char*> ||
                               std::is_same_v<std::decay_t<T>, char*>;

// Everything the encoding table names; the rest is stored as JSON.
template <typename T>
inline constexpr bool IsListed = std::is_same_v<T, bool> || IsSignedWidth<T>(4) || IsSignedWidth<T>(2) ||
                                 IsSignedWidth<T>(8) || std::is_same_v<T, float> ||
                                 std::is_same_v<T, double> || std::is_same_v<T, long double> ||
                                 IsDateTime<T> || IsText<T>;

template <typename T>
struct Result {
    using Type = std::conditional_t<IsListed<T>, T, std::optional<T>>;
};
template <typename T>
    requires IsText<T>
struct Result<T> {
    using Type = std::string;
};

} // namespace PreferenceRows

class PreferenceService {
public:
    PreferenceService() = delete;

    template <typename T>
    using Result = typename PreferenceRows::Result<T>::Type;

    // The value under `key`, or `defaultValue` (converted there and back) when absent.
    template <typename T>
    static Result<T> Get(const std::string& key, const T& defaultValue = T{});

    // Stores `value` under `key`, replacing whatever the key held.
    template <typename T>
    static void Set(const std::string& key, const T& value);

    // The text forms of the two text rows; exposed for tests and dumps.
    static std::string FormatInt64(int64_t value);
    static std::optional<int64_t> ParseInt64(std::string_view text);
    static std::string FormatDateTime(std::chrono::sys_seconds time);
    static std::optional<std::chrono::sys_seconds> ParseDateTime(std::string_view text);

private:
    static engine::SettingsStore& Store();
    static void WarnDamaged(const std::string& key, const char* what, const std::string& text, const char* outcome);

    template <typename T>
    static std::string ToText(const T& value);
    template <typename Duration>
    static std::optional<std::chrono::time_point<std::chrono::system_clock, Duration>> ToTimePoint(
        std::chrono::sys_seconds seconds);
};

// ---- templates -------------------------------------------------------------------

template <typename T>
std::string PreferenceService::ToText(const T& value) {
    if constexpr (std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>) {
        const char* chars = value;
        return chars ? std::string(chars) : std::string();
    } else {
        return std::string(value);
    }
}

template <typename Duration>
std::optional<std::chrono::time_point<std::chrono::system_clock, Duration>> PreferenceService::ToTimePoint(
    std::chrono::sys_seconds seconds) {
    using Target = std::chrono::time_point<std::chrono::system_clock, Duration>;
    // A fine duration (nanoseconds) spans only a few centuries; refuse what does not fit.
    // The bounds are compared in long double so that coarse durations cannot overflow.
    using Wide = std::chrono::duration<long double>;
    const long double count = static_cast<long double>(seconds.time_since_epoch().count());
    if (count < Wide(Duration::min()).count() + 1 || count > Wide(Duration::max()).count() - 1)
        return std::nullopt;
    return Target(std::chrono::duration_cast<Duration>(seconds.time_since_epoch()));
}

template <typename T>
PreferenceService::Result<T> PreferenceService::Get(const std::string& key, const T& defaultValue) {
    using namespace PreferenceRows;
    engine::SettingsStore& store = Store();
    if constexpr (std::is_same_v<T, bool>) {
        return store.GetInt(key, defaultValue ? 1 : 0) != 0;
    } else if constexpr (IsSignedWidth<T>(4)) {
        return static_cast<T>(store.GetInt(key, static_cast<int32_t>(defaultValue)));
    } else if constexpr (IsSignedWidth<T>(2)) {
        return static_cast<T>(store.GetInt(key, static_cast<int32_t>(defaultValue)));
    } else if constexpr (std::is_same_v<T, float>) {
        return store.GetFloat(key, defaultValue);
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, long double>) {
        return static_cast<T>(store.GetFloat(key, static_cast<float>(defaultValue)));
    } else if constexpr (IsSignedWidth<T>(8)) {
        const std::string text = store.GetString(key, FormatInt64(defaultValue));
        const std::optional<int64_t> parsed = ParseInt64(text);
        if (!parsed) {
            WarnDamaged(key, "a 64-bit integer", text, "the default");
            return defaultValue;
        }
        return static_cast<T>(*parsed);
    } else if constexpr (IsDateTime<T>) {
        const auto defaultSeconds = std::chrono::floor<std::chrono::seconds>(defaultValue);
        const std::string text = store.GetString(key, FormatDateTime(defaultSeconds));
        const std::optional<std::chrono::sys_seconds> parsed = ParseDateTime(text);
        const auto converted = parsed ? ToTimePoint<typename T::duration>(*parsed) : std::nullopt;
        if (!converted) {
            WarnDamaged(key, "a date and time", text, "the default");
            return defaultValue;
        }
        return *converted;
    } else if constexpr (IsText<T>) {
        return store.GetString(key, ToText(defaultValue));
    } else {
        const std::string text = store.GetString(key, std::string());
        if (text.empty()) return std::nullopt;
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded()) {
            WarnDamaged(key, "JSON", text, "no value");
            return std::nullopt;
        }
        // A well-formed text of another shape is refused by the record's own reader,
        // which never throws (the browser build has no exceptions).
        T record{};
        if (!ReadRecord(json, record)) {
            WarnDamaged(key, "a record of this type", text, "no value");
            return std::nullopt;
        }
        return record;
    }
}

template <typename T>
void PreferenceService::Set(const std::string& key, const T& value) {
    using namespace PreferenceRows;
    engine::SettingsStore& store = Store();
    if constexpr (std::is_same_v<T, bool>) {
        store.SetInt(key, value ? 1 : 0);
    } else if constexpr (IsSignedWidth<T>(4) || IsSignedWidth<T>(2)) {
        store.SetInt(key, static_cast<int32_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        store.SetFloat(key, value);
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, long double>) {
        store.SetFloat(key, static_cast<float>(value));
    } else if constexpr (IsSignedWidth<T>(8)) {
        store.SetString(key, FormatInt64(static_cast<int64_t>(value)));
    } else if constexpr (IsDateTime<T>) {
        store.SetString(key, FormatDateTime(std::chrono::floor<std::chrono::seconds>(value)));
    } else if constexpr (IsText<T>) {
        store.SetString(key, ToText(value));
    } else {
        store.SetString(key, nlohmann::json(value).dump());
    }
}

} // namespace Quorvale::Storage
