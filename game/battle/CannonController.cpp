// CannonController: creation, the per-frame step, reload, the player's drag and the shot.
#include "game/battle/CannonController.h"

#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/battle/BallController.h"
#include "game/progression/TrophiesHandler.h"
#include "game/services/sound/SoundsHelper.h"
#include "game/state/DataState.h"
#include "game/state/StoredValues.h"

namespace {
// A missing material keeps the mesh's current one.
void TakeMaterial(engine::SceneObject& ball, const char* path) {
    auto* mesh = ball.GetComponent<engine::MeshRenderer>();
    if (!mesh) return;
    if (auto material = engine::Resources::LoadMaterial(path)) mesh->SetMaterial(*material);
}
} // namespace

// Both sides' records must exist before the first Update, which reads the reload time even when no
// battle is being played.
const Characteristics& CannonController::Side() const { return IsBot ? *DataState::BotPlayer : *DataState::Player; }

// The gauge image is itself the game state: no separate counter exists, so changing its fill for
// display would also change which shot is big.
bool CannonController::IsFever() const { return FillImage->FillAmount() >= 1.0f; }

void CannonController::Create() {
    engine::SceneObject& self = Object();
    // The barrel and muzzle are the scene's to set; a cannon built without them finds
    // them by their names.
    if (!Cannon) Cannon = self.Find("Cannon");
    // The muzzle is searched for under the barrel, so the barrel has to be found first.
    if (!ShotPoint && Cannon) ShotPoint = Cannon->Find("ShotPoint");

    Smoke = &self.RequireChild("Smoke").RequireComponent<engine::ParticleEffect>("ParticleEffect");
    LineRenderer = &self.RequireComponent<engine::LineRenderer>("LineRenderer");
    LineRenderer->Enabled = false;
    SINKSHOT_ASSERT(FeverBar && ReloadBar, "\"" + self.Path() + "\": a cannon needs its FeverBar and its ReloadBar");
    FillImage = &FeverBar->RequireChild("Fill").RequireComponent<engine::Image>("Image");
    if (IsBot) {
        const int trophies = StoredValues::Trophies();
        // The bot's power is worked out once, from the trophies stored at creation; the player's
        // cannon keeps the Power it was given.
        Power = TrophiesHandler::GetPowerBot(trophies);
    }
    engine::SceneObject& fill = ReloadBar->Object().RequireChild("Fill Area").RequireChild("Fill");
    fill.RequireComponent<engine::Image>("Image").Color = IsBot ? BotColor : PlayerColor;
}

void CannonController::Update() {
    // The limit and both bars are updated before the playing test, so the bars stay on their
    // anchors while the battle is not running.
    ReloadBar->SetMaxValue(Side().ReloadTime);
    AddReloadBar();
    AddFeverBar();
    if (!DataState::IsPlaying()) return;
    if (IsBot) {
        ManageShootBot();
        return;
    }
    // A press is noted during the reload too, so a finger held down through it gets its aiming
    // line once ManageDrag runs.
    if (engine::Input::GetMouseButtonDown(0)) CanDrawTrajectory = true;
    // IsReload is true when the cannon is loaded and ready, and false while the reload timer runs.
    if (IsReload)
        ManageDrag();
    else
        Reload();
}

void CannonController::FollowAnchor(engine::SceneObject& widget, const engine::SceneObject& anchor) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // The widget lives in screen space, so its world position is set directly to the projected
    // screen point.
    widget.transform.SetWorldPosition(camera->WorldToScreenPoint(anchor.transform.WorldPosition()));
}

void CannonController::AddReloadBar() { FollowAnchor(ReloadBar->Object(), *ReloadBarPosition); }

void CannonController::AddFeverBar() { FollowAnchor(*FeverBar, *FeverBarPosition); }

