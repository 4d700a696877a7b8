// BattleHud: names, floors left and the low-tower warning.
#include "game/battle/BattleHud.h"

#include "engine/core/Time.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/TowerController.h"
#include "game/menus/FindingOpponentManager.h"
#include "game/state/StoredValues.h"
#include "engine/math/PortableMath.h"

#include <algorithm>
#include <cmath>
#include <string>

// Divides the middle's height by the height of one floor and rounds, so small float errors don't
// lose a floor: 1.25 with a step of 0.25 gives 5. A step of zero or less can't be divided by and
// reports the full count.
int BattleHud::FloorsLeft(const TowerController& tower) {
    if (tower.HeightStep <= 0.0f) return tower.FloorsCount;
    const int floors = static_cast<int>(std::lround(tower.TowerMiddleScale.y / tower.HeightStep));
    return std::clamp(floors, 0, tower.FloorsCount);
}

void BattleHud::Start() {
    if (!Player.Name) return;
    // Read once, so a nickname stored later doesn't reach this label.
    const std::string nickname = StoredValues::Pseudo();
    Player.Name->text = nickname.empty() ? std::string("YOU") : nickname;
}

void BattleHud::ShowFloors(Side& side, int floors, engine::Color32 standing) {
    // Pips are lit from index 0: with 2 floors left, pips 0 and 1 take the standing colour and the
    // others LostPip.
    for (size_t i = 0; i < side.Pips.size(); ++i)
        if (side.Pips[i]) side.Pips[i]->Color = static_cast<int>(i) < floors ? standing : LostPip;
    if (side.Floors) {
        side.Floors->text = std::to_string(floors);
        side.Floors->Color = standing;
    }
}

void BattleHud::Update() {
    // Before any draw the search's labels hold placeholders, not an opponent.
    const bool drawn = Search && Search->HasDrawn() && Search->BotPlayerPseudo && Search->BotPlayerCountry;
    // Copied every frame, so the label switches from OPPONENT as soon as the search has drawn.
    if (Bot.Name) Bot.Name->text = drawn ? Search->BotPlayerPseudo->text : std::string("OPPONENT");
    if (BotFlag) {
        BotFlag->SpritePath = drawn ? Search->BotPlayerCountry->SpritePath : std::string();
        BotFlag->Enabled = !BotFlag->SpritePath.empty();
    }
    const int playerFloors = Player.Tower ? FloorsLeft(*Player.Tower) : 0;
    // A missing tower shows 0 floors but doesn't count as low, so the warning stays off.
    const bool low = Player.Tower && playerFloors <= LowFloors;
    ShowFloors(Player, playerFloors, low ? Warning : Player.Color);
    ShowFloors(Bot, Bot.Tower ? FloorsLeft(*Bot.Tower) : 0, Bot.Color);

    if (LowGlow) {
        LowGlow->Enabled = low;
        // A slow pulse draws the eye; with reduced motion the glow holds still.
        const float pulse = engine::DevicePreferences::ReducedMotion()
                                ? 0.7f
                                : 0.45f + 0.35f * engine::Sin(static_cast<float>(engine::Time::GameTime()) * 6.0f);
        // The sine keeps the pulse between 0.1 and 0.8, so alpha runs from about 25 to 204 and
        // fits a byte; one cycle takes about 1.05 s of game time.
        LowGlow->Color = {Warning.r, Warning.g, Warning.b, static_cast<uint8_t>(255.0f * pulse)};
    }
}
