/*
 * Orders world drawing by paths of sort keys: AppendGroupPath collects the keys of the active
 * groups around an entity, and DrawsBefore compares two such paths key by key from the outermost
 * inward.
 */
#include "engine/render/draw_order.h"

#include <algorithm>

#include "engine/render/render_service.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/entity.h"

namespace eng {

namespace {
bool KeyBefore(const SortKey& a, const SortKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.serial < b.serial;
}
}  // namespace

void AppendGroupPath(Entity& e, const RenderService& service, std::vector<SortKey>& out) {
    const std::size_t first = out.size();
    for (Transform* t = &e.transform(); t; t = t->parent()) {
        SortingGroup* g = t->entity().GetComponent<SortingGroup>();
        if (!g || !g->isActiveAndEnabled()) continue;
        out.push_back({service.SortingLayerIndex(g->sortingLayerName), g->sortingOrder, t->position().z, g->serial()});
    }
    // The walk climbed from the entity to its root, so just the keys added here are turned round;
    // what out already held stays put.
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

bool DrawsBefore(std::span<const SortKey> a, std::span<const SortKey> b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (KeyBefore(a[i], b[i])) return true;
        if (KeyBefore(b[i], a[i])) return false;
    }
    // With a shared start the shorter path goes first; equal paths give false, as a sort's strict
    // order needs.
    return a.size() < b.size();
}

}  // namespace eng
