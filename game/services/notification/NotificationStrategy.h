// NotificationStrategy: one reminder request: which schedule, whether to clear the app's
// earlier notifications first, and the title and text every notification carries.
#pragma once

#include "game/services/notification/NotificationStrategyTypes.h"

#include <string>

namespace Quorvale::Notification::Models {

struct NotificationStrategy {
    NotificationStrategyTypes Type = NotificationStrategyTypes::SHORT;
    bool CancelExisting = true;
    std::string Title;
    std::string Text;
};

} // namespace Quorvale::Notification::Models
