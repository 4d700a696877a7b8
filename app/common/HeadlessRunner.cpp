/*
 * Plays a script against the game by queuing touches, changing stored values and calling the frame
 * callback with a fixed step. Run keeps a pointer to the callback and hands the whole command list
 * to RunBlock, which passes each command to Step through std::visit and calls itself for repeats.
 * Step's methods share the runner's finger position and pressed flag, so a press has to come
 * before a move or a release. A command returns 0 to go on; another value ends the blocks around
 * it and becomes Run's result.
 */
#include "app/common/HeadlessRunner.h"

#include "app/common/Dump.h"
#include "engine/core/QuotedText.h"
#include "engine/Engine.h"
#include "engine/ui/UiLayout.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "game/state/DataState.h"

#include <cstdio>

namespace sinkshot {

using engine::Quoted;

// One command's effect; a repeat is run by RunBlock, which knows where its block ends.
struct HeadlessRunner::Step {
    HeadlessRunner& Runner;
    const Script& Commands;
    int Line;

    int operator()(const script::Frames& c) const {
        Runner.RunFrames(c.Count);
        return 0;
    }
    int operator()(const script::Wait& c) const {
        Runner.RunFrames(c.Frames);
        return 0;
    }
    int operator()(const script::Press& c) const {
        Runner.pointer = {c.X, c.Y};
        Runner.pressed = true;
        // The finger is remembered in headless pixels and converted only when queued, so later
        // moves add up in the script's own units.
        engine::Input::QueueTouchDown(0, Runner.ToReference(Runner.pointer));
        Runner.RunFrames(1);
        return 0;
    }
    int operator()(const script::Move& c) const {
        if (!Runner.pressed) return Runner.Fail(Line, "move with no finger down (press first)", 2);
        Runner.pointer += engine::Vec2(c.Dx, c.Dy);
        engine::Input::QueueTouchMove(0, Runner.ToReference(Runner.pointer));
        Runner.RunFrames(1);
        return 0;
    }
    int operator()(const script::Release&) const {
        if (!Runner.pressed) return Runner.Fail(Line, "release with no finger down", 2);
        Runner.pressed = false;
        engine::Input::QueueTouchUp(0, Runner.ToReference(Runner.pointer));
        Runner.RunFrames(1);
        return 0;
    }
    int operator()(const script::Tap& c) const {
        const std::string name(Commands.Text(c.Widget));
        engine::Scene* scene = engine::SceneManager::Active();
        engine::SceneObject* widget = scene ? engine::UiInput::FindActiveWidget(*scene, name) : nullptr;
        if (!widget) return Runner.Fail(Line, "no active widget named " + Quoted(name), 2);
        // WorldRect's centre is queued as it is, without ToReference: that conversion is for
        // positions a script gives in headless pixels.
        const engine::Vec2 centre = widget->GetComponent<engine::RectTransform>()->WorldRect().Center();
        engine::Input::QueueTouchDown(0, centre);
        engine::Input::QueueTouchUp(0, centre);
        Runner.RunFrames(1);
        return 0;
    }
    int operator()(const script::Type& c) const {
        engine::InputField* field = engine::InputField::Focused();
        if (!field) return Runner.Fail(Line, "type: no input field has the focus (tap it first)", 2);
        // No frame runs here; the new text waits in the field until a later command runs one.
        field->SetText(std::string(Commands.Text(c.Text)));
        return 0;
    }
    int operator()(const script::Until& c) const {
        const double start = engine::Time::GameTime();
        // The cap ends the wait even where game time stands still.
        const int64_t maxFrames = UntilFrameCap(c.TimeoutSeconds, Runner.options.Dt).value_or(0);
        // The phase is checked before each frame, so a phase already reached costs none. With no
        // cap value the limit is 0, and a wait for another phase fails before its first frame.
        for (int64_t frames = 0; DataState::GameState != c.Phase; ++frames) {
            if (engine::Time::GameTime() - start >= c.TimeoutSeconds || frames >= maxFrames)
                return Runner.Fail(Line,
                                   std::string("until ") + GameStateName(c.Phase) + " timed out after " +
                                       std::to_string(c.TimeoutSeconds) + " s (phase is " +
                                       GameStateName(DataState::GameState) + ")",
                                   3);
            Runner.RunFrames(1);
        }
        return 0;
    }
    int operator()(const script::SetInt& c) const {
        engine::Settings::Store().SetInt(std::string(Commands.Text(c.Key)), c.Value);
        return 0;
    }
    int operator()(const script::SetFloat& c) const {
        engine::Settings::Store().SetFloat(std::string(Commands.Text(c.Key)), c.Value);
        return 0;
    }
    int operator()(const script::SetText& c) const {
        engine::Settings::Store().SetString(std::string(Commands.Text(c.Key)), std::string(Commands.Text(c.Value)));
        return 0;
    }
    int operator()(const script::Dump&) const {
        PrintDump();
        return 0;
    }
    int operator()(const script::Screenshot& c) const {
        const std::string path(Commands.Text(c.Path));
        // Drawn offscreen at the headless screen's size, as the window would show it.
        if (engine::Scene* scene = engine::SceneManager::Active()) engine::UiLayout::Apply(*scene);
        if (!engine::backend::SaveOffscreenScreenshot(path, Runner.options.ScreenWidth, Runner.options.ScreenHeight))
            return Runner.Fail(Line, "screenshot: could not draw or write " + Quoted(path), 2);
        return 0;
    }
    // std::visit needs an overload for every command type, but RunBlock handles repeats before it
    // visits.
    int operator()(const script::Repeat&) const { return 0; }
};

HeadlessRunner::HeadlessRunner(const Options& o, Script commands) : options(o), script(std::move(commands)) {}

// Scales each axis by canvas size over headless size: on a screen 540 wide with a canvas 1080
// wide, x = 270 becomes 540.
engine::Vec2 HeadlessRunner::ToReference(engine::Vec2 p) const {
    return {p.x * engine::Screen::Width() / static_cast<float>(options.ScreenWidth),
            p.y * engine::Screen::Height() / static_cast<float>(options.ScreenHeight)};
}

// Needs the callback pointer that Run sets, so it may be called only during Run. A count of 0 runs
// nothing.
void HeadlessRunner::RunFrames(int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
        (*frame)(options.Dt);
        if (options.DumpEvery) PrintDump();
    }
}

