#include "game/battle/BattleDump.h"

namespace BattleDump {

nlohmann::json Towers() { return nlohmann::json::object(); }
nlohmann::json Cannons() { return nlohmann::json::object(); }

} // namespace BattleDump
