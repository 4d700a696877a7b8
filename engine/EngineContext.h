// EngineContext: every piece of engine-wide state, in one object. The engine's static
// classes (Time, Input, Screen, Physics, SceneManager, ...) are facades that read and
// write their part of it, so the game keeps calling Time::DeltaTime() and the like.
//
// Construction and destruction
// - One context per process, made on first use. Its parts are built in the order they
//   are declared below and destroyed in the reverse order, so the owners of objects (the
//   loaded scene, the templates, the tweens) go first, while the log and the registries
//   that their objects sign out of (handles, physics worlds, cameras) still stand.
//   Nothing is leaked to outlive the statics.
// - Nothing in a part's constructor may use a facade (the context is not built yet).
//
// Reset
// - Puts the engine back as it was at start-up: the loaded scene and the templates go
//   (their objects sign out of the registries), then every value part starts afresh.
//   Scene builders, template builders, frame steps, the settings store, the audio device,
//   the analytics file and the notification storage are forgotten too.
// - The registries are kept: they mirror objects that live elsewhere (a test's own
//   template, an object held outside any scene) and empty themselves as those go. Kept
//   handle slots also mean a handle taken before a Reset never resolves to a later object.
// - Not to be called from inside a frame (a component's Update, a routine, a callback).
#pragma once

#include "engine/FrameSteps.h"
#include "engine/assets/ResourcesState.h"
#include "engine/audio/AudioState.h"
#include "engine/core/LogState.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/RandomState.h"
#include "engine/core/SceneManagerState.h"
#include "engine/core/ScreenState.h"
#include "engine/core/TimeState.h"
#include "engine/input/InputState.h"
#include "engine/physics/internal/PhysicsState.h"
#include "engine/physics/internal/PhysicsWorldRegistry.h"
#include "engine/platform/AnalyticsState.h"
#include "engine/platform/LocalNotificationsState.h"
#include "engine/platform/SettingsState.h"
#include "engine/render/CameraRegistry.h"
#include "engine/render/TrailRegistry.h"
#include "engine/tween/TweensState.h"
#include "engine/ui/UiInputState.h"
#include "engine/ui/UiLayoutState.h"

namespace engine {

class EngineContext {
public:
    // The context of the process.
    static EngineContext& Get() {
        static EngineContext context;
        return context;
    }

    EngineContext() = default;
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    void Reset();

    // 1. The log and the registries of live things: built first, gone last.
    LogState Log;
    ObjectRegistry Objects;
    PhysicsWorldRegistry PhysicsWorlds;
    CameraRegistry Cameras;
    TrailRegistry Trails;
    UiInputState UiInput;

    // 2. Values: the frame, the platform and the services the game reports to.
    TimeState Time;
    ScreenState Screen;
    RandomState Random;
    InputState Input;
    PhysicsState Physics;
    SettingsState Settings;
    AudioState Audio;
    AnalyticsState Analytics;
    LocalNotificationsState Notifications;
    UiLayoutState UiLayout;
    FrameSteps Steps;

    // 3. Owners of objects: gone first, while everything above stands.
    TweensState Tweens;
    ResourcesState Resources;
    SceneManagerState Scenes;

private:
    // The scene, then the templates, then the tweens (whose actions may hold anything).
    void DropObjects();
};

} // namespace engine
