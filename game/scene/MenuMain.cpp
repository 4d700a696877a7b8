// MenuMain: the main menu's layout. From the top edge down: the coin and trophy
// counters with the settings button and its pop-out, the title, the nickname field, the
// rank panel, the three upgrade items and the Play button. The rows are placed for a
// 9:16 screen; on a taller one the extra height is shared evenly among the four gaps
// between the five rows (Row), so no band of empty sky opens anywhere. The title stays
// with the counters as the screen's header, under the safe area's top edge.
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/menus/MainMenuManager.h"
#include "game/menus/PressFeedback.h"
#include "game/menus/SettingsMenu.h"
#include "game/menus/SettingsMenuItem.h"
#include "game/menus/UpgradeCardRows.h"
#include "game/scene/MenuScreens.h"
#include "game/scene/MenuWidgets.h"
#include "game/scene/UiFactory.h"
#include "game/state/StoredValues.h"

#include <functional>

using namespace MenuWidgets;

namespace {

const engine::Vec2 TopRight{1.0f, 1.0f};

// The gaps between the five rows: the header is row 0, Play row 4.
constexpr int Gaps = 4;
Place Row(int gap, float x, float fromTop) { return MenuWidgets::Row(gap, Gaps, x, fromTop); }

// The rows' centres on a 1920-high screen, from its top.
constexpr float TitleRow = 250.0f;
constexpr float NicknameRow = 368.0f; // the caption; the field under it
constexpr float RankRow = 745.0f;
constexpr float UpgradesRow = 950.0f; // the heading
constexpr float CardsRow = 1262.0f;
constexpr float PlayRow = 1695.0f;

// One upgrade item: a coloured card that is itself the button, with its title, icon,
// level, price beside a coin, and the corner marker shown while the next level can be
// bought. The code finds the last four by name.
engine::SceneObject& UpgradeCard(engine::SceneObject& screen, const std::string& name, float x, engine::Color32 color,
                                 const std::string& title,
                                 const std::function<void(engine::SceneObject&, engine::Vec2, float)>& icon) {
    const Place place = Row(3, x, CardsRow);
    engine::SceneObject& card = ButtonAt(screen, name, place.Anchor, place.Position, {320.0f, 440.0f}, color, "", 0.0f);
    card.GetComponent<engine::Image>()->CornerRadius = 44.0f;
    const engine::Vec2 centre{0.5f, 0.5f};
    TextAt(card, "Title", {0.5f, 1.0f}, {0.0f, -68.0f}, {300.0f, 80.0f}, title, SmallestFontSize);
    icon(card, {0.0f, 50.0f}, 130.0f);
    // The pill first: at the top level it holds the level text.
    PanelAt(card, "PriceBar", centre, {0.0f, UpgradeCardRows::Price}, {270.0f, 92.0f}, Colors::Shade, 46.0f);
    TextAt(card, "LevelText", centre, {0.0f, UpgradeCardRows::Level}, {300.0f, 80.0f}, "LVL 1", SmallestFontSize + 4.0f);
    PictureAt(card, "Coin", centre, {-74.0f, UpgradeCardRows::Price}, {74.0f, 74.0f}, CoinIcon);
    TextAt(card, "Price", centre, {34.0f, UpgradeCardRows::Price}, {160.0f, 80.0f}, "15", SmallestFontSize + 4.0f,
           Colors::Yellow);
    // The marker: a green badge over the card's top-right corner, inside the screen.
    engine::SceneObject& marker = PanelAt(card, "Upgrade", {1.0f, 1.0f}, {-40.0f, 2.0f}, {124.0f, 88.0f},
                                          Colors::Green, 44.0f);
    UiFactory::Label(UiFactory::Stretch(marker, "Text"), "UP!", SmallestFontSize);
    marker.SetActive(false);
    return card;
}

// A switch of the settings pop-out: the icon is the button's own picture. The pop-out
// drops in a column under the settings button, over the title's margin: its switches
// end above the nickname field on any screen, so none covers it.
engine::SceneObject& SettingsSwitch(engine::SceneObject& parent, const std::string& name, float y) {
    engine::SceneObject& button = PictureAt(parent, name, TopRight, {-100.0f, y}, {120.0f, 120.0f}, "");
    button.AddComponent<engine::Button>();
    button.AddComponent<SettingsMenuItem>();
    // Hidden until the settings button opens the pop-out.
    button.SetActive(false);
    return button;
}

} // namespace

