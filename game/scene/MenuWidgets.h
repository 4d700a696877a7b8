// MenuWidgets: the pieces the menu screens share: the palette, labelled rectangles,
// counters with their icon, round buttons, little icons drawn from rounded shapes, and
// the rank panel (RankContent) that the main menu and both end screens show.
//
// Every position is in reference pixels from its anchor (fractions of the parent), so a
// piece anchored to the top or bottom edge keeps its place on screens taller than 1920.
#pragma once

#include "engine/math/MathTypes.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuColors.h"

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
class Text;
} // namespace engine

namespace MenuWidgets {

// The palette (MenuColors.h), under the name the builders use.
namespace Colors = MenuColors;

// The smallest font size of any text the game shows, reference pixels: its capitals
// are 12 CSS px tall on a 360-px-wide phone (the display font's capitals are 0.571 of
// the size), the least that reads at arm's length.
constexpr float SmallestFontSize = 64.0f;

inline const std::string CoinIcon = "Images/coin";
inline const std::string TrophyIcon = "Images/trophy";

// A text label of its own rectangle.
engine::Text& TextAt(engine::SceneObject& parent, std::string_view name, engine::Vec2 anchor, engine::Vec2 position,
                     engine::Vec2 size, std::string_view text, float fontSize,
                     engine::Color32 color = Colors::White, engine::TextAlign align = engine::TextAlign::Center);
// Makes a label that shows a nickname (any 16 characters a player types) stay on one
// line inside its box: it shrinks to fit, down to the smallest text size, then ends in
// an ellipsis.
void FitNickname(engine::Text& label);
// A rounded panel of its own rectangle.
engine::SceneObject& PanelAt(engine::SceneObject& parent, std::string_view name, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size, engine::Color32 color, float radius = 32.0f);
// A picture of its own rectangle.
engine::SceneObject& PictureAt(engine::SceneObject& parent, std::string_view name, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size, std::string_view spritePath);
// A full-screen tint behind a screen's content, running under the safe-area insets.
void Backdrop(engine::SceneObject& screen, engine::Color32 color);

// Whether the player points with a mouse, so that prompts say "CLICK" rather than "TAP"
// (a finger, and headless runs, keep "TAP").
bool Clicks();

// Rows of a screen laid out for 9:16: a place `fromTop` pixels under the top edge of a
// 1920-high screen, below `gap` of the `gaps` gaps between the rows. On a taller screen
// each gap takes an even share of the height past 1920, so no one band of empty sky
// opens; as an anchor a fraction of the screen down and an offset from it, so the place
// follows the screen.
struct Place {
    engine::Vec2 Anchor;
    engine::Vec2 Position;
};
Place Row(int gap, int gaps, float x, float fromTop);

// A counter: a dark pill, its icon on the left and its number on the right, each a
// sibling under `parent` (so the number's path is parent/textName).
struct Counter {
    engine::SceneObject* Icon = nullptr;
    engine::Text* Number = nullptr;
};
Counter CounterAt(engine::SceneObject& parent, std::string_view prefix, std::string_view iconName,
                  std::string_view iconPath, std::string_view textName, engine::Vec2 anchor,
                  engine::Vec2 position);
// The coin and trophy counters in a screen's top-left corner ("CoinCount" and
// "TrophyCount"); the coin's icon is named `coinIconName`, where a burst may land.
struct Counters {
    Counter Coin, Trophy;
};
Counters TopCounters(engine::SceneObject& screen, std::string_view coinIconName);

// A pressable rounded panel with a centred caption (named "Text").
engine::SceneObject& ButtonAt(engine::SceneObject& parent, std::string_view name, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size, engine::Color32 color,
                              std::string_view caption, float fontSize);

// A filled circle.
engine::SceneObject& Dot(engine::SceneObject& parent, std::string_view name, engine::Vec2 position, float diameter,
                         engine::Color32 color);

// Small drawn icons, centred on `position` of a parent of about `size` pixels.
void StopwatchIcon(engine::SceneObject& parent, engine::Vec2 position, float size);
void TowerIcon(engine::SceneObject& parent, engine::Vec2 position, float size);
void CannonBallIcon(engine::SceneObject& parent, engine::Vec2 position, float size);
void CogIcon(engine::SceneObject& parent, engine::Vec2 position, float size);

// The rank panel, 900 x 300, with its RankContent component wired to its widgets.
engine::SceneObject& RankPanel(engine::SceneObject& parent, engine::Vec2 anchor, engine::Vec2 position);

// The end screens' rows: a header, a first row, the rank panel and the prompt, with
// EndScreenGaps gaps between them.
constexpr int EndScreenGaps = 3;
// An end screen's last two rows: the rank panel centred `rankRow` pixels under the top of
// a 1920-high screen, below gap 2, and the prompt named `promptName` at `promptRow`
// below the last gap, saying `clickText` to a mouse and `tapText` otherwise, disabled
// until a tap may leave and springing when pressed.
struct EndRows {
    engine::SceneObject* Rank = nullptr;
    engine::Text* Prompt = nullptr;
};
EndRows EndScreenRows(engine::SceneObject& screen, float rankRow, float promptRow, std::string_view promptName,
                      std::string_view clickText, std::string_view tapText);

} // namespace MenuWidgets
