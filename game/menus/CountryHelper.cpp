/*
 * Builds flag resource paths by joining the folder and a name from a fixed table, either drawn at
 * random or fixed for the player.
 */
#include "game/menus/CountryHelper.h"

#include "engine/core/Random.h"

// The size is fixed at 44 in the declaration too: with fewer names the rest would be empty and
// could still be drawn, giving only the folder.
const std::array<std::string_view, 44> CountryHelper::Countries = {
    "022-brazil",      "033-mexico",       "044-russia",         "055-india",       "066-canada",
    "072-austria",     "077-netherlands",  "121-england",        "128-croatia",     "129-bolivia",
    "136-Algeria",     "143-australia",    "154-turkey",         "165-poland",      "176-switzerland",
    "184-egypt",       "186-united states", "188-south africa",  "189-peru",        "190-sweden",
    "191-denmark",     "192-greece",       "193-ireland",        "197-france",      "198-ukraine",
    "199-argentina",   "201-colombia",     "205-norway",         "208-germany",     "209-belgium",
    "210-hungary",     "211-finland",      "213-romania",        "215-new zealand", "219-south korea",
    "222-iceland",     "225-uruguay",      "228-serbia",         "230-spain",       "237-jamaica",
    "241-japan",       "250-tunisia",      "259-slovenia",       "263-italy",
};

std::string CountryHelper::GetRandomCountry() {
    // The upper bound is excluded, so the last index is 43. Index 7 gives
    // "Images/Countries/121-england".
    const int index = engine::Random::Range(0, static_cast<int>(Countries.size()));
    return std::string(Folder) + std::string(Countries[index]);
}

std::string CountryHelper::GetCountryPlayer() { return std::string(Folder) + "186-united states"; }