void CannonController::Reload() {
    // Tested before the time is added, so the cannon is ready one call after the timer passes the
    // limit. With ReloadTime 1 and frames of 0.25, five calls bring Period to 1.25 and the sixth
    // loads the cannon.
    if (Period > Side().ReloadTime) {
        // Big balls don't raise the counter. If it stands at 15 when one is fired, the reload
        // after that ball spawns a gate as well.
        if (ShotCounter() % 3 == 0) SpawnBoost();
        Period = 0.0f;
        IsReload = true;
        return;
    }
    Period += engine::Time::DeltaTime();
    ReloadBar->SetValue(Period);
}

void CannonController::ManageDrag() {
    float horizontal = engine::Input::GetAxis("Mouse X");
    float vertical = engine::Input::GetAxis("Mouse Y");
    // While a finger is down its movement replaces the mouse axes rather than adding to them, so a
    // drag isn't counted twice.
    if (engine::Input::TouchCount() > 0) {
        const engine::Vec2 delta = engine::Input::GetTouch(0).DeltaPosition;
        horizontal = delta.x;
        vertical = delta.y;
    }
    if (CanDrawTrajectory) LineRenderer->Enabled = true;
    // The ball leaves with the aim of the previous frame: this frame's turns come after.
    if (engine::Input::GetMouseButtonUp(0)) ShootBall();

    // The whole cannon turns about y and then the barrel about z. The order matters: the barrel is
    // a child, so its world angles are read only after the parent's turn is in them.
    engine::Vec3 yaw = GetTransform().WorldEulerAngles();
    yaw.y += horizontal * rotationSpeed;
    GetTransform().SetWorldEulerAngles(yaw);

    engine::Vec3 pitch = Cannon->transform.WorldEulerAngles();
    pitch.z += vertical * rotationSpeed;
    Cannon->transform.SetWorldEulerAngles(pitch);
}

void CannonController::ShootBall() {
    SoundsHelper::PlaySound(SoundsHelper::Sound::SHOOT);
    LineRenderer->Enabled = false;
    CanDrawTrajectory = false;

    engine::SceneObject& ball = Object().OwnerScene()->Spawn(*CannonBall, ShotPoint->transform.WorldPosition(),
                                                             ShotPoint->transform.WorldRotation());
    // The side's material goes on first. A big ball then takes its own over it, and keeps the
    // side's if that one is missing.
    TakeMaterial(ball, IsBot ? "Materials/YellowBot" : "Materials/Canon");
    auto& record = ball.AddComponent<BallController>();

    const Characteristics& side = Side();
    engine::Color32 trailStart;
    // Read before this shot changes the gauge. Five normal shots fill it 0.2, 0.4, 0.6, 0.8 and
    // 1.0; the fifth is still normal, and the sixth finds it full, goes out big and empties it.
    if (IsFever()) {
        FillImage->SetFillAmount(0.0f);
        record.IsSpecial = true;
        record.Weight = 2.0f * side.WeightBall;
        TakeMaterial(ball, "Materials/BiggerBall");
        ball.transform.SetLocalScale(ball.transform.LocalScale() * 2.0f);
        trailStart = FeverColor;
    } else {
        float fill = FillImage->FillAmount() + 0.2f;
        FillImage->Color = FeverColor;
        if (fill >= 1.0f) fill = 1.0f;
        FillImage->SetFillAmount(fill);
        ShotCounter() += 1;
        record.IsSpecial = false;
        record.Weight = side.WeightBall;
        trailStart = IsBot ? BotColor : PlayerColor;
    }

    // The trail runs from the shot's colour to white, while its alpha falls from 255 to 18.
    if (auto* trail = ball.GetComponent<engine::TrailRenderer>())
        trail->ColorGradient.SetKeys({{trailStart, 0.0f}, {engine::White, 1.0f}}, {{255.0f, 0.0f}, {18.0f, 1.0f}});
    // The velocity is set along the muzzle's up axis, so BlastPower is a speed that does not
    // depend on the ball's mass.
    if (auto* body = ball.GetComponent<engine::RigidBody>()) body->Velocity = ShotPoint->transform.Up() * BlastPower;
    // From the next frame Update calls Reload instead of ManageDrag for the player; Period was
    // already set to 0 when the last reload ended.
    IsReload = false;
    Smoke->Play();
}
