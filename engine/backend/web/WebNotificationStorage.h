// WebNotificationStorage: the browser keeps the notification channels and schedule as
// one document in localStorage under "sinkshot-notifications", apart from the game's
// settings (prefix "sinkshot:") so that the settings' dumps stay clean. A damaged
// document is copied aside under a key with the time appended, never deleted.
#pragma once

#include "engine/platform/NotificationStorage.h"

namespace engine::backend {

class WebNotificationStorage : public NotificationStorage {
public:
    std::optional<std::string> Load() override;
    void Save(const std::string& document) override;
    void SetAside(const std::string& reason) override;

private:
    bool warnedSave = false;
};

} // namespace engine::backend
