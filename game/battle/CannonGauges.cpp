/*
 * Mirrors the cannon's state each frame into a ready marker, a big-ball marker and a pulsing fever
 * glow; each widget is optional and skipped when unset.
 */
#include "game/battle/CannonGauges.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/ui/Image.h"
#include "game/battle/CannonController.h"
#include "game/state/DataState.h"
#include "engine/math/PortableMath.h"

#include <cmath>

void CannonGauges::Update() {
    if (!Cannon) return;
    // Once the battle is over no cannon may fire, so none reads as ready.
    const bool ready = Cannon->IsReload && DataState::IsPlaying();
    // SetActive is called only when the state changes.
    if (Ready && Ready->ActiveSelf() != ready) Ready->SetActive(ready);
    const bool big = Cannon->FillImage && Cannon->IsFever();
    if (BigBall && BigBall->ActiveSelf() != big) BigBall->SetActive(big);
    if (FeverGlow) {
        FeverGlow->Enabled = big;
        const float pulse = engine::DevicePreferences::ReducedMotion()
                                ? 0.8f
                                : 0.55f + 0.35f * engine::Sin(static_cast<float>(engine::Time::GameTime()) * 8.0f);
        // The pulse spans 0.2 to 0.9, so alpha stays within a byte.
        FeverGlow->Color.a = static_cast<uint8_t>(255.0f * pulse);
    }
}
