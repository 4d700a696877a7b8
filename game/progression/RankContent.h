// RankContent: the rank panel of the main menu, the victory and the defeat screens:
// the current and the next rank (picture, name, threshold) and a bar with a tag that
// shows how far the stored trophies have come from one threshold to the next.
//
// Its fields are links to the panel's widgets, set when the screen is laid out. The
// panel fills itself when it is created and whenever its screen refreshes its figures;
// it keeps nothing between loads.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace engine

class RankContent : public engine::ComponentBase<RankContent> {
public:
    // The bar along which the tag travels, in reference pixels, and the tag's half-width.
    static constexpr float BarWidth = 280.0f;
    static constexpr float TagHalfWidth = 5.0f;

    engine::Image* CurrentRankImage = nullptr;
    engine::Image* NextRankImage = nullptr;
    engine::Text* CurrentRankName = nullptr;
    engine::Text* NextRankName = nullptr;
    engine::Text* CurrentRankTrophy = nullptr;
    engine::Text* NextRankTrophy = nullptr;
    engine::Slider* ProgressTrophy = nullptr;
    engine::RectTransform* ProgressTag = nullptr;

    void Create() override;

    void LoadDataRankPanel();
};
