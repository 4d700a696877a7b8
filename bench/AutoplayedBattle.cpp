// AutoplayedBattle: the whole game's frame in a battle that plays itself.
#include "bench/AutoplayedBattle.h"

#include "app/common/GameSetup.h"
#include "app/common/Options.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiInput.h"
#include "game/state/DataState.h"

namespace bench {

namespace {
constexpr float Dt = 1.0f / 60.0f;

// What a fresh headless process would start from.
void ResetEngineState() {
    engine::SceneManager::UnloadAll();
    engine::Engine::ClearSteps();
    engine::Resources::ClearTemplates();
    engine::AudioLog::Reset();
    engine::Log::Clear();
    engine::Analytics::Reset();
    engine::LocalNotifications::Reset();
    engine::Input::Reset();
    engine::UiInput::Reset();
    engine::Time::Reset();
    engine::Physics::Reset();
    engine::Tweens::Reset();
    DataState::Reset();
}
} // namespace

AutoplayedBattle::AutoplayedBattle() {
    engine::Log::SetEcho(false);
    StartAgain();
}

AutoplayedBattle::~AutoplayedBattle() {
    ResetEngineState();
    engine::Settings::Use(nullptr);
    engine::Log::SetEcho(true);
}

void AutoplayedBattle::StartAgain() {
    ResetEngineState();
    store = std::make_unique<engine::MemorySettingsStore>();
    sinkshot::Options options;
    options.Headless = true;
    options.Battle = true;
    options.Autoplay = true;
    sinkshot::SetUpGame(options, sinkshot::Target::Headless, *store, "");
    autoPlayer = std::make_unique<sinkshot::AutoPlayer>();
    battleFrames = 0;
}

void AutoplayedBattle::Frame() {
    autoPlayer->BeforeFrame();
    engine::Engine::Frame(Dt);
    ++battleFrames;
}

bool AutoplayedBattle::NeedsUpkeep() const { return DataState::IsWinMenu() || DataState::IsLoseMenu(); }

} // namespace bench
