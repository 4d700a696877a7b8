// TowerController: weight, floors, placement and the end of the battle.
#include "game/battle/TowerController.h"

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Analytics.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Text.h"
#include "game/battle/BallController.h"
#include "game/battle/PerfectHelper.h"
#include "game/menus/LoseMenuManager.h"
#include "game/menus/WinMenuManager.h"
#include "game/services/sound/SoundsHelper.h"
#include "game/state/DataState.h"
#include "game/state/StoredValues.h"

#include <algorithm>

namespace {
using Sound = SoundsHelper::Sound;

// A missing material keeps the label's colour.
void TakeMaterialColor(engine::WorldText& label, const char* path) {
    if (auto material = engine::Resources::LoadMaterial(path)) label.Color = material->Color;
}
} // namespace

void TowerController::Start() {
    engine::SceneObject& self = Object();
    TowerTop = &self.RequireChild("Tower_Top_Custom");
    TowerMiddle = &self.RequireChild("Tower_Middle");
    FloatingTextScore = &self.RequireChild("FloatingTextScore");
    SmokeTower = &TowerTop->RequireChild("Smoke").RequireComponent<engine::ParticleEffect>("ParticleEffect");
    TowerTopStartPosition = TowerTop->transform.WorldPosition();
    TowerMiddleScale = TowerMiddle->transform.LocalScale();
}

void TowerController::BallTriggerEnter(engine::Collider& other) {
    engine::SceneObject& ball = other.Object();
    if (ball.Tag() != "CannonBall") return;
    ball.SetTag("CannonBallEntered");
    SoundsHelper::PlaySound(Sound::BALL_ENTERED);
    FloatingTextScore->GetComponent<engine::Animator>()->SetTrigger("Floating");

    auto* record = ball.GetComponent<BallController>();
    auto& label = *FloatingTextScore->GetComponent<engine::WorldText>();
    if (record && record->IsSpecial) {
        label.Text = "+2";
        TakeMaterialColor(label, "Materials/BiggerBall");
    } else {
        // The colour of the balls that the other side fires.
        TakeMaterialColor(label, IsBot ? "Materials/Canon" : "Materials/YellowBot");
        label.Text = "+1";
    }
    // Only fired balls carry a record; anything else tagged as a ball weighs nothing.
    if (record) WeightBalls += record->Weight;
    CalculateHeightTower(false);
}

void TowerController::CalculateHeightTower(bool /*isAdd*/) {
    const float previous = TowerMiddleScale.y;
    const Characteristics& owner = IsBot ? *DataState::BotPlayer : *DataState::Player;
    const float perFloor = owner.ResistanceTower / static_cast<float>(FloorsCount);
    const float ratio = WeightBalls / perFloor;
    // Truncation toward zero, then the cap at FloorsCount; done in this order of tests so
    // that a ratio beyond the integer range (a resistance of 0) stays defined.
    int32_t floors = 0;
    if (ratio >= static_cast<float>(FloorsCount))
        floors = FloorsCount;
    else if (ratio > -1.0e9f)
        floors = static_cast<int32_t>(ratio);

    float y = TowerTopStartPosition.y;
    float scale = ScaleY;
    for (int32_t i = 0; i < floors; ++i) {
        y = y - HeightStep;
        scale = std::max(scale - HeightStep, 0.0f);
    }

    if (scale != previous) {
        if (IsBot) {
            PerfectHelper::CreatePerfectText(*PerfectText, static_cast<::PerfectText>(engine::Random::Range(0, 3)));
            PerfectText->Object().GetComponent<engine::Animator>()->SetTrigger("Play");
            SoundsHelper::PlaySound(Sound::PERFECT);
        }
        SmokeTower->Play();
        SoundsHelper::PlaySound(Sound::EXPLODE);
    }

    TowerTop->transform.SetWorldPosition({TowerTopStartPosition.x, y, TowerTopStartPosition.z});
    TowerMiddleScale.y = scale;
    TowerMiddle->transform.SetLocalScale({TowerMiddleScale.x, scale, TowerMiddleScale.z});

    if (floors >= FloorsCount && DataState::GameState == GameState::IN_GAME) {
        ConfettiVictory->SetActive(true);
        DataState::GameState = GameState::IS_ENDING;
        SoundsHelper::PlaySound(Sound::VICTORY);
        StartRoutine(DisplayEndLevel());
    }
}

void TowerController::AddWeightBall(float weight) { WeightBalls += weight; }

engine::Routine TowerController::DisplayEndLevel() {
    co_await engine::Wait(3.0);
    // Read before the end screen changes it: the count the battle was fought at.
    const int trophies = StoredValues::Trophies();
    engine::Analytics::GameFinished(IsBot, trophies);
    OpenEndScreen(IsBot);
}

void TowerController::OpenEndScreen(bool won) {
    // The victory and defeat screens take over from here; a field built without them
    // (battle-only tests) rests at IS_ENDING after the report.
    if (won && WinMenuManager::Instance) WinMenuManager::Instance->Win();
    if (!won && LoseMenuManager::Instance) LoseMenuManager::Instance->Lose();
}
