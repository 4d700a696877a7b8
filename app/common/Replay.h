// Replay: a recorded run read back: how it started and, frame by frame, the frame's
// duration and what reached the game before it (docs/replay-format.md). ReplayParser
// builds one from a file's text; ReplayRunner plays it.
#pragma once

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/SettingsStore.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sinkshot {

namespace replay {
// The focused input field's text became this (typed, pasted, deleted).
struct Text {
    std::string Value;
};
// The input field of this name took the keyboard between frames.
struct Focus {
    std::string Name;
};
// The focused input field let go of the keyboard between frames.
struct Unfocus {};
// The reference canvas took this size (the window or the page changed shape).
struct Canvas {
    float Width = 0, Height = 0;
};
struct Insets {
    engine::SafeArea Area;
};
// The reminders' calendar read this (Unix seconds) from this frame on.
struct Calendar {
    int64_t Seconds = 0;
};
// A stored value changed between frames (a script's `set`, a harness's).
struct Store {
    std::string Key;
    engine::SettingsValue Value;
};
} // namespace replay

using ReplayAction = std::variant<engine::InputEvent, replay::Text, replay::Focus, replay::Unfocus, replay::Canvas,
                                  replay::Insets, replay::Calendar, replay::Store>;

struct ReplayEvent {
    int Line = 0; // in the replay file, for messages
    ReplayAction Action;
};

struct ReplayFrame {
    int Line = 0;
    float Duration = 0; // seconds, as the platform gave it (the engine caps it)
    std::vector<ReplayEvent> Events;
};

struct ReplayStart {
    uint64_t Seed = 1;
    int ScreenWidth = 1080, ScreenHeight = 1920; // pixels; the canvas starts at their aspect
    engine::SafeArea Insets;
    int64_t Calendar = 0; // Unix seconds at the first frame; then it advances with game time
    engine::PointerKind Pointer = engine::PointerKind::Unknown;
    bool ReducedMotion = false;
    bool Battle = false; // started straight in a battle (its first tap is in frame 1)
    std::vector<std::pair<std::string, engine::SettingsValue>> Stored;
};

struct Replay {
    ReplayStart Start;
    std::vector<ReplayFrame> Frames;
};

} // namespace sinkshot
