#include "game/progression/RankContent.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/progression/TrophiesHandler.h"
#include "game/state/StoredValues.h"

#include <cctype>
#include <string>

namespace {
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The tag's offset is measured against its rectangle as laid out; a panel filled while
// its screen is being built (or rebuilt) has not been laid out yet, so lay out its
// screen first.
void LayOutScreenOf(engine::SceneObject& object) {
    engine::SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    engine::UiLayout::ApplyTree(*root);
}
} // namespace

void RankContent::Create() { LoadDataRankPanel(); }

void RankContent::LoadDataRankPanel() {
    const int trophies = StoredValues::Trophies();
    const std::string text = std::to_string(trophies);
    const DataRankPanel data = TrophiesHandler::GetDataRank(text);

    CurrentRankImage->SpritePath = engine::Resources::LoadSprite("Images/" + data.CurrentRank.Image);
    NextRankImage->SpritePath = engine::Resources::LoadSprite("Images/" + data.NextRank.Image);
    CurrentRankName->text = Upper(data.CurrentRank.Name);
    NextRankName->text = Upper(data.NextRank.Name);
    CurrentRankTrophy->text = std::to_string(data.CurrentRank.Trophy);
    NextRankTrophy->text = std::to_string(data.NextRank.Trophy);

    ProgressTrophy->SetValue(TrophiesHandler::GetProgress(text, data));
    const float v = ProgressTrophy->Value();
    LayOutScreenOf(ProgressTag->Object());
    ProgressTag->SetOffsetMinX(v * BarWidth - TagHalfWidth);
}
