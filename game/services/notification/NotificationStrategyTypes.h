// NotificationStrategyTypes: which fixed reminder schedule a request uses, counted in
// days from the request: SHORT 1, 3, 7; LONG 3, 7, 30; MIXED 1, 3, 7, 14, 30. Any other
// value schedules nothing. Stored as a 32-bit integer.
#pragma once

#include <cstdint>

namespace Quorvale::Notification {

enum class NotificationStrategyTypes : int32_t {
    SHORT = 0,
    LONG = 1,
    MIXED = 2,
};

} // namespace Quorvale::Notification