// Returns the code it was given, so a command can report and stop in one statement.
int HeadlessRunner::Fail(int line, const std::string& reason, int code) const {
    std::fprintf(stderr, "script line %d: %s\n", line, reason.c_str());
    return code;
}

int HeadlessRunner::Run(const engine::backend::FrameCallback& frameCallback) {
    frame = &frameCallback;
    RunFrames(options.Frames);
    const int code = RunBlock(0, script.Commands.size());
    // A script that failed gets no final dump; its exit code is the result.
    if (code == 0 && options.Dump) PrintDump();
    frame = nullptr;
    return code;
}

// Runs the commands in [begin, end). A repeat's body lies directly after it in the same flat list,
// so nested repeats are smaller ranges of that list.
int HeadlessRunner::RunBlock(size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
        const ScriptCommand& command = script.Commands[i];
        if (const auto* repeat = std::get_if<script::Repeat>(&command.Action)) {
            const size_t blockEnd = i + 1 + repeat->BlockSize;
            if (repeat->BlockSize > 0) // an empty block needs no rounds run
                for (int64_t round = 0; round < repeat->Rounds; ++round)
                    if (int code = RunBlock(i + 1, blockEnd); code != 0) return code;
            // Leaves i on the body's last command for the loop's ++i to step past. A repeat at 2
            // with 3 commands has its body at 3 to 5 and blockEnd 6; i becomes 5, then 6.
            i = blockEnd - 1;
            continue;
        }
        if (int code = std::visit(Step{*this, script, command.Line}, command.Action); code != 0) return code;
    }
    return 0;
}

} // namespace sinkshot
