#include "game/progression/CoinReward.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiLayout.h"
#include "game/services/sound/SoundService.h"
#include "game/services/sound/SoundsHelper.h"

#include <memory>

void CoinReward::Animate(std::function<void()> OnComplete) {
    engine::Scene& scene = *Object().OwnerScene();
    const engine::Vec3 p = GetTransform().WorldPosition();
    const float d = static_cast<float>(DistanceParticule);

    Quorvale::Sound::SoundService::PlaySound(SoundsHelper::GetAudioClipByEnum(SoundsHelper::Sound::WIN_COIN));

    // The model of this burst's coins. It stays hidden at the root until the scene goes:
    // with no screen above it, it would otherwise be laid out against the whole screen.
    engine::SceneObject& model = scene.Spawn(*CoinImage);
    model.transform.SetLocalScale(engine::Vec3(1.0f));
    model.SetActive(false);
    if (Amount < 1) return;

    // Shared by the coins' actions; only the last coin's runs it.
    auto done = std::make_shared<std::function<void()>>(std::move(OnComplete));
    for (int32_t i = 0; i < Amount; ++i) {
        engine::SceneObject& coin = scene.Spawn(model, p, engine::QuatIdentity, WinMenu);
        coin.SetActive(true);
        // Its anchors now refer to the victory screen: lay it out there before placing it,
        // so the next layout does not shift it off the burst's point.
        engine::UiLayout::ApplyTree(coin);
        coin.transform.SetWorldPosition(p);

        const float x = engine::Random::Range(p.x - d, p.x + d);
        const float y = engine::Random::Range(p.y - d, p.y + d);
        const float scatterTime = engine::Random::Range(0.3f, 0.6f);
        const float flyTime = engine::Random::Range(0.25f, 0.5f);
        const engine::Vec3 end = CoinImage->transform.WorldPosition();
        const bool last = i == Amount - 1;
        const engine::ObjectHandle handle = coin.Handle();
        engine::Tweens::Sequence(coin)
            .MoveTo({x, y, 0.0f}, scatterTime, engine::Ease::OutBack)
            .MoveTo(end, flyTime, engine::Ease::Linear)
            .OnComplete([handle, last, done] {
                if (engine::SceneObject* landed = handle.Get()) landed->OwnerScene()->Remove(*landed);
                if (last && *done) (*done)();
            });
    }
}
