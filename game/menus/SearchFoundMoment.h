// SearchFoundMoment: the search screen marks the moment its last draw is made: the
// title turns from "SEARCHING..." to "OPPONENT FOUND!" in green, the hint invites the
// player to get ready, and the opponent's card pulses (it holds still when motion is
// reduced) for the two seconds before the tutorial. It reads the search's draw count
// and writes only its own labels.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine
class FindingOpponentManager;

class SearchFoundMoment : public engine::ComponentBase<SearchFoundMoment> {
public:
    FindingOpponentManager* Search = nullptr;
    engine::Text* Title = nullptr;
    engine::Text* Hint = nullptr;
    engine::RectTransform* Card = nullptr;

    void Start() override;
    void Update() override;

private:
    engine::Vec2 cardSize{0.0f};
    double foundAt = -1.0;
};
