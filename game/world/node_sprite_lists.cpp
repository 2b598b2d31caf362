/*
 * Shares sprite lists through two maps, one keyed by the sprite pointers in order, the other by
 * source list and state count. States stores its results through Shared, so different sources that
 * build the same sprites end up with one list.
 */
#include "game/world/node_sprite_lists.h"

#include "game/world/node_state_rules.h"

namespace game {

Node_Sprite_Lists::List Node_Sprite_Lists::Shared(std::vector<eng::SpritePtr> sprites) {
    std::vector<const eng::Sprite*> key;
    key.reserve(sprites.size());
    for (const eng::SpritePtr& s : sprites) key.push_back(s.get());
    List& list = lists_[std::move(key)];
    // The stored list holds the sprites, so the raw pointers in its key stay valid as long as the
    // entry.
    if (!list) list = std::make_shared<const std::vector<eng::SpritePtr>>(std::move(sprites));
    return list;
}

Node_Sprite_Lists::List Node_Sprite_Lists::States(const List& source, int n) {
    const std::vector<eng::SpritePtr>& from = source ? *source : None();
    // A short source warns as it builds: it is built each time, as before.
    if (from.size() < 4) return Shared(BuildStateSprites(from, n));
    Built& built = states_[{source.get(), n}];
    if (!built.states) built = {source, Shared(BuildStateSprites(from, n))};
    return built.states;
}

const std::vector<eng::SpritePtr>& Node_Sprite_Lists::None() {
    static const std::vector<eng::SpritePtr> none;
    return none;
}

}  // namespace game
