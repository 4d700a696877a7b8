// QuotedText: a piece of outside input (a script token, an option's value, a stored
// text) as messages show it: in double quotes, control bytes as \xNN so that nothing
// typed or stored reaches the terminal as a control sequence, and at most MaxQuotedBytes
// of it, with the full length said after the cut. The one helper for every such
// message, in the engine and the command line alike.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr size_t MaxQuotedBytes = 80;

std::string Quoted(std::string_view text);

} // namespace engine
