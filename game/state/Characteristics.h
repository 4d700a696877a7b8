// Characteristics: the combat values of one side of a battle (ball weight, tower
// resistance, reload time). Records are made by the upgrade rules and never edited
// afterwards; a new record replaces an old one. They travel as compact JSON with one
// member per field, which is how the preference store keeps record types.
#pragma once

#include <nlohmann/json_fwd.hpp>

struct Characteristics {
    float WeightBall = 0;
    float ResistanceTower = 0;
    float ReloadTime = 0;
};

void to_json(nlohmann::json& json, const Characteristics& record);
// Throws nlohmann's exceptions on a missing member or a member of another type; the
// preference store turns that into "no value".
void from_json(const nlohmann::json& json, Characteristics& record);
