// Script: a parsed headless script, one command a line ('#' starts a comment):
//   frames N | wait S | press X Y | move DX DY | release | tap NAME | type [TEXT]
//   until PHASE [TIMEOUT_S] | set KEY int|float|text VALUE | dump | screenshot FILE.png
//   repeat N ... end
// The commands are one flat list in script order: a Repeat's block is the commands that
// follow it. ScriptParser builds a Script; HeadlessRunner runs it.
#pragma once

#include "app/common/ScriptCommand.h"

#include <string>
#include <string_view>
#include <vector>

namespace sinkshot {

class Script {
public:
    std::vector<ScriptCommand> Commands;

    TextSpan AddText(std::string_view text);
    std::string_view Text(TextSpan span) const { return std::string_view(texts).substr(span.Start, span.Size); }

private:
    std::string texts; // every command's texts, one after the other
};

} // namespace sinkshot