namespace MenuScreens {

void BuildMainMenu(engine::SceneObject& screen) {
    Backdrop(screen, Colors::Sky);
    auto& menu = screen.AddComponent<MainMenuManager>();

    // Top bar.
    const Counters counters = TopCounters(screen, "CoinIcon");
    menu.CoinCount = counters.Coin.Number;
    menu.TrophyCount = counters.Trophy.Number;
    engine::SceneObject& settings =
        ButtonAt(screen, "SettingsButton", TopRight, {-100.0f, -90.0f}, {130.0f, 130.0f}, Colors::Purple, "", 0.0f);
    CogIcon(settings, {0.0f, 0.0f}, 100.0f);
    menu.SettingsButton = &settings;
    settings.AddComponent<PressFeedback>();

    engine::SceneObject& popOut = UiFactory::Stretch(screen, "SettingsMenu");
    auto& settingsMenu = popOut.AddComponent<SettingsMenu>();
    settingsMenu.SoundsButton = &SettingsSwitch(popOut, "SoundsButton", -222.0f);
    settingsMenu.VibrateButton = &SettingsSwitch(popOut, "VibrateButton", -350.0f);

    // Title, nickname and rank.
    const Place title = Row(0, 0.0f, TitleRow);
    TextAt(screen, "Title", title.Anchor, title.Position, {1000.0f, 170.0f}, "SINKSHOT", 150.0f, Colors::Yellow);
    const Place caption = Row(1, 0.0f, NicknameRow);
    TextAt(screen, "PseudoCaption", caption.Anchor, caption.Position, {700.0f, 80.0f}, "YOUR NICKNAME", SmallestFontSize);
    // Wide and tall enough that the widest nickname keeps every letter at the smallest
    // text size (the field draws its text at 0.45 of its height).
    const Place fieldPlace = Row(1, 0.0f, NicknameRow + 122.0f);
    engine::SceneObject& field = UiFactory::Rect(screen, "PseudoField", fieldPlace.Anchor, fieldPlace.Position, {940.0f, 144.0f});
    UiFactory::Panel(field, Colors::Card, 72.0f);
    auto& input = field.AddComponent<engine::InputField>();
    input.CharacterLimit = static_cast<int>(StoredValues::PseudoCharacterLimit);
    input.Placeholder = "Your nickname";
    menu.PseudoField = &input;
    const Place rank = Row(2, 0.0f, RankRow);
    menu.RankContent = &RankPanel(screen, rank.Anchor, rank.Position);

    // Upgrades and Play.
    const Place upgrades = Row(3, 0.0f, UpgradesRow);
    TextAt(screen, "UpgradesTitle", upgrades.Anchor, upgrades.Position, {900.0f, 80.0f}, "UPGRADES", SmallestFontSize + 6.0f);
    menu.ReloadItem = &UpgradeCard(screen, "ReloadItem", -345.0f, Colors::Blue, "RELOAD", StopwatchIcon);
    menu.ResistanceItem = &UpgradeCard(screen, "ResistanceItem", 0.0f, Colors::Orange, "TOWER", TowerIcon);
    menu.BallWeightItem = &UpgradeCard(screen, "BallWeightItem", 345.0f, Colors::Pink, "BALL", CannonBallIcon);
    const Place play = Row(Gaps, 0.0f, PlayRow);
    menu.PlayButton = &ButtonAt(screen, "PlayButton", play.Anchor, play.Position, {780.0f, 230.0f}, Colors::Green, "PLAY", 130.0f);
    menu.PlayButton->AddComponent<PressFeedback>().Breathe = true;
}

} // namespace MenuScreens
