/*
 * Warns once per pair of list name and world, remembering reported pairs in one set that all
 * callers share.
 */
#include "game/world/per_world.h"

#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/static_registry.h"

namespace game {

namespace {
eng::Static<std::set<std::pair<std::string, int>>> logged;
}  // namespace

void LogMissingWorldEntry(const std::string& what, int world) {
    // The insert both tests and records the pair.
    if (!logged->insert({what, world}).second) return;
    eng::Log::Warning(what + " has no entry for world " + std::to_string(world) + "; the base one is used.");
}

}  // namespace game
