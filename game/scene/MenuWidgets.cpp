/*
 * Builds widgets as scene objects under a parent, each from a rectangle given by an anchor, an
 * offset in reference pixels and a size, with a panel, picture or label put on it. The larger
 * pieces are composed from the small ones: counters, buttons, icons and the rank panel go through
 * PanelAt, PictureAt and TextAt. Nothing is kept here between calls; the caller gets references or
 * pointers to the new widgets and hands them to its screen's component. Creation order matters,
 * since overlapping siblings are stacked in the order they are made, later ones on top.
 */
#include "game/scene/MenuWidgets.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/menus/PressFeedback.h"
#include "game/progression/RankContent.h"
#include "game/scene/UiFactory.h"

#include <algorithm>

// Sections: plain pieces | counters and buttons | drawn icons | the rank panel.

namespace MenuWidgets {

// --- plain pieces ------------------------------------------------------------------------

engine::Text& TextAt(engine::SceneObject& parent, std::string_view name, engine::Vec2 anchor, engine::Vec2 position,
                     engine::Vec2 size, std::string_view text, float fontSize, engine::Color32 color,
                     engine::TextAlign align) {
    // The label goes on the rectangle's own object, so the object behind the returned text is the
    // one called `name`. The rim below depends on the sum of red, green and blue, leaving out
    // alpha: the defeat title's 255 + 110 + 125 = 490 is over 300 and gets one.
    engine::SceneObject& object = UiFactory::Rect(parent, name, anchor, position, size);
    engine::Text& label = UiFactory::Label(object, text, fontSize, color, align);
    // Dark text on a light card needs no rim; bright text keeps it, over anything.
    label.Outline = color.r + color.g + color.b > 300;
    return label;
}

void FitNickname(engine::Text& label) {
    label.ShrinkToFit = true;
    // The floor is 55% of the label's size but not under SmallestFontSize, and the outer min stops
    // it passing the label's own size. A size of 150 may shrink to 82.5, 100 stops at 64, and 50
    // stays at 50. The size is read here once, so set FontSize before calling.
    label.MinFontSize = std::min(label.FontSize, std::max(label.FontSize * 0.55f, SmallestFontSize));
}

engine::SceneObject& PanelAt(engine::SceneObject& parent, std::string_view name, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size, engine::Color32 color, float radius) {
    engine::SceneObject& object = UiFactory::Rect(parent, name, anchor, position, size);
    UiFactory::Panel(object, color, radius);
    return object;
}

engine::SceneObject& PictureAt(engine::SceneObject& parent, std::string_view name, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size, std::string_view spritePath) {
    engine::SceneObject& object = UiFactory::Rect(parent, name, anchor, position, size);
    UiFactory::Picture(object, spritePath);
    return object;
}

// Call this before adding a screen's other contents, or the tint would lie over them. The negative
// inset pushes each edge 240 pixels outwards.
void Backdrop(engine::SceneObject& screen, engine::Color32 color) {
    // The screen's rectangle stops at the safe area; the tint runs on under a notch or
    // rounded corners (whatever is past the screen's edge is simply not drawn).
    UiFactory::Panel(UiFactory::Stretch(screen, "Background", -240.0f), color, 0.0f);
}

bool Clicks() { return engine::DevicePreferences::Pointer() == engine::PointerKind::Mouse; }

// Example: gap 2 of 3 at 1199 gives an anchor 1/3 up the screen and an offset of 1280 - 1199 = 81.
// At 1920 high that is 640 + 81 = 721 from the bottom, so 1199 from the top; at 2220 it is 821
// from the bottom, 1399 from the top, lower by two thirds of the extra 300. Gap 0 hangs from the
// top edge and the last gap stands on the bottom one. `gaps` must not be zero, as it divides.
Place Row(int gap, int gaps, float x, float fromTop) {
    const float share = static_cast<float>(gap) / static_cast<float>(gaps);
    return {{0.5f, 1.0f - share}, {x, share * engine::Screen::ReferenceHeight - fromTop}};
}

// --- counters and buttons ----------------------------------------------------------------

Counter CounterAt(engine::SceneObject& parent, std::string_view prefix, std::string_view iconName,
                  std::string_view iconPath, std::string_view textName, engine::Vec2 anchor,
                  engine::Vec2 position) {
    // The pill comes first so that the icon and number lie on it. Around its centre it spans -150
    // to 150, the icon -148 to -52 and the number -50 to 140, so a wider number box would run into
    // the icon.
    PanelAt(parent, std::string(prefix) + "Bar", anchor, position, {300.0f, 100.0f}, Colors::Shade, 50.0f);
    Counter counter;
    counter.Icon = &PictureAt(parent, iconName, anchor, position + engine::Vec2(-100.0f, 0.0f), {96.0f, 96.0f}, iconPath);
    counter.Number = &TextAt(parent, textName, anchor, position + engine::Vec2(45.0f, 0.0f), {190.0f, 90.0f}, "0", 64.0f);
    return counter;
}

Counters TopCounters(engine::SceneObject& screen, std::string_view coinIconName) {
    const engine::Vec2 topLeft{0.0f, 1.0f};
    // The pills are 300 wide, so these centres put them at 40 to 340 and 380 to 680, with 40
    // pixels between.
    return {CounterAt(screen, "Coin", coinIconName, CoinIcon, "CoinCount", topLeft, {190.0f, -90.0f}),
            CounterAt(screen, "Trophy", "TrophyIcon", TrophyIcon, "TrophyCount", topLeft, {530.0f, -90.0f})};
}

engine::SceneObject& ButtonAt(engine::SceneObject& parent, std::string_view name, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size, engine::Color32 color,
                              std::string_view caption, float fontSize) {
    engine::SceneObject& button = PanelAt(parent, name, anchor, position, size, color, size.y * 0.3f);
    button.AddComponent<engine::Button>();
    // An empty caption makes no "Text" child and leaves `fontSize` unused; the upgrade cards and
    // the settings button rely on this to add their own contents.
    if (!caption.empty()) UiFactory::Label(UiFactory::Stretch(button, "Text"), caption, fontSize);
    return button;
}

engine::SceneObject& Dot(engine::SceneObject& parent, std::string_view name, engine::Vec2 position, float diameter,
                         engine::Color32 color) {
    // A corner radius of half the side turns the square panel into a circle.
    return PanelAt(parent, name, {0.5f, 0.5f}, position, {diameter, diameter}, color, diameter * 0.5f);
}

// --- drawn icons -------------------------------------------------------------------------

namespace {
engine::SceneObject& Block(engine::SceneObject& parent, std::string_view name, engine::Vec2 position,
                           engine::Vec2 size, engine::Color32 color, float radius) {
    return PanelAt(parent, name, {0.5f, 0.5f}, position, size, color, radius);
}

// An icon's own rectangle, so its shapes sit together under one name.
engine::SceneObject& IconRoot(engine::SceneObject& parent, std::string_view name, engine::Vec2 position, float size) {
    return UiFactory::Rect(parent, name, {0.5f, 0.5f}, position, {size, size});
}
} // namespace

void StopwatchIcon(engine::SceneObject& parent, engine::Vec2 position, float size) {
    engine::SceneObject& icon = IconRoot(parent, "Icon", position, size);
    const float s = size;
    // The crown's lower edge is at 0.32 of the size and the rim's top at 0.34, so they overlap and
    // no gap shows.
    Block(icon, "Crown", {0.0f, 0.38f * s}, {0.2f * s, 0.12f * s}, Colors::White, 0.03f * s);
    Dot(icon, "Rim", {0.0f, -0.05f * s}, 0.78f * s, Colors::White);
    // The smaller dark face over the white rim leaves a ring 0.09 of the size wide, (0.78 - 0.6) /
    // 2.
    Dot(icon, "Face", {0.0f, -0.05f * s}, 0.6f * s, Colors::Ink);
    Block(icon, "Hand", {0.0f, 0.07f * s}, {0.07f * s, 0.26f * s}, Colors::Yellow, 0.035f * s);
    Block(icon, "Hand2", {0.08f * s, -0.05f * s}, {0.2f * s, 0.07f * s}, Colors::White, 0.035f * s);
}

void TowerIcon(engine::SceneObject& parent, engine::Vec2 position, float size) {
    engine::SceneObject& icon = IconRoot(parent, "Icon", position, size);
    const float s = size;
    // The body's top is at 0.21 of the size and the merlons start at 0.19, so they join it without
    // a seam. The door's foot is level with the body's, at -0.41.
    Block(icon, "Body", {0.0f, -0.1f * s}, {0.5f * s, 0.62f * s}, Colors::White, 0.04f * s);
    for (int i = -1; i <= 1; ++i)
        Block(icon, "Merlon", {static_cast<float>(i) * 0.19f * s, 0.27f * s}, {0.13f * s, 0.16f * s}, Colors::White,
              0.02f * s);
    Block(icon, "Door", {0.0f, -0.3f * s}, {0.16f * s, 0.22f * s}, Colors::Ink, 0.08f * s);
    Block(icon, "Window", {0.0f, 0.03f * s}, {0.1f * s, 0.12f * s}, Colors::Ink, 0.05f * s);
}

void CannonBallIcon(engine::SceneObject& parent, engine::Vec2 position, float size) {
    engine::SceneObject& icon = IconRoot(parent, "Icon", position, size);
    const float s = size;
    Dot(icon, "Ball", {0.0f, -0.04f * s}, 0.74f * s, Colors::Ink);
    Dot(icon, "Shine", {-0.14f * s, 0.11f * s}, 0.2f * s, {255, 255, 255, 210});
    Dot(icon, "Glint", {-0.02f * s, 0.21f * s}, 0.08f * s, {255, 255, 255, 170});
}

void CogIcon(engine::SceneObject& parent, engine::Vec2 position, float size) {
    engine::SceneObject& icon = IconRoot(parent, "Icon", position, size);
    const float s = size;
    // Each bar runs through the centre and makes two opposite teeth. The wheel must come after
    // them: it hides the crossing and leaves 0.45 - 0.33 = 0.12 of the size showing at each end.
    Block(icon, "ToothUp", {0.0f, 0.0f}, {0.22f * s, 0.9f * s}, Colors::White, 0.05f * s);
    Block(icon, "ToothSide", {0.0f, 0.0f}, {0.9f * s, 0.22f * s}, Colors::White, 0.05f * s);
    const float d = 0.3f * s; // the diagonal teeth, at 45 degrees
    for (const engine::Vec2 corner : {engine::Vec2(d, d), engine::Vec2(-d, d), engine::Vec2(d, -d), engine::Vec2(-d, -d)})
        Dot(icon, "ToothCorner", corner, 0.24f * s, Colors::White);
    Dot(icon, "Wheel", {0.0f, 0.0f}, 0.66f * s, Colors::White);
    // The hub has the settings button's purple, so it looks like a hole there; on a panel of
    // another colour it would show as a dot.
    Dot(icon, "Hub", {0.0f, 0.0f}, 0.28f * s, Colors::Purple);
}

// --- the rank panel ----------------------------------------------------------------------

engine::SceneObject& RankPanel(engine::SceneObject& parent, engine::Vec2 anchor, engine::Vec2 position) {
    engine::SceneObject& panel = PanelAt(parent, "RankContent", anchor, position, {900.0f, 300.0f}, Colors::Card, 40.0f);
    auto& rank = panel.AddComponent<RankContent>();

    const engine::Vec2 left{0.0f, 0.5f};
    const engine::Vec2 right{1.0f, 0.5f};
    const engine::Vec2 middle{0.5f, 0.5f};
    // Images and names start empty. Both rank columns are centred 145 pixels in from their side
    // edge, so a 270-wide name keeps 10 pixels clear of the panel's edge.
    rank.CurrentRankImage =
        PictureAt(panel, "CurrentRankImage", left, {145.0f, 35.0f}, {160.0f, 160.0f}, "").GetComponent<engine::Image>();
    rank.CurrentRankName =
        &TextAt(panel, "CurrentRankName", left, {145.0f, -100.0f}, {270.0f, 76.0f}, "", SmallestFontSize, Colors::Ink);
    rank.NextRankImage =
        PictureAt(panel, "NextRankImage", right, {-145.0f, 35.0f}, {160.0f, 160.0f}, "").GetComponent<engine::Image>();
    rank.NextRankName =
        &TextAt(panel, "NextRankName", right, {-145.0f, -100.0f}, {270.0f, 76.0f}, "", SmallestFontSize, Colors::Ink);

    // The bar is exactly RankContent::BarWidth long: the tag's offset is measured on it.
    engine::SceneObject& bar =
        UiFactory::Rect(panel, "ProgressTrophy", middle, {0.0f, 35.0f}, {RankContent::BarWidth, 40.0f});
    rank.ProgressTrophy = &bar.AddComponent<engine::Slider>();
    UiFactory::Panel(UiFactory::Stretch(bar, "Background"), Colors::Ink, 20.0f);
    // The 5-pixel inset leaves a 30-high fill in the 40-high bar; radii of 15 and 20 are half of
    // those heights, which keeps both ends round.
    engine::SceneObject& area = UiFactory::Stretch(bar, "Fill Area", 5.0f);
    UiFactory::Panel(UiFactory::Stretch(area, "Fill"), Colors::Yellow, 15.0f);
    // The tag sits at the bar's left end; its offset from there is set by the panel.
    engine::SceneObject& tag = PanelAt(bar, "ProgressTag", {0.0f, 0.5f}, {0.0f, 0.0f},
                                       {2.0f * RankContent::TagHalfWidth, 70.0f}, Colors::Red, RankContent::TagHalfWidth);
    // With the pivot on its left edge, the tag's offset is measured to that edge; a centred pivot
    // would shift it left by TagHalfWidth.
    tag.GetComponent<engine::RectTransform>()->SetPivot({0.0f, 0.5f});
    rank.ProgressTag = tag.GetComponent<engine::RectTransform>();

    // The two trophy numbers are centred under the bar's ends, so they follow
    // RankContent::BarWidth if it changes.
    rank.CurrentRankTrophy =
        &TextAt(panel, "CurrentRankTrophy", middle, {-RankContent::BarWidth * 0.5f, -50.0f}, {150.0f, 76.0f}, "", SmallestFontSize, Colors::Ink);
    rank.NextRankTrophy =
        &TextAt(panel, "NextRankTrophy", middle, {RankContent::BarWidth * 0.5f, -50.0f}, {150.0f, 76.0f}, "", SmallestFontSize, Colors::Ink);
    PictureAt(panel, "TrophyIcon", middle, {0.0f, -50.0f}, {64.0f, 64.0f}, TrophyIcon);
    return panel;
}

EndRows EndScreenRows(engine::SceneObject& screen, float rankRow, float promptRow, std::string_view promptName,
                      std::string_view clickText, std::string_view tapText) {
    const Place rank = Row(2, EndScreenGaps, 0.0f, rankRow);
    EndRows rows;
    rows.Rank = &RankPanel(screen, rank.Anchor, rank.Position);
    const Place prompt = Row(EndScreenGaps, EndScreenGaps, 0.0f, promptRow);
    // The wording is picked as the screen is built, from the pointer in use at that moment.
    rows.Prompt = &TextAt(screen, promptName, prompt.Anchor, prompt.Position, {1000.0f, 130.0f},
                          Clicks() ? clickText : tapText, 100.0f, Colors::White);
    // This turns off the text component, not its object, which also carries the PressFeedback
    // added next.
    rows.Prompt->Enabled = false;
    rows.Prompt->Object().AddComponent<PressFeedback>();
    return rows;
}

} // namespace MenuWidgets
