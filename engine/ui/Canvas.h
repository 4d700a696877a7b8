// Canvas: marks the root of a screen. Its rectangle is the whole screen space (minus
// the safe area when it is safe-area aware, as it is unless told otherwise); canvases
// draw in SortOrder, then scene order. A canvas coming or going, or a change of its
// safe-area awareness, marks its screen for the layout.
// A screen whose backdrop hides nearly all of the world says so with CoversWorld: while
// one is shown, the renderer keeps the world as it was when the screen opened (a still
// picture, drawn once) and spends nothing on drawing it again; the world's logic runs on.
// In a landscape window it covers only the column, unless it also SpansWorld.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Canvas : public ComponentBase<Canvas> {
public:
    int SortOrder = 0;
    // Drawn across the world's whole view where a window is wider than the screens'
    // column (Letterbox::WorldSpan), as a backdrop over the world: its widgets may reach
    // past the screen's sides to cover it. Elsewhere the same as any canvas.
    bool SpansWorld = false;
    bool CoversWorld = false;

    bool SafeAreaAware() const { return safeAreaAware; }
    void SetSafeAreaAware(bool aware);

    void Attached() override;
    void Detached() override;

private:
    bool safeAreaAware = true;
};

} // namespace engine
