// Rank: one rank of the trophy ladder as a fresh record: its lower-case name, its
// picture name ("rank-" + name, loaded from "Images/") and its threshold in trophies.
#pragma once

#include <cstdint>
#include <string>

struct Rank {
    std::string Name;
    std::string Image;
    int32_t Trophy = 0;
};
