#include "app/common/HeadlessRunner.h"

#include "app/common/Dump.h"
#include "app/common/NumberText.h"
#include "engine/Engine.h"
#include "engine/backend/Platform.h"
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

#include <cmath>
#include <cstdio>
#include <iostream>

namespace sinkshot {

HeadlessRunner::HeadlessRunner(const Options& o) : options(o) {}

engine::Vec2 HeadlessRunner::ToReference(engine::Vec2 p) const {
    return {p.x * engine::Screen::Width() / static_cast<float>(options.ScreenWidth),
            p.y * engine::Screen::Height() / static_cast<float>(options.ScreenHeight)};
}

void HeadlessRunner::RunFrames(long long count) {
    for (long long i = 0; i < count; ++i) {
        if (BeforeFrame) BeforeFrame();
        engine::Engine::Frame(options.Dt);
    }
}

int HeadlessRunner::Fail(int line, const std::string& reason, int code) {
    std::fprintf(stderr, "script line %d: %s\n", line, reason.c_str());
    return code;
}

int HeadlessRunner::Run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands)
        if (int code = Execute(c); code != 0) return code;
    return 0;
}

int HeadlessRunner::Execute(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    switch (c.kind) {
    case K::Frames:
        RunFrames(c.Count);
        return 0;
    case K::Wait: {
        // Whole frames that sum to at least the wait (within the engine's tolerance).
        const long long frames = static_cast<long long>(std::ceil(c.Seconds / options.Dt - 1e-4));
        RunFrames(frames);
        return 0;
    }
    case K::Press:
        pointer = {c.X, c.Y};
        pressed = true;
        engine::Input::QueueTouchDown(0, ToReference(pointer));
        RunFrames(1);
        return 0;
    case K::Move:
        if (!pressed) return Fail(c.Line, "move with no finger down (press first)", 2);
        pointer += engine::Vec2(c.X, c.Y);
        engine::Input::QueueTouchMove(0, ToReference(pointer));
        RunFrames(1);
        return 0;
    case K::Release:
        if (!pressed) return Fail(c.Line, "release with no finger down", 2);
        pressed = false;
        engine::Input::QueueTouchUp(0, ToReference(pointer));
        RunFrames(1);
        return 0;
    case K::Tap: {
        engine::Scene* scene = engine::SceneManager::Active();
        engine::SceneObject* widget = scene ? engine::UiInput::FindActiveWidget(*scene, c.Name) : nullptr;
        if (!widget) return Fail(c.Line, "no active widget named \"" + c.Name + "\"", 2);
        const engine::Vec2 centre = widget->GetComponent<engine::RectTransform>()->WorldRect().Center();
        engine::Input::QueueTouchDown(0, centre);
        engine::Input::QueueTouchUp(0, centre);
        RunFrames(1);
        return 0;
    }
    case K::Type: {
        engine::InputField* field = engine::InputField::Focused();
        if (!field) return Fail(c.Line, "type: no input field has the focus (tap it first)", 2);
        field->SetText(c.Value);
        return 0;
    }
    case K::Until: {
        const double start = engine::Time::GameTime();
        while (GameStateName(DataState::GameState) != c.Name) {
            if (engine::Time::GameTime() - start >= c.Seconds)
                return Fail(c.Line,
                            "until " + c.Name + " timed out after " + std::to_string(c.Seconds) + " s (phase is " +
                                GameStateName(DataState::GameState) + ")",
                            3);
            RunFrames(1);
        }
        return 0;
    }
    case K::Set: {
        auto& store = engine::Settings::Store();
        // The value was checked when the script was parsed.
        if (c.ValueType == "int") {
            int32_t value = 0;
            ParseNumber(c.Value, value);
            store.SetInt(c.Name, value);
        } else if (c.ValueType == "float") {
            float value = 0;
            ParseNumber(c.Value, value);
            store.SetFloat(c.Name, value);
        } else
            store.SetString(c.Name, c.Value);
        return 0;
    }
    case K::Dump:
        std::cout << DumpState() << std::endl;
        return 0;
    case K::Screenshot:
        // Drawn offscreen at the headless screen's size, as the window would show it.
        if (engine::Scene* scene = engine::SceneManager::Active()) engine::UiLayout::Apply(*scene);
        if (!engine::backend::SaveOffscreenScreenshot(c.Name, options.ScreenWidth, options.ScreenHeight))
            return Fail(c.Line, "screenshot: could not draw or write \"" + c.Name + "\"", 2);
        return 0;
    case K::Repeat:
        for (long long i = 0; i < c.Count; ++i)
            if (int code = Run(c.Body); code != 0) return code;
        return 0;
    }
    return 0;
}

} // namespace sinkshot
