// The explorer's places, for an idle explorer: the museum's ruins first, then the treasure holes,
// the dungeons and the portal's switches, each through its own tap on the map.
#include "engine/scene/entity.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/debug/autoplay_player.h"
#include "game/exploration/dungeon.h"
#include "game/exploration/museum.h"
#include "game/exploration/portal.h"
#include "game/exploration/treasure_hole.h"
#include "game/units/king.h"
#include "game/units/king_explorer_worker_holder.h"
#include "game/world/object_resources.h"

namespace game {
namespace {

bool Shown(const eng::Ref<eng::Entity>& e) {
    return e && e->activeInHierarchy();
}

// The "Tap" child of a place: what a finger meets.
eng::Entity* TapOf(const eng::Component* place) {
    eng::Transform* tap = place ? place->transform().Find("Tap") : nullptr;
    return tap ? &tap->entity() : nullptr;
}

}  // namespace

bool Autoplay_Player::SendExplorer() {
    King* king = King::Get();
    King_Explorer_Worker_Holder* holder = king ? king->king_Explorer_Worker_Holder.get() : nullptr;
    if (!holder || !holder->GetIdleExplorer()) return TapBedUpgrades();
    if (Museum* museum = Museum::Get(); museum && Shown(museum->objMuseumTakedownBubble))
        if (TapOnce(*museum->objMuseumTakedownBubble)) return true;
    for (Treasure_Hole* hole : world().FindAll<Treasure_Hole>())
        if (Shown(hole->objDiscoveryWorldUI))
            if (eng::Entity* tap = TapOf(hole->object_Resources.get()); tap && TapOnce(*tap)) return true;
    for (Dungeon* dungeon : world().FindAll<Dungeon>())
        if (dungeon->IsTapable())
            if (eng::Entity* tap = TapOf(dungeon); tap && TapOnce(*tap)) return true;
    for (Portal* portal : world().FindAll<Portal>())
        if (portal->IsTapable())
            if (eng::Entity* tap = TapOf(portal); tap && TapOnce(*tap)) return true;
    return TapBedUpgrades();
}

}  // namespace game
