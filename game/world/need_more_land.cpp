/*
 * Keeps a list of builders with their sites and picks new sites by the rows of the building order.
 * A request first prunes entries whose site is gone, dead or taken, then returns the builder's
 * listed site, else the one its group still holds, and searches only after that. The list also
 * steers the search: its length sets how many rows past the current step to start, and its sites
 * are passed along as already targeted.
 */
#include "game/world/need_more_land.h"

#include <algorithm>

#include "game/foundation/game_settings.h"
#include "game/foundation/new_building_order.h"
#include "game/foundation/save.h"
#include "game/world/build_step_holder.h"
#include "game/world/house_healing_upgrade.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/object_resources_priority_container.h"
#include "game/world/resource_priority.h"

namespace game {

void Need_More_Land::OnCreate() { SetInstance(); }

Resource_Priority* Need_More_Land::Priority() const { return Resource_Priority::Of(world()); }

std::vector<Site_Node*> Need_More_Land::m_AlreadyTargetList() const {
    // Entries are not pruned here, so the result can hold nulls for sites that are gone.
    std::vector<Site_Node*> out;
    out.reserve(needMoreLandRequestLists.size());
    for (const NeedMoreLandRequestList& e : needMoreLandRequestLists) out.push_back(e.object_Resources.get());
    return out;
}

bool Need_More_Land::IsBuilderNotHadInList(const Base_Object* w) const {
    return std::none_of(needMoreLandRequestLists.begin(), needMoreLandRequestLists.end(),
                        [w](const NeedMoreLandRequestList& e) { return e.worker.get() == w; });
}

bool Need_More_Land::IsTakenFrom(const Base_Object* w, const Site_Node& site) {
    if (!site.m_IsMarked()) return false;
    const auto* team = dynamic_cast<const Build_Step_Holder*>(w);
    // A marked site stays the builder's in one case only: no request marked it and the builder's
    // own group has it as build target. A worker that is no Build_Step_Holder has no such target,
    // so a mark takes the site from it.
    return site.m_IsMarkedByRequest() || !team || team->m_BuildTarget() != &site;
}

Site_Node* Need_More_Land::HeldSite(const Base_Object* w) const {
    const auto* team = dynamic_cast<const Build_Step_Holder*>(w);
    Site_Node* site = team ? team->m_BuildTarget() : nullptr;
    if (!site || !site->m_IsAlive() || IsTakenFrom(w, *site)) return nullptr;
    // RequestNeedMoreLand gets here only with no entry left for this builder, so a site found in
    // the list is another builder's.
    const std::vector<Site_Node*> already = m_AlreadyTargetList();
    return std::find(already.begin(), already.end(), site) == already.end() ? site : nullptr;
}

void Need_More_Land::PruneTakenSites() {
    std::erase_if(needMoreLandRequestLists, [](const NeedMoreLandRequestList& e) {
        Site_Node* s = e.object_Resources.get();
        return !s || !s->m_IsAlive() || IsTakenFrom(e.worker.get(), *s);
    });
}

void Need_More_Land::DropEntry(std::size_t i) {
    // Read before the erase: afterwards index i means the next entry or the end of the list.
    Base_Object* builder = needMoreLandRequestLists[i].worker.get();
    needMoreLandRequestLists.erase(needMoreLandRequestLists.begin() + static_cast<std::ptrdiff_t>(i));
    // The step the builder's group marked, not the site's: a site not yet taken by a request has
    // none, while the group's step would stay marked.
    const auto* team = dynamic_cast<const Build_Step_Holder*>(builder);
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save_Data* world = (h && h->m_Save()) ? h->m_Save()->GetWorldData() : nullptr;
    if (world && team) world->build_Order_Inventory.UnmarkAsMark(team->m_BuildIndex());
}

Site_Node* Need_More_Land::RequestNeedMoreLand(Base_Object* w, bool isRemoveNotWoodRequest) {
    if (!Resource_Priority::isSorted || !w) return nullptr;
    PruneTakenSites();
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const bool cycling = h && h->m_GameSettings() && h->m_GameSettings()->gameSettingData.isBuilderCanCyclingRequest;
    bool dropped = false;
    for (std::size_t i = 0; i < needMoreLandRequestLists.size(); ++i) {
        NeedMoreLandRequestList& e = needMoreLandRequestLists[i];
        if (e.worker.get() != w) continue;
        Site_Node* site = e.object_Resources.get();
        // Giving up a site takes the caller's flag, the isBuilderCanCyclingRequest setting and a
        // live site that is not wood. Otherwise the live site is returned as it is, so repeated
        // requests give the same answer. Both erases in this loop are followed by a break, as e no
        // longer refers to this entry.
        if (isRemoveNotWoodRequest && cycling && site && site->m_IsAlive() &&
            site->m_DecorationType() != Site_Node::DecorationType::Wood) {
            DropEntry(i);
            dropped = true;
            break;
        }
        if (site && site->m_IsAlive()) return site;
        needMoreLandRequestLists.erase(needMoreLandRequestLists.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    // A declined build leaves the group holding its site, which keeps every other builder off it:
    // it stays this builder's, else nobody would ever build there again.
    Site_Node* held = dropped ? nullptr : HeldSite(w);
    // After a drop the held site is not considered, since the group may still have the site just
    // given up as its target.
    Site_Node* next = held ? held : m_GetNextTargetToBuild();
    // A null result is not recorded: the builder searches anew at its next request, and the start
    // row of the others does not move.
    if (next) needMoreLandRequestLists.push_back({eng::Ref<Base_Object>(w), eng::Ref<Site_Node>(next)});
    return next;
}

Site_Node* Need_More_Land::m_GetNextTargetToBuild() {
    Resource_Priority* priority = Priority();
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const New_Building_Order* order = h ? h->m_NewBuildingOrder() : nullptr;
    Save_Data* world = (h && h->m_Save()) ? h->m_Save()->GetWorldData() : nullptr;
    if (!priority || !order || order->datas.empty() || !world) return nullptr;
    const Build_Order_Inventory& inv = world->build_Order_Inventory;
    const int rows = static_cast<int>(order->datas.size());
    const int waterFall = h->m_GameSettings() ? h->m_GameSettings()->gameSettingData.waterFallOrderBuildMax : 0;
    // An empty saved order gives -1 for its current step: the look-ahead starts at the first row.
    const int start = std::max(0, inv.GetCurrentBuildOrderIndex()) + static_cast<int>(needMoreLandRequestLists.size());
    const std::vector<Site_Node*> already = m_AlreadyTargetList();
    auto rowAt = [&](int r) -> const New_Building_Order::Data& { return order->datas[static_cast<std::size_t>(r)]; };

    Object_Resources_Priority_Container* found = nullptr;
    // With current step 3, two listed entries and waterFallOrderBuildMax 2, rows 5, 6 and 7 are
    // tried until one gives a site; with 0, row 5 alone. Past the end the row is held at the last
    // one, which is tried there once before the loop stops.
    for (int i = 0; !found; ++i) {
        const bool last = start + i >= rows;
        const int r = std::min(start + i, rows - 1);
        found = priority->GetDataForNeedMoreLandOnlyReadyToBuildAndInRange(rowAt(r).isFarm, rowAt(r).isDecoration,
                                                                           already);
        if (last || i >= waterFall) break;
    }
    if (!found) {
        // Second choice, with one query for one row: from the start row, rows already built are
        // skipped. With start 5 and rows 5 and 6 built, row 7 is asked for. The last row is used
        // even when it is built, which keeps r in range.
        int r = std::min(start, rows - 1);
        while (r < rows - 1 && inv.IsBuilt(r)) ++r;
        found = priority->GetDataForNeedMoreLandAndInRange(rowAt(r).isFarm, rowAt(r).isDecoration, already);
    }
    return found ? found->m_ObjectResource() : nullptr;
}

Site_Node* Need_More_Land::m_GetNextTargetForCutter() {
    if (Resource_Priority* priority = Priority())
        if (Site_Node* node = priority->GetDataForCutter()) return node;
    // Without a node from the priority list, the cutter gets the first listed site, in order of
    // assignment, whose detector reports it not yet cleaned. Sites without a detector are passed
    // over.
    for (const NeedMoreLandRequestList& e : needMoreLandRequestLists) {
        Site_Node* s = e.object_Resources.get();
        const auto* det = s ? s->entity().GetComponent<Object_Resources_Clean_Detector>() : nullptr;
        if (det && !det->m_IsCleaned()) return s;
    }
    return nullptr;
}

}  // namespace game
