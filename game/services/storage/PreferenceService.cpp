/*
 * Turns 64-bit integers and UTC times into text and back for the typed Get and Set. Parsing is
 * strict: the whole text must match the written form, otherwise the result is empty and Get warns
 * and falls back to the caller's default. Dates are read by a position passed through two small
 * readers, which move it only on success, and the numbers are then checked against the clock and
 * the calendar.
 */
#include "game/services/storage/PreferenceService.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cstdio>

namespace Quorvale::Storage {

namespace {

// Reads exactly `width` decimal digits at `pos`, advancing it.
bool ReadDigits(std::string_view text, size_t& pos, size_t width, int& out) {
    // Checking the full width first keeps the loop inside the text. On failure neither `pos` nor
    // `out` is changed.
    if (pos + width > text.size()) return false;
    int value = 0;
    for (size_t i = 0; i < width; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += width;
    out = value;
    return true;
}

bool ReadChar(std::string_view text, size_t& pos, char expected) {
    if (pos >= text.size() || text[pos] != expected) return false;
    ++pos;
    return true;
}

} // namespace

engine::SettingsStore& PreferenceService::Store() { return engine::Settings::Store(); }

void PreferenceService::WarnDamaged(const std::string& key, const char* what, const std::string& text,
                                    const char* outcome) {
    engine::Log::Warning("stored value \"" + key + "\" is not " + what + " (\"" + text + "\"); reading " + outcome);
}

std::string PreferenceService::FormatInt64(int64_t value) { return std::to_string(value); }

std::optional<int64_t> PreferenceService::ParseInt64(std::string_view text) {
    int64_t value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // A number followed by anything else is refused: "12x" stops at the x, short of `end`. Values
    // beyond 64 bits arrive as an error, and a leading '+' or space is not accepted.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string PreferenceService::FormatDateTime(std::chrono::sys_seconds time) {
    using namespace std::chrono;
    // Floor, not truncation, keeps the second of the day within 0 to 86399 before 1970: -1 gives
    // day -1 and second 86399, written as 1969-12-31 23:59:59.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const int64_t secondsOfDay = (time - day).count();
    const int yearValue = static_cast<int>(date.year());
    char text[48];
    // The sign is written apart because %04d would count it in the width: year -5 becomes "-0005",
    // which keeps the four digits ParseDateTime demands.
    std::snprintf(text, sizeof text, "%s%04d-%02u-%02u %02d:%02d:%02d", yearValue < 0 ? "-" : "",
                  yearValue < 0 ? -yearValue : yearValue,
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(secondsOfDay / 3600), static_cast<int>(secondsOfDay / 60 % 60),
                  static_cast<int>(secondsOfDay % 60));
    return text;
}

std::optional<std::chrono::sys_seconds> PreferenceService::ParseDateTime(std::string_view text) {
    using namespace std::chrono;
    size_t pos = 0;
    // A leading minus is consumed first, so that the search below finds the dash after the year
    // and not the sign.
    const bool negative = ReadChar(text, pos, '-');
    // The year has at least four digits (more only far in the future), up to its '-'.
    const size_t yearEnd = text.find('-', pos);
    if (yearEnd == std::string_view::npos) return std::nullopt;
    const size_t yearWidth = yearEnd - pos;
    int yearValue = 0, monthValue = 0, dayValue = 0, hour = 0, minute = 0, second = 0;
    // The order of the && chain is the order of the text, since each reader starts where the last
    // one stopped. The final test refuses trailing characters.
    const bool shaped = yearWidth >= 4 && yearWidth <= 5 && ReadDigits(text, pos, yearWidth, yearValue) &&
                        ReadChar(text, pos, '-') && ReadDigits(text, pos, 2, monthValue) &&
                        ReadChar(text, pos, '-') && ReadDigits(text, pos, 2, dayValue) &&
                        ReadChar(text, pos, ' ') && ReadDigits(text, pos, 2, hour) &&
                        ReadChar(text, pos, ':') && ReadDigits(text, pos, 2, minute) &&
                        ReadChar(text, pos, ':') && ReadDigits(text, pos, 2, second) && pos == text.size();
    // Only upper limits are needed, as ReadDigits cannot yield a negative number.
    if (!shaped || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const year_month_day date{year(negative ? -yearValue : yearValue), month(static_cast<unsigned>(monthValue)),
                              day(static_cast<unsigned>(dayValue))};
    // Without this check 2023-02-29 would quietly roll over to 1 March in the sys_days conversion.
    if (!date.ok()) return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

} // namespace Quorvale::Storage
