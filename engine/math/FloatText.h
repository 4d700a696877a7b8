// FloatText: a 32-bit float as the shortest decimal text that reads back as the same
// float (2.8, not 2.79999995). Written with snprintf because the browser build's
// standard library has no floating-point to_chars.
#pragma once

#include <string>

namespace engine {

std::string ShortestFloatText(float value);
// The same value widened to the double nearest to that shortest decimal.
double ShortestFloat(float value);

} // namespace engine
