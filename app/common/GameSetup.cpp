#include "app/common/GameSetup.h"

#include "engine/StandardSteps.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/FileSettingsStore.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/ui/UiLayout.h"
#include "game/scene/MainScene.h"
#include "game/state/DataState.h"

#include <cstdlib>
#include <sys/stat.h>

namespace sinkshot {

#if !defined(__EMSCRIPTEN__) || defined(SINKSHOT_WASM_RUNNER)
namespace {
bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
} // namespace
#endif

std::string FindAssetsFolder() {
    if (const char* env = std::getenv("SINKSHOT_ASSETS"); env && *env) return env;
#if defined(__EMSCRIPTEN__) && !defined(SINKSHOT_WASM_RUNNER)
    // The browser's assets are packed at /assets; the wasm runner reads the real files.
    return "/assets";
#else
    const std::string source = std::string(SINKSHOT_SOURCE_DIR) + "/assets";
    if (IsDirectory(source)) return source;
    return "assets";
#endif
}

std::string FindDataFolder(const Options& options, Target target) {
    if (target == Target::Web || (target == Target::Headless && options.DataDir.empty())) return "";
    return engine::ResolveDataFolder(options.DataDir);
}

std::unique_ptr<engine::SettingsStore> MakeSettingsStore(const std::string& dataFolder) {
    // No data folder: the game still runs, keeping its values for this run only.
    if (dataFolder.empty()) return std::make_unique<engine::MemorySettingsStore>();
    return std::make_unique<engine::FileSettingsStore>(dataFolder);
}

uint64_t ChooseSeed(const Options& options, Target target) {
    if (options.Seed) return *options.Seed;
    return target == Target::Headless ? 1 : engine::Random::EntropySeed();
}

void SetUpGame(const Options& options, Target target, engine::SettingsStore& store, const std::string& dataFolder) {
    engine::Settings::Use(&store);
    engine::Resources::SetRoot(FindAssetsFolder());

    if (!dataFolder.empty()) {
        engine::Analytics::UseFile(dataFolder + "/analytics.jsonl");
        // Only a played game keeps the reminders on disk: a headless run's calendar
        // is fixed (below), and its schedule would read as long past to a player.
        if (target == Target::Desktop) engine::LocalNotifications::UseFile(dataFolder + "/notifications.json");
    }
    engine::Analytics::UseClock([] { return engine::Time::GameTime(); });
    if (target == Target::Headless) {
        // A fixed calendar (2026-01-01 00:00 UTC plus game time, or a replay's start) keeps
        // headless dumps, reminder times included, the same from run to run.
        engine::LocalNotifications::UseClock([start = options.CalendarStart] {
            return start + static_cast<int64_t>(engine::Time::GameTime());
        });
    }

    // Headless runs repeat exactly; a played game draws its seed and says which.
    const uint64_t seed = ChooseSeed(options, target);
    engine::Random::Seed(seed);
    if (target != Target::Headless || options.Seed) engine::Log::Debug("seed " + std::to_string(seed));

    // The browser reads the system's own setting and its pointer at start; the desktop
    // points with a mouse; headless texts stay as they are for any device.
    if (target != Target::Web) engine::DevicePreferences::SetReducedMotion(options.ReducedMotion);
    if (target == Target::Desktop) engine::DevicePreferences::SetPointer(engine::PointerKind::Mouse);

    if (target == Target::Headless)
        engine::Screen::SetAspect(static_cast<float>(options.ScreenHeight) / static_cast<float>(options.ScreenWidth));

    engine::StandardSteps::Use();

    DataState::Initialise();
    MainScene::Register();
    engine::SceneManager::LoadNow(MainScene::Name);
    if (engine::Scene* scene = engine::SceneManager::Active()) engine::UiLayout::Apply(*scene);
    if (options.Battle) {
        // A replay's first frame holds the tap the recorded run was given.
        DataState::GameState = GameState::TUTORIAL;
        if (options.ReplayPath.empty()) StartBattleDirectly();
    }
}

void StartBattleDirectly() {
    // The menus are skipped: the game waits on the tutorial screen, and the first frame
    // brings the tap that starts the countdown, through the same path a player takes.
    DataState::GameState = GameState::TUTORIAL;
    const engine::Vec2 centre{engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f};
    engine::Input::QueueTouchDown(0, centre);
    engine::Input::QueueTouchUp(0, centre);
}

} // namespace sinkshot
