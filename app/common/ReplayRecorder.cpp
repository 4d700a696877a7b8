#include "app/common/ReplayRecorder.h"

#include "app/common/ReplayParser.h"
#include "app/common/ReplayWords.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/ui/InputField.h"

#include <cerrno>
#include <chrono>
#include <cstring>

namespace sinkshot {

using replay::FloatWord;
using replay::TextWord;

namespace {
const char* PointerName(engine::PointerKind kind) {
    switch (kind) {
    case engine::PointerKind::Touch: return "touch";
    case engine::PointerKind::Mouse: return "mouse";
    case engine::PointerKind::Unknown: break;
    }
    return "unknown";
}

// The device's calendar, as the notifications read it when no clock is set.
int64_t DeviceSeconds() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

bool SameArea(const engine::SafeArea& a, const engine::SafeArea& b) {
    return a.Left == b.Left && a.Right == b.Right && a.Bottom == b.Bottom && a.Top == b.Top;
}

// Bit for bit, so that a stored NaN is the same value as itself.
bool SameValue(const engine::SettingsValue& a, const engine::SettingsValue& b) {
    const auto* fa = std::get_if<float>(&a);
    const auto* fb = std::get_if<float>(&b);
    if (fa && fb) return std::memcmp(fa, fb, sizeof(float)) == 0;
    return a == b;
}
} // namespace

void ReplayRecorder::BeforeSetup(const std::map<std::string, engine::SettingsValue>& values, bool calendarOfDevice) {
    for (const auto& [key, value] : values) storedLines += replay::StoreLine(key, value);
    deviceCalendar = calendarOfDevice;
    if (!deviceCalendar) return;
    calendar = DeviceSeconds();
    engine::LocalNotifications::UseClock([this] { return calendar; });
}

void ReplayRecorder::Start(uint64_t seed, int screenWidth, int screenHeight, bool battle) {
    const engine::SafeArea& insets = engine::Screen::Insets();
    header = std::string(ReplayParser::FirstLine) + "\n";
    header += "seed " + std::to_string(seed) + "\n";
    header += "screen " + std::to_string(screenWidth) + " " + std::to_string(screenHeight) + "\n";
    header += "insets " + replay::InsetsWords(insets) + "\n";
    header += "calendar " + std::to_string(engine::LocalNotifications::Now()) + "\n";
    header += std::string("pointer ") + PointerName(engine::DevicePreferences::Pointer()) + "\n";
    header += std::string("reduced-motion ") + (engine::DevicePreferences::ReducedMotion() ? "1" : "0") + "\n";
    header += std::string("battle ") + (battle ? "1" : "0") + "\n";
    header += storedLines;

    lastInsets = insets;
    lastWidth = engine::Screen::Width();
    lastHeight = engine::Screen::Height();
    AfterFrame();
}

ReplayRecorder::~ReplayRecorder() {
    if (file) std::fclose(file);
}

bool ReplayRecorder::OpenFile(const std::string& path, std::string& error) {
    file = std::fopen(path.c_str(), "wb");
    if (!file) error = std::strerror(errno);
    return file != nullptr;
}

void ReplayRecorder::BeforeFrame(float duration) {
    ++frameCount;
    frames += "frame " + FloatWord(duration) + "\n";
    if (engine::Screen::Width() != lastWidth || engine::Screen::Height() != lastHeight) {
        lastWidth = engine::Screen::Width();
        lastHeight = engine::Screen::Height();
        frames += "canvas " + FloatWord(lastWidth) + " " + FloatWord(lastHeight) + "\n";
    }
    if (!SameArea(engine::Screen::Insets(), lastInsets)) {
        lastInsets = engine::Screen::Insets();
        frames += "insets " + replay::InsetsWords(lastInsets) + "\n";
    }
    // The device's calendar runs on its own, not with game time: its reading is kept
    // from the first frame on, and again whenever it moves.
    if (deviceCalendar) {
        const int64_t now = DeviceSeconds();
        if (!calendarWritten || now != calendar) frames += "calendar " + std::to_string(now) + "\n";
        calendarWritten = true;
        calendar = now;
    }

    // Typing, the keyboard's keys and the page's text box reach a field between frames,
    // each by its own path: what they left is what is kept.
    engine::InputField* focused = engine::InputField::Focused();
    if (lastFocused && lastFocused->GetText() != lastText) frames += "text " + TextWord(lastFocused->GetText()) + "\n";
    if (lastFocused && focused != lastFocused) frames += "unfocus\n";
    if (focused && focused != lastFocused) {
        frames += "focus " + TextWord(focused->Object().Name) + "\n";
        frames += "text " + TextWord(focused->GetText()) + "\n";
    }

    // Only the run's frames change stored values: whatever changed since the last one
    // was written from outside (a script's `set`, a harness's), or by the field's
    // listeners as its text changed: after the text, replaying it only writes the same.
    for (const auto& [key, value] : engine::Settings::Store().Values()) {
        const auto before = storedAfterFrame.find(key);
        if (before == storedAfterFrame.end() || !SameValue(before->second, value))
            frames += replay::StoreLine(key, value);
    }

    for (const engine::InputEvent& event : engine::Input::Queued()) frames += replay::PointerLine(event);
}

void ReplayRecorder::AfterFrame() {
    storedAfterFrame = engine::Settings::Store().Values();
    lastFocused = engine::InputField::Focused();
    lastText = lastFocused ? lastFocused->GetText() : std::string();
}

std::string ReplayRecorder::Text() const { return header + frames + "end " + std::to_string(frameCount) + "\n"; }

bool ReplayRecorder::Save(std::string& error) {
    if (!file) return true;
    const std::string text = Text();
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    file = nullptr;
    if (!written || !closed) error = std::strerror(errno);
    return written && closed;
}

} // namespace sinkshot
