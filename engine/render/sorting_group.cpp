/*
 * Ties the group to the render service, and on destruction tolerates a world without that service.
 */
#include "engine/render/sorting_group.h"

#include "engine/render/render_service.h"
#include "engine/scene/world.h"

namespace eng {

void SortingGroup::OnCreate() { serial_ = world().Service<RenderService>().Add(*this); }

void SortingGroup::OnDestroy() {
    if (auto* s = world().FindService<RenderService>()) s->Remove(*this);
}

}  // namespace eng
