#include "game/state/Characteristics.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The shortest decimal that reads back as the same float, widened: 0.8f is written as
// 0.8 rather than 0.800000011920929, and still reads back bit for bit.
double ShortestWidening(float value) {
    char text[32];
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) return std::strtod(text, nullptr);
    }
    return static_cast<double>(value);
}

} // namespace

void to_json(nlohmann::json& json, const Characteristics& record) {
    json = nlohmann::json{
        {"WeightBall", ShortestWidening(record.WeightBall)},
        {"ResistanceTower", ShortestWidening(record.ResistanceTower)},
        {"ReloadTime", ShortestWidening(record.ReloadTime)},
    };
}

bool ReadRecord(const nlohmann::json& json, Characteristics& record) {
    if (!json.is_object()) return false;
    Characteristics read;
    const std::pair<const char*, float*> members[] = {
        {"WeightBall", &read.WeightBall},
        {"ResistanceTower", &read.ResistanceTower},
        {"ReloadTime", &read.ReloadTime},
    };
    for (const auto& [name, field] : members) {
        const auto member = json.find(name);
        // What nlohmann reads as a float: any number, and a boolean as 0 or 1.
        if (member == json.end() || !(member->is_number() || member->is_boolean())) return false;
        *field = member->get<float>();
    }
    record = read;
    return true;
}
