// FileFaults: the test-only fault hook.
#include "engine/platform/FileFaults.h"

#include <utility>

namespace engine {

namespace {
std::function<int(FileStep)> hook;
} // namespace

void FileFaults::Set(std::function<int(FileStep)> newHook) { hook = std::move(newHook); }

int FileFaults::At(FileStep step) { return hook ? hook(step) : 0; }

} // namespace engine
