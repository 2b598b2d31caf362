#pragma once
// Asks for cache lines ahead of their use, so that the misses of a loop over objects lying apart
// overlap instead of coming one after the other.
#include <cstddef>

namespace eng {

// The lines from at on. Always inlined: a call doing nothing but fetch is dropped as useless.
[[gnu::always_inline]] inline void FetchLines(const void* at, std::size_t lines) {
    for (std::size_t line = 0; line < lines; ++line) __builtin_prefetch(static_cast<const char*>(at) + line * 64);
}

}  // namespace eng
