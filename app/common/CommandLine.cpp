#include "app/common/CommandLine.h"

namespace sinkshot {

int RunFromCommandLine(int, char**) { return 0; }

} // namespace sinkshot
