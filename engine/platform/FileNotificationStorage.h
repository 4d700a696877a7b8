// FileNotificationStorage: the notification schedule in a file ("notifications.json" in
// the desktop's data folder), with the settings file's guarantees: atomic replacement,
// damaged files moved aside with one warning, failed saves warned once and retried.
#pragma once

#include "engine/platform/DocumentFile.h"
#include "engine/platform/NotificationStorage.h"

namespace engine {

class FileNotificationStorage : public NotificationStorage {
public:
    explicit FileNotificationStorage(const std::string& path) : file(path, "notifications") {}

    std::optional<std::string> Load() override { return file.Load(); }
    void Save(const std::string& document) override { file.Save(document); }
    void SetAside(const std::string& reason) override { file.SetAside(reason); }

    const std::string& Path() const { return file.Path(); }

private:
    DocumentFile file;
};

} // namespace engine
