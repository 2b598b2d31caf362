#include "engine/ui/canvas_group.h"

#include "engine/scene/entity.h"

namespace eng {

bool GroupsAllowInteraction(const Entity& e) {
    for (const Transform* t = &e.transform(); t; t = t->parent())
        for (CanvasGroup* g : t->entity().GetComponents<CanvasGroup>())
            if (g->isActiveAndEnabled() && !g->interactable) return false;
    return true;
}

}  // namespace eng
