// PseudoGenerator: the nicknames the opponent search shows for a matched opponent.
// A fixed table of 70 distinct handles, constant data ready before any code runs.
#pragma once

#include <array>
#include <string>
#include <string_view>

class PseudoGenerator {
public:
    PseudoGenerator() = delete;

    static const std::array<std::string_view, 70> Pseudos;

    // One entry, uniformly at random (one integer draw in [0, 70)).
    static std::string GetPseudo();
};
