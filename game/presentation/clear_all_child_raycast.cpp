/*
 * Collects the images and texts under an element and turns off their raycastTarget, refilling both
 * lists on each run.
 */
#include "game/presentation/clear_all_child_raycast.h"

#include "engine/scene/entity.h"

namespace game {
namespace {

template <class G>
void ClearBelow(eng::Entity& self, std::vector<eng::Ref<G>>& found) {
    found.clear();
    for (G* g : self.GetComponentsInChildren<G>()) {
        found.emplace_back(g);
        // The element's own graphic can be among those found; it is listed but keeps its setting.
        if (&g->entity() != &self) g->raycastTarget = false;
    }
}

}  // namespace

void ClearAllChildRaycast::DisableAllRaycast() {
    ClearBelow(entity(), imagesInChild);
    ClearBelow(entity(), textsInChild);
}

}  // namespace game
