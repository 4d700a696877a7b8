// The opponent search's tables: nicknames and flags, and their uniform draws.
#include "game/menus/CountryHelper.h"
#include "game/menus/PseudoGenerator.h"

#include "tests/game/GameTestFixture.h"

#include <filesystem>
#include <regex>
#include <string>

namespace {

// Compares the nickname and flag tables, and the random draws from them, with fixed expectations.
// Everything is held in sets, so order plays no part and duplicates collapse, and the plain game
// fixture is enough because no scene is needed.
class TablesTest : public GameTestFixture {};

} // namespace

TEST_F(TablesTest, NicknamesAreSeventyDistinctHandles) {
    const std::set<std::string_view> table(PseudoGenerator::Pseudos.begin(), PseudoGenerator::Pseudos.end());
    // A repeated nickname would be merged by the set and leave fewer than 70.
    EXPECT_EQ(table.size(), 70u);
    for (const char* named : {"WarStun", "FrostWhite", "KillMaster", "StormCar", "BladeFire"})
        EXPECT_TRUE(table.count(named)) << named;
    // Two or three capitalised words, then at most two digits. "WarStun" passes as War and Stun;
    // "Warstun" is a single word and fails.
    const std::regex handle("([A-Z][a-z]+){2,3}[0-9]{0,2}");
    for (const std::string_view name : table) EXPECT_TRUE(std::regex_match(std::string(name), handle)) << name;

    const auto drawn = Distinct([] { return PseudoGenerator::GetPseudo(); });
    // Equality works both ways: each name must turn up in the draws, and no draw may come from
    // outside the table.
    EXPECT_EQ(drawn, (std::set<std::string>(table.begin(), table.end())));
}

TEST_F(TablesTest, FlagsAreTheFortyFourCountryPictures) {
    // The uneven spelling, as in "136-Algeria", has to match the picture files, because some file
    // systems tell upper from lower case.
    const char* names[] = {
        "022-brazil",    "033-mexico",        "044-russia",       "055-india",       "066-canada",
        "072-austria",   "077-netherlands",   "121-england",      "128-croatia",     "129-bolivia",
        "136-Algeria",   "143-australia",     "154-turkey",       "165-poland",      "176-switzerland",
        "184-egypt",     "186-united states", "188-south africa", "189-peru",        "190-sweden",
        "191-denmark",   "192-greece",        "193-ireland",      "197-france",      "198-ukraine",
        "199-argentina", "201-colombia",      "205-norway",       "208-germany",     "209-belgium",
        "210-hungary",   "211-finland",       "213-romania",      "215-new zealand", "219-south korea",
        "222-iceland",   "225-uruguay",       "228-serbia",       "230-spain",       "237-jamaica",
        "241-japan",     "250-tunisia",       "259-slovenia",     "263-italy",
    };
    std::set<std::string> expected;
    for (const char* name : names) expected.insert(std::string("Images/Countries/") + name);
    // Catches a name listed twice here before the list is used as the reference.
    ASSERT_EQ(expected.size(), 44u);
    // The reference list names real pictures, so a draw never shows a missing flag.
    for (const std::string& path : expected)
        EXPECT_TRUE(std::filesystem::exists(SINKSHOT_SOURCE_DIR "/assets/" + path + ".png")) << path;

    EXPECT_EQ(Distinct([] { return CountryHelper::GetRandomCountry(); }), expected);
    EXPECT_EQ(CountryHelper::GetCountryPlayer(), "Images/Countries/186-united states");
}
