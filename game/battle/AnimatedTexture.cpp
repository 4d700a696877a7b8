// AnimatedTexture: the object's material offset, advanced every frame.
#include "game/battle/AnimatedTexture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

void AnimatedTexture::Start() {
    // The renderer's material is this object's own instance, never shared.
    engine::Material& material = Object().GetComponent<engine::MeshRenderer>()->GetMaterial();
    CurrentX = material.TextureOffset.x;
    CurrentY = material.TextureOffset.y;
}

void AnimatedTexture::Update() {
    const float dt = engine::Time::DeltaTime();
    CurrentX = CurrentX + dt * SpeedX;
    CurrentY = CurrentY + dt * SpeedY;
    Object().GetComponent<engine::MeshRenderer>()->GetMaterial().TextureOffset = {CurrentX, CurrentY};
}
