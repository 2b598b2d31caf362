#pragma once
// Sorts every sprite at or below its entity as one block: the block takes the group's sorting
// layer, order and map place among the others, and inside it the sprites sort by their own.
// Groups nest. A disabled group has no effect.
#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace eng {

class SortingGroup : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    std::uint64_t serial() const { return serial_; }
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::uint64_t serial_ = 0;
};

}  // namespace eng
