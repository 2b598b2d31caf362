#include "game/world/node_sprite_lists.h"

namespace game {

Node_Sprite_Lists::List Node_Sprite_Lists::Shared(std::vector<eng::SpritePtr> sprites) {
    std::vector<const eng::Sprite*> key;
    key.reserve(sprites.size());
    for (const eng::SpritePtr& s : sprites) key.push_back(s.get());
    List& list = lists_[std::move(key)];
    if (!list) list = std::make_shared<const std::vector<eng::SpritePtr>>(std::move(sprites));
    return list;
}

const std::vector<eng::SpritePtr>& Node_Sprite_Lists::None() {
    static const std::vector<eng::SpritePtr> none;
    return none;
}

}  // namespace game
