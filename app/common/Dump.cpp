#include "app/common/Dump.h"

#include "engine/audio/AudioLog.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/FloatText.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/WorldText.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleDump.h"
#include "game/state/DataState.h"

#include <cmath>
#include <cstdio>

namespace sinkshot {

namespace {
using nlohmann::json;

// A 32-bit float as the shortest decimal that reads back as it (2.8, not 2.7999999523).
double Shortest(float f) { return engine::ShortestFloat(f); }

// A record not yet made becomes a JSON null, so its key is still present for whoever reads the
// dump.
json Record(const std::shared_ptr<Characteristics>& c) {
    if (!c) return nullptr;
    return {{"WeightBall", Shortest(c->WeightBall)},
            {"ResistanceTower", Shortest(c->ResistanceTower)},
            {"ReloadTime", Shortest(c->ReloadTime)}};
}

json Prefs() {
    json prefs = json::object();
    for (const auto& [key, value] : engine::Settings::Store().Values()) {
        if (auto* i = std::get_if<int32_t>(&value))
            prefs[key] = *i;
        else if (auto* f = std::get_if<float>(&value))
            prefs[key] = Shortest(*f);
        else
            prefs[key] = std::get<std::string>(value);
    }
    return prefs;
}
// JSON numbers cannot hold NaN or the infinities (a stored float may be one): they are
// written as the texts the settings file uses, "NaN", "Infinity" and "-Infinity",
// wherever they occur, instead of the serialiser's silent null.
void NonFiniteAsText(json& value) {
    if (value.is_structured()) {
        for (json& member : value) NonFiniteAsText(member);
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isnan(number)) value = "NaN";
        else if (std::isinf(number)) value = number > 0 ? "Infinity" : "-Infinity";
    }
}
} // namespace

json DumpJson() {
    json dump;
    dump["phase"] = GameStateName(DataState::GameState);
    dump["frame"] = engine::Time::FrameCount();
    dump["time"] = engine::Time::GameTime();
    dump["prefs"] = Prefs();

    json screens = json::object();
    json texts = json::object();
    json tags = json::object();
    if (engine::Scene* scene = engine::SceneManager::Active()) {
        for (const char* name : {"MainMenu", "FindingOpponentMenu", "TutorialMenu", "InGameMenu", "WinMenu", "LoseMenu"})
            if (engine::SceneObject* screen = scene->FindRoot(name)) screens[name] = screen->ActiveSelf();
        scene->ForEachObject([&](engine::SceneObject& o) {
            if (o.IsRemoved()) return;
            if (o.Tag() != "Untagged") tags[o.Tag()] = tags.value(o.Tag(), 0) + 1;
            if (!o.ActiveInHierarchy()) return;
            if (auto* t = o.GetComponent<engine::Text>(); t && t->Enabled)
                texts[o.Path()] = t->text;
            else if (auto* w = o.GetComponent<engine::WorldText>(); w && w->Enabled)
                texts[o.Path()] = w->Text;
            else if (auto* field = o.GetComponent<engine::InputField>(); field && field->Enabled)
                texts[o.Path()] = field->GetText();
        });
    }
    dump["screens"] = screens;
    dump["records"] = {{"Player", Record(DataState::Player)}, {"BotPlayer", Record(DataState::BotPlayer)}};
    dump["towers"] = BattleDump::Towers();
    dump["cannons"] = BattleDump::Cannons();
    dump["texts"] = texts;

    json notifications = json::array();
    for (const auto& n : engine::LocalNotifications::Pending())
        notifications.push_back(
            {{"title", n.Title}, {"text", n.Text}, {"fireTime", n.FireTime}, {"channel", n.ChannelId}});
    dump["notifications"] = notifications;
    dump["analytics"] = engine::Analytics::Reports();
    dump["analyticsCount"] = engine::Analytics::Count();
    dump["sounds"] = engine::AudioLog::Plays();
    dump["vibrations"] = engine::AudioLog::Vibrations();
    dump["tags"] = tags;
    NonFiniteAsText(dump);
    return dump;
}

// A text the player typed may hold bytes that are not UTF-8: each is written as U+FFFD,
// as the settings file writes it, instead of stopping the run.
std::string DumpState() { return DumpJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

void PrintDump() {
    const std::string line = DumpState() + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

} // namespace sinkshot
