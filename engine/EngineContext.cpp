#include "engine/EngineContext.h"

namespace engine {

EngineContext::~EngineContext() {
    // The members would go in this order anyway; done by hand so that the order is
    // written down where it matters.
    DropObjects();
}

void EngineContext::DropObjects() {
    Scenes.PendingLoad.clear();
    Scenes.HasPending = false;
    Scenes.Active.reset();
    Resources.Templates.clear();
    Tweens.Running.clear();
}

void EngineContext::Reset() {
    DropObjects();
    Scenes = SceneManagerState{};
    Resources = ResourcesState{};

    Time = TimeState{};
    Screen = ScreenState{};
    Random = RandomState{};
    Input = InputState{};
    UiInput.PressedWidget = ObjectHandle();
    Physics = PhysicsState{};
    Settings.Fallback = MemorySettingsStore{};
    Settings.Current = nullptr;
    Audio = AudioState{};
    Analytics = AnalyticsState{};
    Notifications = LocalNotificationsState{};
    UiLayout = UiLayoutState{};
    Steps = FrameSteps{};
    Log = LogState{};
}

} // namespace engine
