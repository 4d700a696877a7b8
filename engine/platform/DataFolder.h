// DataFolder: where the desktop and headless builds keep their files (settings,
// notification schedule, analytics log).
//
// The folder is `overrideDir` when given (the --data-dir option), else
// $XDG_DATA_HOME/sinkshot when that variable holds an absolute path, else
// ~/.local/share/sinkshot. It is created with its parents (like mkdir -p; new folders
// get mode 0700, the user's own data). Returns "" with a warning on stderr when no
// folder can be found or made; the caller then keeps its data in memory only.
#pragma once

#include <string>

namespace engine {

std::string ResolveDataFolder(const std::string& overrideDir);

} // namespace engine
