#include "engine/render/sorting_group.h"

#include "engine/render/render_service.h"
#include "engine/scene/world.h"

namespace eng {

void SortingGroup::OnCreate() { serial_ = world().Service<RenderService>().NextSerial(); }

}  // namespace eng
