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
// Reads a record that to_json wrote. False, with the record left as it was, when the
// JSON is not an object or a member is missing or not a number; it never throws, since
// the browser build has no exceptions. The preference store turns false into "no value".
bool ReadRecord(const nlohmann::json& json, Characteristics& record);
