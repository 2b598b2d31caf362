#pragma once
// Sort keys of world drawing (the rules are in render_service.h).
#include <cstdint>
#include <span>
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

// Appends the keys of the enabled sorting groups on and above an entity, outermost first.
void AppendGroupPath(Entity& e, const RenderService& service, std::vector<SortKey>& out);
// A path is the keys of the groups a thing sorts in, outermost first, then the thing's own key.
bool DrawsBefore(std::span<const SortKey> a, std::span<const SortKey> b);

}  // namespace eng
