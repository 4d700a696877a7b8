// NotificationStorage: where LocalNotifications keeps its channels and schedule between
// runs. The desktop keeps a file (FileNotificationStorage); the browser backend gives a
// store of its own, apart from the game's settings so that dumps of those stay clean.
#pragma once

#include <optional>
#include <string>

namespace engine {

class NotificationStorage {
public:
    virtual ~NotificationStorage() = default;

    // The document saved last, or nothing when none was ever saved.
    virtual std::optional<std::string> Load() = 0;
    // Replaces the saved document. A failure is the storage's to report; the caller
    // keeps its state in memory and saves all of it again at the next change.
    virtual void Save(const std::string& document) = 0;
    // The loaded document is damaged for `reason`: keep it somewhere aside (never
    // delete it) and say so once.
    virtual void SetAside(const std::string& reason) = 0;
};

} // namespace engine
