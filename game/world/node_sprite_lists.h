#pragma once
// The sprite lists map nodes show their states with, one of each: thousands of nodes of a few
// kinds are given the same pack, or build the same states from it, and each held its own copies
// (some 0.8 MB on a grown map). A list is never changed once shared: a node given other sprites
// takes another list.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/world_service.h"

namespace eng {
class World;
}

namespace game {

class Node_Sprite_Lists : public eng::WorldService {
public:
    using List = std::shared_ptr<const std::vector<eng::SpritePtr>>;

    explicit Node_Sprite_Lists(eng::World&) {}

    // The list of these sprites in this order: the one already held when there is one.
    List Shared(std::vector<eng::SpritePtr> sprites);
    // The list of n states a node builds from a shared source list (null: none): built and
    // shared once per source and count, as every node of a kind builds the same.
    List States(const List& source, int n);
    // The empty list, for a node given none.
    static const std::vector<eng::SpritePtr>& None();

private:
    std::map<std::vector<const eng::Sprite*>, List> lists_;
    struct Built {
        List source;  // held, so that no other list takes its address while the entry stands
        List states;
    };
    std::map<std::pair<const std::vector<eng::SpritePtr>*, int>, Built> states_;
};

}  // namespace game
