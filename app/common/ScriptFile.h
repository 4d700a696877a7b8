// ScriptFile: reads a headless script from a file or standard input ("-"), one line at a
// time into the ScriptParser, so that what a script costs stays bounded: at most
// ScriptParser::MaxBytes of text (a regular file larger than that is refused before it
// is read), and only a regular file (or a link to one) is read at all: a directory, a
// FIFO or a device given as the script is refused.
#pragma once

#include "app/common/Script.h"
#include "app/common/ScriptParser.h"

#include <optional>
#include <string>

namespace sinkshot {

std::optional<Script> ReadScriptFile(const std::string& path, float dt, ScriptError& error);

} // namespace sinkshot
