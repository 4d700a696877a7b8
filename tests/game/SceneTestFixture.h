// SceneTestFixture: a game test that runs live scenes. Every engine-wide state a scene
// leaves behind (templates, logs, input, time, physics, tweens, screen size, frame
// steps) starts fresh, and the scene is unloaded afterwards.
#pragma once

#include "GameTestFixture.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiInput.h"

class SceneTestFixture : public GameTestFixture {
protected:
    static constexpr float Dt = 1.0f / 60.0f;

    void SetUp() override {
        GameTestFixture::SetUp();
        engine::Resources::SetRoot(SINKSHOT_SOURCE_DIR "/assets");
        engine::Resources::ClearTemplates();
        engine::AudioLog::Reset();
        engine::Log::Clear();
        engine::Log::SetEcho(false);
        engine::Analytics::Reset();
        engine::LocalNotifications::Reset();
        engine::Input::Reset();
        engine::UiInput::Reset();
        engine::Time::Reset();
        engine::Physics::Reset();
        engine::Tweens::Reset();
        engine::Screen::SetSize(1080.0f, 1920.0f);
    }

    void TearDown() override {
        engine::SceneManager::UnloadAll();
        engine::Engine::ClearSteps();
        engine::Resources::ClearTemplates();
        engine::Tweens::Reset();
        engine::Input::Reset();
        engine::UiInput::Reset();
        GameTestFixture::TearDown();
    }
};
