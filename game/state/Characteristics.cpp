#include "game/state/Characteristics.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>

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

void from_json(const nlohmann::json& json, Characteristics& record) {
    json.at("WeightBall").get_to(record.WeightBall);
    json.at("ResistanceTower").get_to(record.ResistanceTower);
    json.at("ReloadTime").get_to(record.ReloadTime);
}
