// GameSetup: what every target does before its first frame: the resource root, the
// settings store, analytics and notifications, the seed, the engine's hooks, the game
// state and the main scene.
#pragma once

#include "app/common/Options.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class SettingsStore;
}

namespace sinkshot {

enum class Target { Headless, Desktop, Web };

// The data folder of a run, found (and created) once: "" for the browser, for a headless
// run without --data-dir, and when none can be made (said once, on stderr).
std::string FindDataFolder(const Options& options, Target target);
// Sets everything up and loads the main scene. `store` becomes the game's settings
// store (owned by the caller, kept alive for the run); `dataFolder` (from
// FindDataFolder) receives the analytics and, for the desktop, the reminders.
void SetUpGame(const Options& options, Target target, engine::SettingsStore& store, const std::string& dataFolder);
// The settings store: a file in the data folder, or memory when there is none.
std::unique_ptr<engine::SettingsStore> MakeSettingsStore(const std::string& dataFolder);
// Where assets/ is: $SINKSHOT_ASSETS, the source tree's assets/, or ./assets.
std::string FindAssetsFolder();
// The seed of a run: --seed if given, 1 headless (runs repeat exactly), else entropy.
uint64_t ChooseSeed(const Options& options, Target target);
// Puts the game straight into a battle: the tutorial's tap, so the countdown runs.
void StartBattleDirectly();

} // namespace sinkshot
