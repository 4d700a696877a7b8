/*
 * Passes each call to the matching function of one stored backend, checking it first because
 * calling an empty std::function throws. Without that function, Answer reports Unavailable and the
 * other calls do nothing.
 */
#include "engine/platform/ReminderPermission.h"

#include "engine/core/BoundState.h"
#include "engine/platform/LocalNotificationsState.h"

namespace engine {

namespace {
ReminderPermission::Backend& Current() { return BoundState<LocalNotificationsState>::Get().Permission; }
} // namespace

ReminderAnswer ReminderPermission::Answer() {
    return Current().Answer ? Current().Answer() : ReminderAnswer::Unavailable;
}

void ReminderPermission::AskOnTapOf(const std::string& yesWidget) {
    if (Current().AskOnTapOf) Current().AskOnTapOf(yesWidget);
}

void ReminderPermission::CancelAsk() {
    if (Current().CancelAsk) Current().CancelAsk();
}

void ReminderPermission::Decline() {
    if (Current().Decline) Current().Decline();
}

// Replaces the backend as a whole: a function left empty in the new one does not keep its former
// value.
void ReminderPermission::Use(Backend backend) { Current() = std::move(backend); }

void ReminderPermission::Reset() { Current() = Backend{}; }

} // namespace engine
