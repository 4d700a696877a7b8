// AutoplayedBattle: the whole game's frame in a battle that plays itself.
#include "bench/AutoplayedBattle.h"

#include "app/common/GameSetup.h"
#include "app/common/Options.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/core/Log.h"
#include "game/state/DataState.h"

namespace bench {

namespace {
constexpr float Dt = 1.0f / 60.0f;

// What a fresh headless process would start from.
void ResetEngineState() {
    engine::EngineContext::Get().Reset();
    // Comes after Reset, which starts the log's state afresh and would undo it.
    engine::Log::SetEcho(false);
    DataState::Reset();
}
} // namespace

AutoplayedBattle::AutoplayedBattle() { StartAgain(); }

AutoplayedBattle::~AutoplayedBattle() {
    // Runs while store and autoPlayer still exist, since members are destroyed only after this
    // body; the scene's objects therefore go first.
    engine::EngineContext::Get().Reset();
    DataState::Reset();
}

void AutoplayedBattle::StartAgain() {
    ResetEngineState();
    // Replacing the store frees the last battle's one, so the reset has to come first: it drops
    // the scene and clears the settings' pointer to a store.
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
