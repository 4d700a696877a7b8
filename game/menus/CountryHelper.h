// CountryHelper: the flags the opponent search shows for a matched opponent. Each entry
// names a picture under "Images/Countries/"; the names are resource names, spelled as
// the files are (one capital, spaces included).
#pragma once

#include <array>
#include <string>
#include <string_view>

class CountryHelper {
public:
    CountryHelper() = delete;

    // The resource path of one flag, uniformly at random (one integer draw in [0, 44)).
    static std::string GetRandomCountry();
    // The player's own flag; nothing in the game shows it yet.
    static std::string GetCountryPlayer();

private:
    static const std::array<std::string_view, 44> Countries;
    static constexpr const char* Folder = "Images/Countries/";
};
