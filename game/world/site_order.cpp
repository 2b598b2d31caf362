/*
 * Finds which build-order step a site stands for and what it costs, both decided by whether the
 * save holds a building row for the site's uid.
 */
#include "game/world/site_order.h"

#include "engine/scene/entity.h"
#include "game/foundation/save.h"
#include "game/world/object_resources_invisible_built.h"

namespace game {

namespace {
// Null when there is no save, no world data or no row; the callers then treat the site as unpaid.
Building_Inventory::Data* RowOf(Scriptable_Object_Holder& holder, Site_Node& site) {
    Save_Data* world = holder.m_Save() ? holder.m_Save()->GetWorldData() : nullptr;
    return world ? world->building_Inventory.GetData(site.m_UID()) : nullptr;
}
}  // namespace

Site_Order::Kind Site_Order::KindOf(Site_Node& site) {
    if (site.IsDecoration()) return Kind::Decoration;
    if (site.entity().GetComponent<Object_Resources_Invisible_Built>()) return Kind::Farm;
    return Kind::House;
}

bool Site_Order::IsPaid(Scriptable_Object_Holder& holder, Site_Node& site) { return RowOf(holder, site) != nullptr; }

int Site_Order::BuildIndex(Scriptable_Object_Holder& holder, Site_Node& site, bool isMarkCheck) {
    // A row with buildingId 3 gives step 2. A row with buildingId 0 falls through to the holder's
    // step, yet Cost still returns 0 for it, as IsPaid asks only that a row exists.
    if (const Building_Inventory::Data* row = RowOf(holder, site); row && row->buildingId > 0) return row->buildingId - 1;
    const Kind k = KindOf(site);
    return holder.GetCurrentBuildOrderIndex(k == Kind::Decoration, k == Kind::Farm, k == Kind::House, isMarkCheck);
}

int Site_Order::Cost(Scriptable_Object_Holder& holder, int index, Site_Node& site) {
    if (IsPaid(holder, site)) return 0;
    return holder.GetBuilderActionCost(index, site.m_ObjectResourcesData());
}

}  // namespace game
