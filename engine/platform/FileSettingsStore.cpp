// FileSettingsStore: encoding, decoding and saving the desktop settings file.
// Parsing never throws (a damaged file is expected input, not an exceptional one), so
// every shape check is written out by hand.
#include "engine/platform/FileSettingsStore.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

constexpr const char* formatName = "sinkshot-settings";
constexpr int formatVersion = 1;

// Without the text forms the JSON library would write null for NaN and the infinities, which
// DecodeFloat() refuses, and the next load would treat the whole file as damaged.
json EncodeFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(value);
}

bool DecodeInt(const json& number, int32_t& out) {
    // The parser keeps non-negative integers as unsigned and negative ones as signed, so both
    // branches are needed: 30 is taken here, -5 further down. 2147483648 is refused rather than
    // wrapped to a negative number.
    if (number.is_number_unsigned()) {
        auto v = number.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<int32_t>(v);
        return true;
    }
    if (!number.is_number_integer()) return false;
    auto v = number.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(v);
    return true;
}

bool DecodeFloat(const json& number, float& out) {
    if (number.is_string()) {
        const auto& text = number.get_ref<const std::string&>();
        if (text == "NaN") out = std::numeric_limits<float>::quiet_NaN();
        else if (text == "Infinity") out = std::numeric_limits<float>::infinity();
        else if (text == "-Infinity") out = -std::numeric_limits<float>::infinity();
        else return false;
        return true;
    }
    // Integers pass this test too, so {"float": 1} reads as 1.0.
    if (!number.is_number()) return false;
    double v = number.get<double>();
    // Converting a double outside the float range is undefined, and no float wrote it.
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX)) return false;
    out = static_cast<float>(v);
    return true;
}

bool DecodeValue(const json& entry, SettingsValue& out) {
    // An empty object has no member for begin() to reach, and one naming two kinds would be
    // ambiguous, so both are refused.
    if (!entry.is_object() || entry.size() != 1) return false;
    auto member = entry.begin();
    if (member.key() == "int") {
        int32_t v = 0;
        if (!DecodeInt(member.value(), v)) return false;
        // The type of v selects the alternative held in `out`, and Encode() names the kind from
        // that alternative, so an int is written back as an int.
        out = v;
        return true;
    }
    if (member.key() == "float") {
        float v = 0;
        if (!DecodeFloat(member.value(), v)) return false;
        out = v;
        return true;
    }
    if (member.key() == "text") {
        if (!member.value().is_string()) return false;
        out = member.value().get<std::string>();
        return true;
    }
    return false;
}

} // namespace

FileSettingsStore::FileSettingsStore(const std::string& folder) : file(folder + "/settings.json", "settings") {
    auto text = file.Load();
    // A file there that could not be read: the values last this run only, and the player
    // is told as when the device refuses a write.
    if (file.ReadFailed()) writesRefused = true;
    // With no text, `values` stays empty; DocumentFile has already given any warning that was due.
    if (!text) return;
    std::string reason;
    if (!Decode(*text, values, reason)) {
        values.clear();
        file.SetAside(reason);
    }
}

// Only raises writesRefused: a later successful save does not lower it here, whereas SaveFailing()
// follows the latest save.
void FileSettingsStore::Persist() {
    if (!file.Save(Encode(values))) writesRefused = true;
}

std::string FileSettingsStore::Encode(const std::map<std::string, SettingsValue>& values) {
    json encoded = json::object();
    for (const auto& [key, value] : values) {
        // The double braces matter: the JSON library turns a list of pairs that start with a
        // string into an object, so 30 becomes {"int": 30} and not an array.
        if (auto* i = std::get_if<int32_t>(&value)) encoded[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value)) encoded[key] = {{"float", EncodeFloat(*f)}};
        else encoded[key] = {{"text", std::get<std::string>(value)}};
    }
    json document = {{"format", formatName}, {"version", formatVersion}, {"values", std::move(encoded)}};
    // The replace handler keeps dump() from throwing on a string with invalid UTF-8, which would
    // lose the save of every other value as well. Valid non-ASCII text is written unescaped.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool FileSettingsStore::Decode(const std::string& text, std::map<std::string, SettingsValue>& values,
                               std::string& reason) {
    values.clear();
    // The false argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        reason = "not valid JSON";
        return false;
    }
    if (!document.is_object()) {
        reason = "not a JSON object";
        return false;
    }
    auto format = document.find("format");
    // The order of the tests counts: presence, then type, then content, because get_ref() on a
    // value of another type throws.
    if (format == document.end() || !format->is_string() || format->get_ref<const std::string&>() != formatName) {
        reason = std::string("\"format\" is not \"") + formatName + "\"";
        return false;
    }
    auto version = document.find("version");
    // A version written as 1.0 is a floating-point number to the parser and is refused like a
    // wrong version.
    if (version == document.end() || !version->is_number_integer() || version->get<int64_t>() != formatVersion) {
        reason = "\"version\" is not " + std::to_string(formatVersion);
        return false;
    }
    auto stored = document.find("values");
    if (stored == document.end() || !stored->is_object()) {
        reason = "\"values\" is not an object";
        return false;
    }
    // One bad entry rejects the whole document. Skipping it would let the next Persist() write the
    // file without it, while a refusal makes the constructor set the file aside with that entry
    // still in it.
    for (auto entry = stored->begin(); entry != stored->end(); ++entry) {
        SettingsValue value;
        if (!DecodeValue(entry.value(), value)) {
            // Limits what a damaged file can put into the warning line: a key of 70 bytes shows
            // its first 64 followed by "...".
            std::string key = entry.key().size() > 64 ? entry.key().substr(0, 64) + "..." : entry.key();
            reason = "value of \"" + key + "\" is not one {\"int\"|\"float\"|\"text\": ...}";
            values.clear();
            return false;
        }
        values[entry.key()] = std::move(value);
    }
    return true;
}

} // namespace engine
