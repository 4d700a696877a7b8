// A taller phone opens no single band of empty sky on a screen: from 9:16 to 9:19.5 and
// 9:21, the tallest band of each screen that no shown widget reaches into (between its
// rows, or between a row and an edge of the safe area) grows by no more than an even
// share of the extra height among the gaps that the screen's rows leave. And the open
// settings pop-out covers no other widget of the main menu at any of those heights.
#include "../menus/MenuSceneFixture.h"

#include "engine/core/Screen.h"
#include "engine/ui/TextFit.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Spacing {
    const char* Screen;
    int Gaps; // between its rows, from the header at the top down
};
// The search's block of cards stands in the middle: a gap above it and one below.
constexpr Spacing Screens[] = {
    {"MainMenu", 4}, {"FindingOpponentMenu", 2}, {"TutorialMenu", 3}, {"WinMenu", 3}, {"LoseMenu", 3},
};

class ScreenSpacingTest : public MenuSceneFixture {
protected:
    static float TallestEmptyBand(const std::string& path) {
        const engine::SceneObject& screen = Object(path);
        const engine::Rect area = screen.GetComponent<engine::RectTransform>()->WorldRect();
        std::vector<std::pair<float, float>> rows;
        for (const auto& child : screen.Children()) {
            const auto* rect = child->GetComponent<engine::RectTransform>();
            if (!rect || !child->ActiveSelf()) continue;
            const engine::Rect r = rect->WorldRect();
            if (r.Size().y >= 0.9f * area.Size().y) continue; // the backdrop, the pop-out's frame
            rows.emplace_back(r.Min.y, r.Max.y);
        }
        std::sort(rows.begin(), rows.end());
        float tallest = 0.0f, reached = area.Min.y;
        for (const auto& [low, high] : rows) {
            tallest = std::max(tallest, low - reached);
            reached = std::max(reached, high);
        }
        return std::max(tallest, area.Max.y - reached);
    }
    // Hidden screens are placed as shown ones, so every screen is measured from the menu.
    static float BandAt(float height, const std::string& path) {
        engine::Screen::SetSize(1080.0f, height);
        Frames(1);
        return TallestEmptyBand(path);
    }
};

TEST_F(ScreenSpacingTest, ATallerPhoneSharesItsExtraHeightAmongTheGaps) {
    for (const Spacing& screen : Screens) {
        const float base = BandAt(1920.0f, screen.Screen);
        for (const float height : {2340.0f, 2520.0f}) {
            const float band = BandAt(height, screen.Screen);
            EXPECT_LE(band - base, (height - 1920.0f) / static_cast<float>(screen.Gaps) + 1.0f)
                << screen.Screen << " at 1080x" << height << ": an empty band of " << band << " px, " << base
                << " at 9:16";
        }
    }
}

// What a widget covers: a text's drawn line (its box is often far wider), else its box.
engine::Rect Covered(const engine::SceneObject& object) {
    engine::Rect box = object.GetComponent<engine::RectTransform>()->WorldRect();
    if (const auto* text = object.GetComponent<engine::Text>(); text && !text->text.empty()) {
        const float centre = box.Center().x, half = 0.5f * engine::TextFit::LineWidth(text->text, text->FontSize);
        box.Min.x = std::max(box.Min.x, centre - half);
        box.Max.x = std::min(box.Max.x, centre + half);
    }
    return box;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

TEST_F(ScreenSpacingTest, TheOpenSettingsCoverNoOtherWidgetOfTheMenu) {
    ASSERT_GT(engine::TextFit::LineWidth("W", 100.0f), 0.0f) << "the display font is needed to measure";
    Frames(1);
    Tap("MainMenu/SettingsButton");
    for (const float height : {1920.0f, 2340.0f, 2520.0f}) {
        engine::Screen::SetSize(1080.0f, height);
        Frames(1);
        for (const char* name : {"SoundsButton", "VibrateButton"}) {
            const engine::SceneObject& button = Object(std::string("MainMenu/SettingsMenu/") + name);
            ASSERT_TRUE(button.ActiveSelf());
            const engine::Rect reach = Covered(button);
            for (const auto& other : Object("MainMenu").Children()) {
                if (!other->ActiveSelf() || other->Name == "Background" || other->Name == "SettingsMenu") continue;
                EXPECT_FALSE(Overlap(reach, Covered(*other))) << name << " covers " << other->Name << " at 1080x" << height;
            }
        }
    }
}

} // namespace
