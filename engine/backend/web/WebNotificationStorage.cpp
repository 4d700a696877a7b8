/*
 * Stores the notification document unparsed under one browser key: Load reads it, Save overwrites
 * it and also passes it to the reminders mirror, and SetAside rereads it through Load to copy a
 * damaged one to a second key.
 */
#include "engine/backend/web/WebNotificationStorage.h"

#include "engine/core/Log.h"

#include <chrono>
#include <cstdlib>

extern "C" {
char* sinkshot_web_document_load(const char* name);
int sinkshot_web_document_save(const char* name, const char* text);
void sinkshot_web_reminders_mirror(const char* document);
}

namespace engine::backend {

namespace {
constexpr const char* DocumentKey = "sinkshot-notifications";
}

std::optional<std::string> WebNotificationStorage::Load() {
    char* text = sinkshot_web_document_load(DocumentKey);
    if (!text) return std::nullopt;
    std::string document(text);
    // Load owns the returned text, so it frees it once copied.
    std::free(text);
    return document;
}

void WebNotificationStorage::Save(const std::string& document) {
    // The service worker reads its copy in IndexedDB (it cannot reach localStorage).
    sinkshot_web_reminders_mirror(document.c_str());
    // Nonzero means stored, which rearms the warning: a run of refused saves logs once, and a
    // refusal after a success logs again.
    if (sinkshot_web_document_save(DocumentKey, document.c_str())) {
        warnedSave = false;
        return;
    }
    if (!warnedSave) Log::Warning("notifications: the browser refused to store the schedule; kept for this visit");
    warnedSave = true;
}

void WebNotificationStorage::SetAside(const std::string& reason) {
    auto damaged = Load();
    if (!damaged) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    // For example sinkshot-notifications.damaged-1700000000; the original stays under its own key
    // until the next Save.
    const std::string aside = std::string(DocumentKey) + ".damaged-" + std::to_string(seconds);
    sinkshot_web_document_save(aside.c_str(), damaged->c_str());
    Log::Warning("notifications: the stored schedule is damaged (" + reason + "); kept it as " + aside +
                 " and started empty");
}

} // namespace engine::backend
