/*
 * Holds the one shared client that Current hands out as a plain pointer, which Install replaces.
 */
#include "engine/platform/social_platform.h"

#include "engine/core/static_registry.h"

namespace eng {
namespace {

Static<std::shared_ptr<SocialPlatform>> current{};

}  // namespace

SocialPlatform* SocialPlatform::Current() { return current.get().get(); }

void SocialPlatform::Install(std::shared_ptr<SocialPlatform> client) { current = std::move(client); }

}  // namespace eng
