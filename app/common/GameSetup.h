// GameSetup: what every target does before its first frame: the resource root, the
// settings store, analytics and notifications, the seed, the engine's hooks, the game
// state and the main scene.
#pragma once

#include "app/common/Options.h"

#include <cstdint>
#include <memory>

namespace engine {
class SettingsStore;
}

namespace sinkshot {

enum class Target { Headless, Desktop, Web };

// Sets everything up and loads the main scene. `store` becomes the game's settings
// store (owned by the caller, kept alive for the run).
void SetUpGame(const Options& options, Target target, engine::SettingsStore& store);
// The settings store for a target: a file in the data folder, or memory for a headless
// run without --data-dir.
std::unique_ptr<engine::SettingsStore> MakeSettingsStore(const Options& options, Target target);
// Where assets/ is: $SINKSHOT_ASSETS, the source tree's assets/, or ./assets.
std::string FindAssetsFolder();
// The seed of a run: --seed if given, 1 headless (runs repeat exactly), else entropy.
uint64_t ChooseSeed(const Options& options, Target target);
// Puts the game straight into a battle: the tutorial's tap, so the countdown runs.
void StartBattleDirectly();

} // namespace sinkshot
