/*
 * Reports a failed check and ends the process; the flush comes first because abort need not flush
 * streams.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void AssertFailed(const char* condition, const std::string& message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s: %s\n", file, line, condition, message.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace engine
