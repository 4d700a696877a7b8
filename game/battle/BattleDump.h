// BattleDump: the battle's part of the state dump (towers and cannons of both sides).
#pragma once

#include <nlohmann/json.hpp>

namespace BattleDump {

// {"player": {...}, "bot": {...}}, or an empty object when the scene has no battle field.
nlohmann::json Towers();
nlohmann::json Cannons();

} // namespace BattleDump
