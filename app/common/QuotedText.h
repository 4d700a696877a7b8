// QuotedText: a piece of outside input (a script token, an option's value) as error
// messages show it: in double quotes, control bytes as \xNN so that nothing typed
// reaches the terminal as a control sequence, and at most MaxQuotedBytes of it, with
// the full length said after the cut.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sinkshot {

inline constexpr size_t MaxQuotedBytes = 80;

std::string Quoted(std::string_view text);

} // namespace sinkshot
