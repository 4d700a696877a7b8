// ReminderPermission: whether the player may be asked to let the game deliver its
// reminders, and their answer. Only a platform that can deliver reminders asks (the
// browser build, where an installed app wakes on periodic background sync); everywhere
// else the answer is Unavailable and nothing is ever asked.
//
// A browser lets a page ask for permission only from inside a gesture, so the game does
// not ask itself: it names the widget of its "yes", and the platform asks inside the
// tap that lands on it. The answer is kept by the platform (web storage), apart from the
// game's stored values.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class ReminderAnswer { Unavailable, NotAsked, Granted, Declined };

class ReminderPermission {
public:
    // What the platform says now.
    static ReminderAnswer Answer();
    // The next tap on the active widget named `yesWidget` asks the player's browser.
    static void AskOnTapOf(const std::string& yesWidget);
    // Forgets an armed ask (the prompt went away unanswered).
    static void CancelAsk();
    // The player said no: remembered, and never asked again.
    static void Decline();

    // The platform's half, set by the browser backend (and by tests).
    struct Backend {
        std::function<ReminderAnswer()> Answer;
        std::function<void(const std::string&)> AskOnTapOf;
        std::function<void()> CancelAsk;
        std::function<void()> Decline;
    };
    static void Use(Backend backend);
    // Forgets the platform's half (the engine's Reset does too).
    static void Reset();
};

} // namespace engine
