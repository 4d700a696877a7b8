// The rank panel over the ladder: names, thresholds, pictures, the bar's value and the
// tag's place on the 280-pixel bar, as laid out on the screen, for counts across the
// ranks, the top rank (a full bar) and a damaged negative count (an empty one).
#include "../SceneTestFixture.h"

#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/progression/RankContent.h"
#include "game/scene/MenuWidgets.h"
#include "game/scene/UiFactory.h"

#include <cctype>
#include <optional>

namespace {

class RankContentTest : public SceneTestFixture {
protected:
    void SetUp() override {
        SceneTestFixture::SetUp();
        engine::SceneManager::Register("rank", [](engine::Scene& scene) {
            engine::SceneObject& screen = UiFactory::Screen(scene, "Screen");
            MenuWidgets::RankPanel(screen, {0.5f, 1.0f}, {-40.0f, -700.0f});
        });
    }
    // Builds the panel (which fills itself) and lays the screen out as a frame does.
    RankContent& Build() {
        engine::SceneManager::LoadNow("rank");
        engine::UiLayout::Apply(*engine::SceneManager::Active());
        return *engine::SceneManager::Active()->FindPath("Screen/RankContent")->GetComponent<RankContent>();
    }
    // Where the tag's lower-left corner sits along the bar, in pixels from its left end.
    static float TagAlongBar(const RankContent& panel) {
        const engine::Rect bar = panel.ProgressTrophy->Object().GetComponent<engine::RectTransform>()->WorldRect();
        return panel.ProgressTag->WorldRect().Min.x - bar.Min.x;
    }
};

TEST_F(RankContentTest, ShowsTheRanksAndPlacesTheTagAlongTheBar) {
    struct Case {
        std::optional<int> stored;
        const char* current;
        const char* next;
        const char* from;
        const char* to;
        float progress;
    } cases[] = {
        {std::nullopt, "BRONZE", "SILVER", "0", "30", 0.0f},
        {29, "BRONZE", "SILVER", "0", "30", 29.0f / 30.0f},
        {30, "SILVER", "GOLD", "30", "60", 0.0f},
        {45, "SILVER", "GOLD", "30", "60", 0.5f},
        {119, "PLATINUM", "DIAMOND", "90", "120", 29.0f / 30.0f},
        {120, "DIAMOND", "DIAMOND", "120", "120", 1.0f},
        {500, "DIAMOND", "DIAMOND", "120", "120", 1.0f},
        {-7, "BRONZE", "SILVER", "0", "30", 0.0f}, // a damaged store: the bar cannot go below empty
    };
    for (const Case& c : cases) {
        const std::string label = c.stored ? std::to_string(*c.stored) : "absent";
        if (c.stored) store.SetInt("PlayerTrophy", *c.stored);
        RankContent& panel = Build();
        EXPECT_EQ(panel.CurrentRankName->text, c.current) << label;
        EXPECT_EQ(panel.NextRankName->text, c.next) << label;
        EXPECT_EQ(panel.CurrentRankTrophy->text, c.from) << label;
        EXPECT_EQ(panel.NextRankTrophy->text, c.to) << label;
        std::string current = c.current, next = c.next;
        for (std::string* name : {&current, &next})
            for (char& ch : *name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(panel.CurrentRankImage->SpritePath, "Images/rank-" + current) << label;
        EXPECT_EQ(panel.NextRankImage->SpritePath, "Images/rank-" + next) << label;
        EXPECT_NEAR(panel.ProgressTrophy->Value(), c.progress, 1e-6f) << label;
        EXPECT_NEAR(panel.ProgressTag->OffsetMin().x, c.progress * 280.0f - 5.0f, 1e-3f) << label;
        EXPECT_NEAR(TagAlongBar(panel), c.progress * 280.0f - 5.0f, 1e-3f) << label << ": on screen";
    }
}

TEST_F(RankContentTest, AReloadFollowsTheStoredCountAndKeepsTheTagsHeight) {
    RankContent& panel = Build();
    const float y = panel.ProgressTag->WorldRect().Min.y;
    store.SetInt("PlayerTrophy", 75);
    panel.LoadDataRankPanel();
    engine::UiLayout::Apply(*engine::SceneManager::Active());
    EXPECT_EQ(panel.CurrentRankName->text, "GOLD");
    EXPECT_NEAR(TagAlongBar(panel), 0.5f * 280.0f - 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(panel.ProgressTag->WorldRect().Min.y, y);
}

} // namespace
