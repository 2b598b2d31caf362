/*
 * Collects warnings in one shared list; Add appends to it, and Take hands it over and leaves it
 * empty.
 */
#include "game/tools/gdd/sync_warnings.h"

#include <utility>

#include "engine/core/static_registry.h"

namespace Wrenlow::Gdd {
namespace {

eng::Static<std::vector<std::string>> pending;

}  // namespace

void Sync_Warnings::Add(std::string warning) { pending->push_back(std::move(warning)); }

std::vector<std::string> Sync_Warnings::Take() { return std::exchange(pending.get(), {}); }

}  // namespace Wrenlow::Gdd
