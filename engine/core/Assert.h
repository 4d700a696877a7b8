// Assert: the one check for programmer errors: a contract of how the code or a scene is
// built (a child or a component that a component finds by name, a slot index inside the
// physics world). Active in the debug and sanitizer builds; compiled out, condition and
// message unevaluated, where NDEBUG is set (the release and the web release builds).
// A failed check prints where it failed and its message, which names the object and what
// is missing, and aborts.
//
// Never for outside input (a save file, a script line, an asset, the page's query): that
// gets a clear message and a safe outcome instead, in every build.
//
//   SINKSHOT_ASSERT(fill, "\"" + bar.Path() + "\" has no child \"Fill\"");
#pragma once

#include <string>

namespace engine {

// Prints "file:line: assertion failed: condition: message" to stderr and aborts.
[[noreturn]] void AssertFailed(const char* condition, const std::string& message, const char* file, int line);

} // namespace engine

#ifdef NDEBUG
#define SINKSHOT_ASSERT(condition, message) ((void)0)
#else
#define SINKSHOT_ASSERT(condition, message) \
    ((condition) ? (void)0 : ::engine::AssertFailed(#condition, (message), __FILE__, __LINE__))
#endif
