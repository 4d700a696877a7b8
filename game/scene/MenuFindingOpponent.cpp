// MenuFindingOpponent: the matchmaking screen's layout: a "searching" title, the
// player's card, a big VS, and the opponent's card with its flag, whose nickname,
// trophies and flag flick through the draws. The cards and the VS stand as one block in
// the middle of the room under the title, so a taller screen opens as much sky above the
// block as below it.
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/FindingOpponentManager.h"
#include "game/menus/SearchFoundMoment.h"
#include "game/scene/MenuScreens.h"
#include "game/scene/MenuWidgets.h"
#include "game/scene/UiFactory.h"

using namespace MenuWidgets;

namespace MenuScreens {

void BuildFindingOpponentMenu(engine::SceneObject& screen) {
    Backdrop(screen, Colors::Night);
    auto& search = screen.AddComponent<FindingOpponentManager>();
    const engine::Vec2 centre{0.5f, 0.5f};

    auto& moment = screen.AddComponent<SearchFoundMoment>();
    moment.Search = &search;
    moment.Title = &TextAt(screen, "SearchTitle", {0.5f, 1.0f}, {0.0f, -220.0f}, {1000.0f, 110.0f}, "SEARCHING...", 100.0f,
                           Colors::Yellow);
    moment.Hint = &TextAt(screen, "SearchHint", {0.5f, 1.0f}, {0.0f, -330.0f}, {1000.0f, 80.0f}, "Looking for a worthy opponent", SmallestFontSize);

    engine::SceneObject& player = PanelAt(screen, "PlayerCard", centre, {0.0f, 215.0f}, {860.0f, 300.0f}, Colors::Blue, 48.0f);
    TextAt(player, "YouLabel", {0.5f, 1.0f}, {0.0f, -50.0f}, {800.0f, 76.0f}, "YOU", SmallestFontSize, Colors::Yellow);
    search.PlayerPseudo = &TextAt(player, "PlayerPseudo", centre, {0.0f, 10.0f}, {830.0f, 100.0f}, "Player1", 84.0f);
    FitNickname(*search.PlayerPseudo);
    PictureAt(player, "TrophyIcon", centre, {-60.0f, -90.0f}, {80.0f, 80.0f}, TrophyIcon);
    search.PlayerTrophies = &TextAt(player, "PlayerTrophies", centre, {90.0f, -90.0f}, {160.0f, 80.0f}, "0", 64.0f,
                                    Colors::White, engine::TextAlign::Left);

    TextAt(screen, "Versus", centre, {0.0f, -45.0f}, {400.0f, 200.0f}, "VS", 180.0f, Colors::Yellow);

    engine::SceneObject& bot = PanelAt(screen, "BotCard", centre, {0.0f, -395.0f}, {860.0f, 400.0f}, Colors::Red, 48.0f);
    moment.Card = bot.GetComponent<engine::RectTransform>();
    engine::SceneObject& flag = PictureAt(bot, "BotPlayerCountry", centre, {0.0f, 105.0f}, {200.0f, 140.0f}, "");
    flag.GetComponent<engine::Image>()->CornerRadius = 16.0f; // a blank card until the first draw
    search.BotPlayerCountry = flag.GetComponent<engine::Image>();
    search.BotPlayerPseudo = &TextAt(bot, "BotPlayerPseudo", centre, {0.0f, -25.0f}, {830.0f, 100.0f}, "?", 84.0f);
    FitNickname(*search.BotPlayerPseudo);
    PictureAt(bot, "TrophyIcon", centre, {-60.0f, -125.0f}, {80.0f, 80.0f}, TrophyIcon);
    search.BotPlayerTrophies = &TextAt(bot, "BotPlayerTrophies", centre, {90.0f, -125.0f}, {160.0f, 80.0f}, "?", 64.0f,
                                       Colors::White, engine::TextAlign::Left);
}

} // namespace MenuScreens
