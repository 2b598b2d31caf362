#pragma once
// Per-world entries of design data: entry world - 1 serves world world (world 0 is the base).
// A world without its own entry is a designer's gap: the base is used and the gap logged once
// per list and world, never read past the end of the list.
#include <string>
#include <vector>

namespace game {

// Logs that what has no entry for world, the first time only (until the statics are reset).
void LogMissingWorldEntry(const std::string& what, int world);

// The entry of that world, or null for the base world and, logged, for a world the list lacks.
template <class T>
const T* PerWorldEntry(const std::vector<T>& list, int world, const std::string& what) {
    if (world < 1) return nullptr;
    if (static_cast<std::size_t>(world) > list.size()) {
        LogMissingWorldEntry(what, world);
        return nullptr;
    }
    return &list[static_cast<std::size_t>(world - 1)];
}

}  // namespace game
