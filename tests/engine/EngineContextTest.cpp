// The engine context: one Reset puts every part back as at start-up while the registries
// keep mirroring objects that live elsewhere, and a process that ends with a scene still
// loaded tears it down cleanly (the sanitizer build turns a use after free into a crash).
#include "engine/EngineContext.h"

#include "engine/Engine.h"
#include "engine/StandardSteps.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using engine::EngineContext;
using engine::Vec3;

// A scene with a collider, a camera, a focused input field and a running tween, plus a
// template with a collider of its own, and a changed value in every other part.
void FillEveryPart() {
    engine::Resources::RegisterTemplate("Prefabs/Box", [] {
        auto box = std::make_unique<engine::SceneObject>("Box");
        box->AddComponent<engine::BoxCollider>();
        return box;
    });
    engine::SceneManager::Register("Full", [](engine::Scene& scene) {
        scene.CreateObject("Wall").AddComponent<engine::BoxCollider>();
        scene.CreateObject("Eye").AddComponent<engine::Camera>();
        scene.CreateObject("Name").AddComponent<engine::InputField>();
    });
    ASSERT_TRUE(engine::SceneManager::LoadNow("Full"));
    engine::Scene& scene = *engine::SceneManager::Active();
    ASSERT_NE(engine::Resources::LoadTemplate("Prefabs/Box"), nullptr);
    scene.FindRoot("Name")->GetComponent<engine::InputField>()->SetFocused(true);
    engine::Tweens::Sequence(*scene.FindRoot("Wall")).MoveTo(Vec3(1.0f), 1.0f, engine::Ease::Linear);

    engine::StandardSteps::Use();
    engine::Log::SetEcho(false);
    engine::Log::Debug("a line");
    engine::Random::Seed(99);
    engine::Screen::SetSize(1080.0f, 2340.0f);
    engine::DevicePreferences::SetReducedMotion(true);
    engine::DevicePreferences::SetPointer(engine::PointerKind::Touch);
    engine::Physics::SetGravity(Vec3(0.0f));
    engine::Settings::Store().SetInt("Kept", 1);
    engine::AudioLog::Record("Sounds/shoot");
    engine::AudioLog::RecordVibration();
    engine::Analytics::GameStarted();
    engine::LocalNotifications::UseClock([] { return int64_t{1}; });
    engine::LocalNotifications::Schedule("Title", "Text", 100, "channel");
    engine::Input::QueueTouchDown(0, {10.0f, 10.0f});
    engine::Engine::Frame(0.5f);
}

TEST(EngineContextTest, ResetPutsEveryPartBackAsAtStartUp) {
    EngineContext::Get().Reset();
    const uint32_t firstDraw = engine::Random::NextUInt();
    EngineContext::Get().Reset();

    FillEveryPart();
    const engine::Scene* full = engine::SceneManager::Active();
    const engine::ObjectHandle wall(full->FindRoot("Wall"));
    ASSERT_TRUE(wall.IsAlive());
    ASSERT_NE(engine::PhysicsWorld::Find(engine::SceneManager::Active()), nullptr);
    ASSERT_NE(engine::Camera::Main(), nullptr);
    ASSERT_NE(engine::InputField::Focused(), nullptr);

    EngineContext::Get().Reset();

    // The objects went, and signed out of every registry on the way.
    EXPECT_EQ(engine::SceneManager::Active(), nullptr);
    EXPECT_FALSE(wall.IsAlive());
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    EXPECT_EQ(engine::InputField::Focused(), nullptr);
    EXPECT_EQ(engine::Tweens::Count(), 0u);
    // Builders are forgotten with them.
    EXPECT_FALSE(engine::SceneManager::LoadNow("Full"));
    EXPECT_EQ(engine::Resources::LoadTemplate("Prefabs/Box"), nullptr);
    // Every value starts afresh.
    EXPECT_EQ(engine::Time::FrameCount(), 0);
    EXPECT_EQ(engine::Time::GameTime(), 0.0);
    EXPECT_EQ(engine::Time::DeltaTime(), 0.0f);
    EXPECT_TRUE(engine::Log::Lines().empty());
    EXPECT_EQ(engine::Random::CurrentSeed(), 1u);
    EXPECT_EQ(engine::Random::NextUInt(), firstDraw);
    EXPECT_EQ(engine::Screen::Height(), engine::Screen::ReferenceHeight);
    EXPECT_FALSE(engine::DevicePreferences::ReducedMotion());
    EXPECT_EQ(engine::DevicePreferences::Pointer(), engine::PointerKind::Unknown);
    EXPECT_EQ(engine::Physics::Gravity(), Vec3(0.0f, -9.81f, 0.0f));
    EXPECT_TRUE(engine::Settings::Store().Values().empty());
    EXPECT_TRUE(engine::AudioLog::Plays().empty());
    EXPECT_EQ(engine::AudioLog::Vibrations(), 0);
    EXPECT_TRUE(engine::Analytics::Reports().empty());
    EXPECT_TRUE(engine::LocalNotifications::Pending().empty());
    EXPECT_EQ(engine::Input::TouchCount(), 0);
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    EXPECT_EQ(engine::Resources::Root(), "assets");
}

