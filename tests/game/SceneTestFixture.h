// SceneTestFixture: a game test that runs live scenes. The engine starts from the state
// of a fresh start (one EngineContext Reset), with the resources of the source tree and
// a quiet log, and is reset again afterwards, which also unloads the scene.
#pragma once

#include "GameTestFixture.h"
#include "tests/support/Frames.h"

#include "engine/StandardSteps.h"
#include "engine/EngineContext.h"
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
#include "game/scene/MainScene.h"

class SceneTestFixture : public GameTestFixture {
protected:
    static constexpr float Dt = FrameDt;

    void SetUp() override {
        engine::EngineContext::Get().Reset();
        GameTestFixture::SetUp();
        engine::Resources::SetRoot(SINKSHOT_SOURCE_DIR "/assets");
        engine::Log::SetEcho(false);
    }

    void TearDown() override {
        engine::EngineContext::Get().Reset();
        GameTestFixture::TearDown();
    }

    // What the app sets up before its first load: the standard frame steps, the game's
    // state and the main scene's builder.
    static void UseMainScene() {
        engine::StandardSteps::Use();
        DataState::Initialise();
        MainScene::Register();
    }
};
