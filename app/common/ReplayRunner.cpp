/*
 * Plays a recorded run back through the engine: for each frame, Apply turns the recorded events
 * into engine calls, then the frame callback runs with the recorded duration. An event yields 0
 * or, through Fail, the exit code 2, and the first nonzero code ends playback before that frame
 * runs. Calendar events write the fields that the clock installed by Run reads, so a reading holds
 * until the next one.
 */
#include "app/common/ReplayRunner.h"

#include "app/common/Dump.h"
#include "engine/core/QuotedText.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiInput.h"

#include <cstdio>

namespace sinkshot {

using engine::Quoted;

// Built anew for each event, so that Line is that event's own line for Fail's message. The
// overloads all return int because std::visit needs one result type.
struct ReplayRunner::Apply {
    ReplayRunner& Runner;
    int Line;

    int operator()(const engine::InputEvent& e) const {
        engine::Input::Queue(e);
        return 0;
    }
    int operator()(const replay::Text& e) const {
        engine::InputField* field = engine::InputField::Focused();
        if (!field) return Runner.Fail(Line, "text, but no input field has the focus");
        field->SetText(e.Value);
        return 0;
    }
    // No active scene, no widget of that name and a widget without an InputField all leave `field`
    // null, so one check refuses all three.
    int operator()(const replay::Focus& e) const {
        engine::Scene* scene = engine::SceneManager::Active();
        engine::SceneObject* widget = scene ? engine::UiInput::FindActiveWidget(*scene, e.Name) : nullptr;
        engine::InputField* field = widget ? widget->GetComponent<engine::InputField>() : nullptr;
        if (!field) return Runner.Fail(Line, "no active input field named " + Quoted(e.Name));
        field->SetFocused(true);
        return 0;
    }
    int operator()(const replay::Unfocus&) const {
        engine::InputField* field = engine::InputField::Focused();
        if (!field) return Runner.Fail(Line, "unfocus, but no input field has the focus");
        field->SetFocused(false);
        return 0;
    }
    int operator()(const replay::Canvas& e) const {
        engine::Screen::SetSize(e.Width, e.Height);
        return 0;
    }
    int operator()(const replay::Insets& e) const {
        engine::Screen::SetInsets(e.Area);
        return 0;
    }
    int operator()(const replay::Calendar& e) const {
        Runner.calendarPinned = true;
        Runner.calendar = e.Seconds;
        return 0;
    }
    int operator()(const replay::Store& e) const {
        engine::Settings::Store().Set(e.Key, e.Value);
        return 0;
    }
};

ReplayRunner::ReplayRunner(const Options& o, Replay r) : options(o), replay(std::move(r)) {}

int ReplayRunner::Fail(int line, const std::string& reason) const {
    std::fprintf(stderr, "replay line %d: %s\n", line, reason.c_str());
    return 2;
}

int ReplayRunner::Run(const engine::backend::FrameCallback& frame) {
    // The calendar follows game time from the start, as a headless run's does, until the
    // replay pins it to a device's readings.
    engine::LocalNotifications::UseClock([this, start = replay.Start.Calendar] {
        // Whole seconds, the fraction dropped: a start of 1000 and 2.9 s of game time read 1002.
        // Once pinned, game time no longer moves the calendar.
        return calendarPinned ? calendar : start + static_cast<int64_t>(engine::Time::GameTime());
    });
    int code = 0;
    for (const ReplayFrame& recorded : replay.Frames) {
        for (const ReplayEvent& event : recorded.Events)
            if ((code = std::visit(Apply{*this, event.Line}, event.Action)) != 0) break;
        if (code != 0) break;
        frame(recorded.Duration);
        if (options.DumpEvery) PrintDump();
    }
    // A refused event skips the final dump, so a dump here means that every frame was played.
    if (code == 0 && options.Dump) PrintDump();
    return code;
}

} // namespace sinkshot
