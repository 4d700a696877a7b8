#include "engine/core/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetAspect(float heightOverWidth) {
    width = ReferenceWidth;
    height = std::max(ReferenceHeight, ReferenceWidth * heightOverWidth);
}

void Screen::SetSize(float referenceWidth, float referenceHeight) {
    width = referenceWidth;
    height = referenceHeight;
}

} // namespace engine
