// ReplayRunner: the headless platform of --replay: every recorded frame in turn, its
// events handed to the game as the recorded platform handed them (input queued, the
// focused field's text set, the canvas resized), then the frame of its recorded
// duration; --dump-every dumps after each, --dump at the end. Exit codes: 0 played, 2
// an event that cannot act (the game took another course than the recorded run's).
#pragma once

#include "app/common/Options.h"
#include "app/common/Replay.h"
#include "engine/backend/Platform.h"

namespace sinkshot {

class ReplayRunner : public engine::backend::Platform {
public:
    // Call once the game is set up from the replay's start (SetUpGame).
    ReplayRunner(const Options& options, Replay replay);

    int Run(const engine::backend::FrameCallback& frame) override;

private:
    struct Apply; // hands one event to the game (a visitor over the event types)

    int Fail(int line, const std::string& reason) const;

    Options options;
    Replay replay;
    bool calendarPinned = false;
    int64_t calendar = 0;
};

} // namespace sinkshot