// An object outside the context (a test's own template) stays registered through a
// Reset, and a handle to it still resolves: the registries are not wiped under it.
TEST(EngineContextTest, ResetKeepsObjectsThatLiveElsewhere) {
    EngineContext::Get().Reset();
    engine::SceneObject own("Own");
    const engine::ObjectHandle handle(&own);
    EngineContext::Get().Reset();
    EXPECT_EQ(handle.Get(), &own);
}

// A second context made current has parts of its own: what runs on it leaves the first
// as it was, and making the first current again finds it so; a context destroyed while
// current hands the engine back to the process's own.
TEST(EngineContextTest, ASecondContextMadeCurrentKeepsItsOwnParts) {
    EngineContext::Get().Reset();
    engine::Random::Seed(7);
    engine::Engine::Frame(0.05f);
    engine::SceneObject own("Own");
    const engine::ObjectHandle ownHandle(&own);
    {
        EngineContext second;
        EngineContext::SetCurrent(second);
        EXPECT_EQ(&EngineContext::Get(), &second);
        EXPECT_EQ(engine::Time::FrameCount(), 0);
        EXPECT_EQ(engine::Random::CurrentSeed(), 1u);
        FillEveryPart();
        EXPECT_EQ(engine::Time::FrameCount(), 1);

        EngineContext::SetCurrent(EngineContext::Process());
        EXPECT_EQ(engine::Time::FrameCount(), 1);
        EXPECT_EQ(engine::Time::DeltaTime(), 0.05f);
        EXPECT_EQ(engine::Random::CurrentSeed(), 7u);
        EXPECT_EQ(engine::SceneManager::Active(), nullptr);
        EXPECT_EQ(engine::Camera::Main(), nullptr);
        EXPECT_TRUE(engine::Log::Lines().empty());
        EXPECT_EQ(ownHandle.Get(), &own);
        EngineContext::SetCurrent(second);
        EXPECT_NE(engine::SceneManager::Active(), nullptr);
    } // the second goes with its scene, while it is current
    EXPECT_EQ(&EngineContext::Get(), &EngineContext::Process());
    EXPECT_EQ(engine::Random::CurrentSeed(), 7u);
    EXPECT_EQ(ownHandle.Get(), &own);
    EngineContext::Get().Reset();
}

// Without the context's order the loaded scene would sign out of registries already
// destroyed at exit; the sanitizer build reports that as a crash, not a clean exit.
TEST(EngineContextDeathTest, AProcessEndingWithASceneLoadedExitsCleanly) {
    EXPECT_EXIT(
        {
            FillEveryPart();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
