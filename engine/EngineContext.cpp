#include "engine/EngineContext.h"

#include "engine/FrameSteps.h"
#include "engine/assets/ResourcesState.h"
#include "engine/audio/AudioState.h"
#include "engine/core/BoundState.h"
#include "engine/core/LogState.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/RandomState.h"
#include "engine/core/SceneManagerState.h"
#include "engine/core/ScreenState.h"
#include "engine/core/TimeState.h"
#include "engine/input/InputState.h"
#include "engine/physics/internal/PhysicsState.h"
#include "engine/platform/AnalyticsState.h"
#include "engine/platform/DevicePreferencesState.h"
#include "engine/platform/LocalNotificationsState.h"
#include "engine/platform/SettingsState.h"
#include "engine/tween/TweensState.h"
#include "engine/ui/UiInputState.h"
#include "engine/ui/UiLayoutState.h"

namespace engine {

// Built in the order declared and destroyed in the reverse order.
struct EngineContext::Parts {
    // 1. The log and the registries of live things: built first, gone last.
    LogState Log;
    ObjectRegistry Objects;
    UiInputState UiInput;

    // 2. Values: the frame, the platform and the services the game reports to.
    TimeState Time;
    ScreenState Screen;
    DevicePreferencesState Device;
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
};

namespace {
EngineContext* current = nullptr;
} // namespace

void BindProcessContext() { EngineContext::SetCurrent(EngineContext::Process()); }

EngineContext& EngineContext::Get() {
    if (!current) [[unlikely]]
        BindProcessContext();
    return *current;
}

EngineContext& EngineContext::Process() {
    // Made on first use, so it is destroyed after every static made before that use, and
    // before those made after it.
    static EngineContext context;
    return context;
}

void EngineContext::SetCurrent(EngineContext& context) {
    current = &context;
    Parts& p = *context.parts;
    BoundState<LogState>::Bind(&p.Log);
    BoundState<ObjectRegistry>::Bind(&p.Objects);
    BoundState<UiInputState>::Bind(&p.UiInput);
    BoundState<TimeState>::Bind(&p.Time);
    BoundState<ScreenState>::Bind(&p.Screen);
    BoundState<DevicePreferencesState>::Bind(&p.Device);
    BoundState<RandomState>::Bind(&p.Random);
    BoundState<InputState>::Bind(&p.Input);
    BoundState<PhysicsState>::Bind(&p.Physics);
    BoundState<SettingsState>::Bind(&p.Settings);
    BoundState<AudioState>::Bind(&p.Audio);
    BoundState<AnalyticsState>::Bind(&p.Analytics);
    BoundState<LocalNotificationsState>::Bind(&p.Notifications);
    BoundState<UiLayoutState>::Bind(&p.UiLayout);
    BoundState<FrameSteps>::Bind(&p.Steps);
    BoundState<TweensState>::Bind(&p.Tweens);
    BoundState<ResourcesState>::Bind(&p.Resources);
    BoundState<SceneManagerState>::Bind(&p.Scenes);
}

EngineContext::EngineContext() : parts(std::make_unique<Parts>()) {}

EngineContext::~EngineContext() {
    DropObjects();
    // The parts go after this in the reverse order of their declaration.
    if (current == this && this != &Process()) SetCurrent(Process());
}

void EngineContext::DropObjects() {
    // The objects sign out of this context's registries as they go, whichever is current.
    EngineContext* previous = current;
    SetCurrent(*this);
    Parts& p = *parts;
    p.Scenes.PendingLoad.clear();
    p.Scenes.HasPending = false;
    p.Scenes.Active.reset();
    p.Resources.Templates.clear();
    p.Tweens.Running.clear();
    if (previous) SetCurrent(*previous);
}

void EngineContext::Reset() {
    DropObjects();
    Parts& p = *parts;
    p.Scenes = SceneManagerState{};
    p.Resources = ResourcesState{};

    p.Time = TimeState{};
    p.Screen = ScreenState{};
    p.Device = DevicePreferencesState{};
    p.Random = RandomState{};
    p.Input = InputState{};
    p.UiInput.PressedWidget = ObjectHandle();
    p.Physics = PhysicsState{};
    p.Settings.Fallback = MemorySettingsStore{};
    p.Settings.Current = nullptr;
    p.Audio = AudioState{};
    p.Analytics = AnalyticsState{};
    p.Notifications = LocalNotificationsState{};
    p.UiLayout = UiLayoutState{};
    p.Steps = FrameSteps{};
    p.Log = LogState{};
}

} // namespace engine
