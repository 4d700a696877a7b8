// BallController: the record every fired ball carries: the weight it adds to the tower
// it lands in, and whether it is a big ball (which chooses the "+2" label). A gate's
// copies keep both values.
#pragma once

#include "engine/core/Component.h"

class BallController : public engine::ComponentBase<BallController> {
public:
    float Weight = 0.0f;
    bool IsSpecial = false;
};
