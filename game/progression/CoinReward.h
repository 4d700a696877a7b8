// CoinReward: the coin burst of the victory screen. Coins spring out together from this
// component's position, scatter within a square, then fly into the coin icon, each on
// its own timing; the action given to Animate runs once, when the coin created last has
// landed. It knows nothing of the coin count.
//
// The coins live in screen space: the world position of a screen object is its point
// in reference pixels, so DistanceParticule is in reference pixels too.
#pragma once

#include "game/state/SoleComponent.h"

#include <cstdint>
#include <functional>

namespace engine {
class SceneObject;
}

class CoinReward : public SoleComponent<CoinReward> {
public:
    // The coin icon beside the coin counter: the model of every flying coin and where
    // every coin ends.
    engine::SceneObject* CoinImage = nullptr;
    // The victory screen's root, under which the coins fly.
    engine::SceneObject* WinMenu = nullptr;
    int32_t Amount = 10;
    // Half-width of the scatter square, centred on this component's position.
    int32_t DistanceParticule = 150;


    // Plays one burst and returns at once. `OnComplete` runs once, after the coin created
    // last has landed and gone; with Amount below 1 no coin flies and it never runs.
    void Animate(std::function<void()> OnComplete);
};
