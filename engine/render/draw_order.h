#pragma once
// Sort keys of world drawing (the rules are in render_service.h).
#include <cstdint>
#include <vector>

namespace eng {

class Entity;
class RenderService;

struct SortKey {
    int layer = 0;
    int order = 0;
    float z = 0;  // world z; larger draws first
    std::uint64_t serial = 0;
};

// The keys of the enabled sorting groups on and above an entity (outermost first), then the
// drawn thing's own key.
using SortPath = std::vector<SortKey>;

SortPath GroupPath(Entity& e, const RenderService& service);
bool DrawsBefore(const SortPath& a, const SortPath& b);

}  // namespace eng
