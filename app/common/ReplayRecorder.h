// ReplayRecorder: keeps a run as a replay (docs/replay-format.md): how it started and,
// for every frame, its duration and what reached the game before it: the input events
// the frame polls, the focused input field's text and focus, the canvas and safe area
// where they changed, the calendar where it is the device's, and the stored values that
// changed between frames (a script's `set`, a harness's). It only reads: a recorded run
// plays exactly as it would unrecorded.
#pragma once

#include "app/common/Replay.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

namespace engine {
class InputField;
}

namespace sinkshot {

class ReplayRecorder {
public:
    ReplayRecorder() = default;
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Creates (or empties) the file Save writes; false, with `error`, when it cannot.
    // Before the game is set up, so that a run that cannot be kept does not start.
    bool OpenFile(const std::string& path, std::string& error);

    // Before the game sets itself up (which writes some values): the store's values, so
    // that a replay starts from the recorded player's state. `deviceCalendar`: the
    // reminders' clock is the device's (desktop, browser), not one that follows game
    // time; the recorder then reads it once a frame, keeps each reading, and is the
    // game's clock for the run, so that every reading the game takes is one the replay
    // has (the calendar moves at frame starts only, a frame's time at most).
    void BeforeSetup(const std::map<std::string, engine::SettingsValue>& values, bool deviceCalendar);
    // Once the game is set up: the start of the run. `seed`: the one it was given;
    // `screenWidth` x `screenHeight`: the pixels whose aspect the canvas started at; the
    // rest is read from the engine.
    void Start(uint64_t seed, int screenWidth, int screenHeight, bool battle);

    // Right before the engine's frame, once the platform (and the aimer) queued its input.
    void BeforeFrame(float duration);
    // Right after the engine's frame.
    void AfterFrame();
    // The replay so far, ended (the file's whole text).
    std::string Text() const;
    // Writes Text() to the opened file and closes it; false, with `error`, on failure.
    bool Save(std::string& error);


private:
    std::string header;
    std::string storedLines; // the store at start
    std::string frames; // every frame's lines so far
    std::map<std::string, engine::SettingsValue> storedAfterFrame;
    int64_t frameCount = 0;
    bool deviceCalendar = false;
    bool calendarWritten = false;
    int64_t calendar = 0; // the device's calendar as read at the start of this frame
    engine::SafeArea lastInsets;
    float lastWidth = 0, lastHeight = 0;
    engine::InputField* lastFocused = nullptr; // valid between frames: only a frame removes objects
    std::string lastText;
    std::FILE* file = nullptr;
};

} // namespace sinkshot
