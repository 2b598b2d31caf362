/*
 * Climbs from the element through its parents; one enabled group with interactable off is enough
 * to answer false.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/entity.h"

namespace eng {

bool GroupsAllowInteraction(const Entity& e) {
    for (const Transform* t = &e.transform(); t; t = t->parent())
    {
        UIParts parts = PartsOf(t->entity());
        for (int i = 0; i < parts.groupCount; ++i)
            if (parts.groups[i]->isActiveAndEnabled() && !parts.groups[i]->interactable) return false;
    }
    return true;
}

}  // namespace eng
