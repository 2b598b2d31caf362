/*
 * Chooses where a load is put down by falling back step by step: the museum for explorers, the
 * class's own point, the hunters' point, and last the King's anchor. The result is a world
 * position read at the time of the call, so a moved point counts at once.
 */
#include "game/units/king_unload_positions.h"

#include "game/units/exploration_places.h"
#include "game/world/king_anchor.h"

namespace game {

eng::Vec3 King_Unload_Positions::GetUnloadPosition(eng::World& world, Worker_Group_Type type) {
    const King_Unload_Positions* k = Of(world);
    if (!k) return King_Anchor::Of(world).Position();
    using T = Worker_Group_Type;
    // Explorers unload at the museum, where there is one.
    if (type == T::Explorer)
        if (const Museum_Base* museum = Museum_Base::Of(world)) return museum->transform().position();
    const eng::Ref<eng::Entity>* at = &k->hunterUnloadPosition;
    switch (type) {
        case T::Miner: at = &k->stoneUnloadPosition; break;
        case T::Woodcutter: at = &k->woodUnloadPosition; break;
        case T::Harvester: at = &k->fruitUnloadPosition; break;
        case T::Builder: at = &k->builderUnloadPosition; break;
        case T::Farmer: at = &k->farmerUnloadPosition; break;
        default: break;
    }
    // A farmer without a farmer point, say, gets the hunters' here.
    if (!*at) at = &k->hunterUnloadPosition;
    return *at ? (*at)->transform().position() : King_Anchor::Of(k->world()).Position();
}

}  // namespace game
