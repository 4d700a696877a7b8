// CommandLine: the options of the sinkshot binary and the dispatch to a run mode.
#pragma once

namespace sinkshot {

int RunFromCommandLine(int argc, char** argv);

} // namespace sinkshot
