// BattleDump: reads the towers and cannons of the live scene into the state dump.
#include "game/battle/BattleDump.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/battle/CannonController.h"
#include "game/battle/TowerController.h"
#include "game/state/DataState.h"

#include <algorithm>

namespace BattleDump {

namespace {
// Collects the live components of one type from the active scene, in the order the scene lists
// them. Components on an object already marked for removal are left out, so the dump doesn't show
// what is about to disappear. With no active scene the list is empty, and Towers and Cannons then
// return an empty object.
template <typename T>
std::vector<T*> Find() {
    std::vector<T*> found;
    engine::Scene* scene = engine::SceneManager::Active();
    if (!scene) return found;
    for (engine::Component* c : scene->Components())
        if (auto* t = engine::ComponentCast<T>(c); t && !c->Object().IsRemoved()) found.push_back(t);
    return found;
}

// Floors down for the tower's current weight, by the tower's own rule, never below 0.
int DestroyedFloors(const TowerController& tower) {
    const auto& owner = tower.IsBot ? DataState::BotPlayer : DataState::Player;
    if (!owner || owner->ResistanceTower <= 0.0f) return 0;
    // The divisor is the weight that brings down one floor. With ResistanceTower 100 and 5 floors
    // it is 20, so a weight of 50 gives 2.5, cut to 2 floors down.
    const float ratio = tower.WeightBalls / (owner->ResistanceTower / static_cast<float>(tower.FloorsCount));
    // Tested before the cast, so a very large ratio never reaches the conversion to int, which is
    // undefined for values out of range.
    if (ratio >= static_cast<float>(tower.FloorsCount)) return tower.FloorsCount;
    // A gate can take weight off a tower, which may leave it negative; the floor count then stays
    // at 0.
    return std::max(0, static_cast<int>(ratio));
}
} // namespace

nlohmann::json Towers() {
    nlohmann::json result = nlohmann::json::object();
    for (TowerController* tower : Find<TowerController>()) {
        nlohmann::json entry;
        entry["WeightBalls"] = tower->WeightBalls;
        entry["DestroyedFloors"] = DestroyedFloors(*tower);
        entry["TopHeight"] = tower->TowerTop ? tower->TowerTop->transform.WorldPosition().y
                                             : tower->Object().Find("Tower_Top_Custom")->transform.WorldPosition().y;
        // The key is the side, so a second tower of the same side would replace the first one's
        // entry.
        result[tower->IsBot ? "bot" : "player"] = entry;
    }
    return result;
}

nlohmann::json Cannons() {
    nlohmann::json result = nlohmann::json::object();
    for (CannonController* cannon : Find<CannonController>()) {
        nlohmann::json entry;
        entry["IsReload"] = cannon->IsReload;
        // The gauge's fill is the only record of the fever, so a cannon whose image is not yet
        // found reports 0.
        entry["Fever"] = cannon->FillImage ? cannon->FillImage->FillAmount() : 0.0f;
        entry["CountShot"] = cannon->ShotCounter();
        entry["Power"] = cannon->Power;
        entry["Yaw"] = cannon->GetTransform().LocalEulerAngles().y;
        entry["Barrel"] = cannon->Cannon ? cannon->Cannon->transform.LocalEulerAngles().z : 0.0f;
        result[cannon->IsBot ? "bot" : "player"] = entry;
    }
    return result;
}

} // namespace BattleDump
