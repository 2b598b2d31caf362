// The explorer's places, for an idle explorer: the museum's ruins first, then the treasure holes,
// the dungeons and the portal's switches, each through its own tap on the map. With a portal
// token in hand, the world button opens the portal's panel, where the token opens the next world
// and the warp takes the village there; a trip to a world already open goes through its row.
#include "engine/scene/entity.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/debug/autoplay_needs.h"
#include "game/debug/autoplay_player.h"
#include "game/debug/autoplay_worlds.h"
#include "game/exploration/dungeon.h"
#include "game/exploration/museum.h"
#include "game/exploration/portal.h"
#include "game/exploration/portal_item.h"
#include "game/exploration/portal_panel.h"
#include "game/exploration/portal_ui.h"
#include "game/exploration/treasure_hole.h"
#include "game/exploration/world_unlock.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/units/king.h"
#include "game/units/king_explorer_worker_holder.h"
#include "game/world/object_resources.h"

namespace game {
namespace {

// The "Tap" child of a place: what a finger meets.
eng::Entity* TapOf(const eng::Component* place) {
    eng::Transform* tap = place ? place->transform().Find("Tap") : nullptr;
    return tap ? &tap->entity() : nullptr;
}

bool IsLocked(const Portal_Item& row) {
    return row.objLocked && row.objLocked->activeSelf();
}

// A world the token can open: shipped, and its row wears the lock (also while the panel is shut).
Portal_Item* WorldToOpen(Portal_Panel& panel) {
    for (const eng::Ref<Portal_Item>& row : panel.portal_Items)
        if (row && row->portalData.worldIndex < Portal_Panel::kFirstClosedWorld && IsLocked(*row))
            return row.get();
    return nullptr;
}

Portal_Item* RowOf(Portal_Panel& panel, int world) {
    for (const eng::Ref<Portal_Item>& row : panel.portal_Items)
        if (row && row->portalData.worldIndex == world) return row.get();
    return nullptr;
}

// A locked world is opened only when its unlock's quote stands.
bool HasToken(const Portal_Panel& panel) {
    return QuoteWorldUnlock(panel.minimapSelected.worldIndex, Village::Of(panel.world())).CanExecute();
}

King_Explorer_Worker_Holder* Explorers(eng::World& world) {
    King* king = King::Of(world);
    return king ? king->king_Explorer_Worker_Holder.get() : nullptr;
}

}  // namespace

bool Autoplay_Player::AnswerPortalPanel() {
    Portal_Panel* panel = Portal_Panel::Of(world());
    if (!panel || !panel->IsShow()) return false;
    if (Shown(panel->objUnlockPanel))
        return HasToken(*panel) ? Press(panel->btnUnlock) : Press(panel->btnUnlockClose);
    Portal_Item* row = HasToken(*panel) ? WorldToOpen(*panel) : nullptr;
    if (!row && travelTo_ >= 0) row = RowOf(*panel, travelTo_);
    travelTo_ = -1;
    return row && !(IsLocked(*row) && !HasToken(*panel)) ? Press(row->btn)
                                                             : Press(panel->btnMinimapClose);
}

bool Autoplay_Player::OpenTravelPanel() {
    for (Portal_UI* button : world().FindAll<Portal_UI>())
        if (Press(button->btn)) return true;
    return false;
}

bool Autoplay_Player::Travel() {
    Portal_Panel* panel = Portal_Panel::Of(world());
    if (stays || !panel || panel->IsShow() || !HasToken(*panel) || !WorldToOpen(*panel)) return false;
    return OpenTravelPanel();
}

// An idle explorer with no place left here: the trip to where his work is.
bool Autoplay_Player::Revisit() {
    King_Explorer_Worker_Holder* holder = Explorers(world());
    Portal_Panel* panel = Portal_Panel::Of(world());
    Save* save = HeldSave();
    if (stays || !holder || !holder->GetIdleExplorer() || !panel || panel->IsShow() || !save || ExplorerPlace())
        return false;
    const int world = WorldToRevisit(*save);
    if (world < 0) return false;
    travelTo_ = world;
    return OpenTravelPanel();
}

eng::Entity* Autoplay_Player::ExplorerPlace() {
    if (Museum* museum = Museum::Of(world()); museum && Shown(museum->objMuseumTakedownBubble))
        if (!Recently(*museum->objMuseumTakedownBubble)) return museum->objMuseumTakedownBubble.get();
    for (Treasure_Hole* hole : world().FindAll<Treasure_Hole>())
        if (Shown(hole->objDiscoveryWorldUI))
            if (eng::Entity* tap = TapOf(hole->object_Resources.get()); tap && !Recently(*tap)) return tap;
    for (Dungeon* dungeon : world().FindAll<Dungeon>())
        if (dungeon->IsTapable())
            if (eng::Entity* tap = TapOf(dungeon); tap && !Recently(*tap)) return tap;
    for (Portal* portal : world().FindAll<Portal>())
        if (!portal->IsUnlocked() && portal->IsTapable())  // a restored one only opens the travel panel
            if (eng::Entity* tap = TapOf(portal); tap && !Recently(*tap)) return tap;
    return nullptr;
}

bool Autoplay_Player::IsExplorerPriceShort() {
    const Save_Data* data = WorldData();
    if (!explorerPrice_ || !data) return false;
    if (data->inventory.GetStorageAmount(explorerPrice_->currency) < explorerPrice_->quantity) return true;
    explorerPrice_.reset();
    return false;
}

bool Autoplay_Player::IsTripFoodShort() {
    const Game_Settings* settings = HeldSettings();
    if (!settings) return false;
    const GameSettingData& s = settings->gameSettingData;
    const Price_Line trip = CostLine(s.explorerRequestCurrencyCost, s.explorerRequestPrice);
    return trip.currency == Currency_Type::Food &&
           game::IsTripFoodShort(Roster(), trip.quantity, s.explorerUnlockAtWorkerCount);
}

bool Autoplay_Player::SendExplorer() {
    King_Explorer_Worker_Holder* holder = Explorers(world());
    if (!holder || !holder->GetIdleExplorer() || IsExplorerPriceShort() || IsTripFoodShort())
        return TapBedUpgrades();
    if (eng::Entity* place = ExplorerPlace(); place && TapOnce(*place)) return true;
    return TapBedUpgrades();
}

}  // namespace game
