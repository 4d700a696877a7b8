// TextAlign: where a line of text sits on its alignment line.
#pragma once

namespace engine {

enum class TextAlign { Left, Center, Right };

} // namespace engine
