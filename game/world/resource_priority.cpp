/*
 * Collects building sites as their detectors announce them, sorts them by distance once
 * registrations have gone quiet, and answers queries by walking that list. Each walk returns its
 * first match, so the sort order is what makes an answer the nearest site. The builder queries
 * share one filter for open sites and one range check, then differ in what they ask of the land.
 * The cutter query instead follows the current build-order row and the saved built counts.
 */
#include "game/world/resource_priority.h"

#include <algorithm>
#include <limits>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "engine/scene/transform.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/new_building_order.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/world/king_map.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/object_resources_priority_container.h"

namespace game {

eng::Static<bool> Resource_Priority::isSorted{false};

namespace {
constexpr int kCutterLookAhead = 5;  // built sites of the row's kind the cutters' walk may pass

Object_Resources_Clean_Detector* DetectorOf(Object_Resources_Priority_Container& c) {
    return c.entity().GetComponent<Object_Resources_Clean_Detector>();
}

bool Contains(const std::vector<Site_Node*>& list, const Site_Node* n) {
    return std::find(list.begin(), list.end(), n) != list.end();
}
}  // namespace

void Resource_Priority::OnCreate() {
    // The flag is static and outlives this object, so a newly created list must clear what an
    // earlier one left set.
    isSorted = false;
    SetInstance();
    Listen(Object_Resources_Clean_Detector::onPriorityInit,
           [this](Object_Resources_Priority_Container* c) { OnPriorityInit(c); });
    Listen(Object_Resources_Clean_Detector::onPrioritySpecialInit,
           [this](Object_Resources_Clean_Detector* d) { OnPrioritySpecialInit(d); });
}

void Resource_Priority::OnPrioritySpecialInit(Object_Resources_Clean_Detector* detector) {
    if (!detector) return;
    // Registering the same detector again changes nothing.
    for (const auto& d : specialDatas)
        if (d.get() == detector) return;
    specialDatas.emplace_back(detector);
}

void Resource_Priority::OnPriorityInit(Object_Resources_Priority_Container* container) {
    if (!container) return;
    datas.emplace_back(container);
    // Each registration restarts the wait, so a burst of sites costs one sort: with sites arriving
    // at 0 s and 1.5 s, it runs at about 3.5 s. Until then a new site sits at the end of the list,
    // whatever its distance.
    StopRoutine(waitABit);
    waitABit = StartRoutine(WaitABit());
}

eng::Routine Resource_Priority::WaitABit() {
    float left = kSortWait;
    while (left > 0) {
        co_await eng::NextFrame{};
        left -= eng::Time::Get().deltaTime;
    }
    // During a scene reload the routine ends without sorting, and isSorted keeps its value.
    if (Debugger::isReloadingScene) co_return;
    Sort();
    isSorted = true;
}

// Entries of destroyed sites go last; they are skipped by every query.
void Resource_Priority::Sort() {
    auto key = [](const eng::Ref<Object_Resources_Priority_Container>& c) {
        // A dead reference gets an infinite key rather than being dereferenced. The sort is
        // stable, so equal distances keep their registration order.
        return c ? c->m_Distance() : std::numeric_limits<float>::infinity();
    };
    std::stable_sort(datas.begin(), datas.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

Save_Data* Resource_Priority::World() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    return (h && h->m_Save()) ? h->m_Save()->GetWorldData() : nullptr;
}

Site_Node* Resource_Priority::OpenSiteOfKind(Object_Resources_Priority_Container* c, bool isFarm, bool isDecoration,
                                             const std::vector<Site_Node*>& alreadyTargetList) {
    Site_Node* node = c ? c->m_ObjectResource() : nullptr;
    // A null container leaves node null and returns here, which is why the next line may use c
    // unchecked.
    if (!node || Contains(alreadyTargetList, node) || !node->m_IsAlive() || node->m_IsMarked()) return nullptr;
    if (c->m_IsFarm() != isFarm || c->m_IsDecoration() != isDecoration) return nullptr;
    return node;
}

bool Resource_Priority::PassesDecorationGates(const Site_Node& site) {
    const Site_Node::DecorationType type = site.m_DecorationType();
    // Wood needs neither stock nor miners and takes no draw.
    if (type == Site_Node::DecorationType::Wood) return true;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    Save_Data* world = World();
    if (!save || !world || !h->m_GameSettings()) return false;
    const GameSettingData& g = h->m_GameSettings()->gameSettingData;
    // Any type other than wood and stone is measured against the copper stock.
    const bool stocked = type == Site_Node::DecorationType::Stone
                             ? world->inventory.stone_Inventory.IsEnough(g.minStoneToPopStoneBuildingRequest)
                             : world->inventory.copper_Inventory.IsEnough(g.minMarbleToPopMarbleBuildingRequest);
    if (!stocked) return false;
    if (!Unlock_List::IsUnlocked(save->unlockedFeatures, h->m_UnlockList(), Unlock_List::Unlock_Type::miner))
        return false;
    const int draw = eng::Random::Global().Range(0, 100);
    // A draw equal to the chance passes: with a chance of 30, draws 0 to 30 pass and 31 fails. The
    // draw is fresh on each call, so the same site may fail one query and pass the next.
    return g.chanceToBuildStoneOrMarbleDecoration >= static_cast<float>(draw);
}

Object_Resources_Priority_Container* Resource_Priority::GetDataForNeedMoreLandOnlyReadyToBuildAndInRange(
    bool isFarm, bool isDecoration, const std::vector<Site_Node*>& alreadyTargetList) {
    for (const auto& ref : datas) {
        Object_Resources_Priority_Container* c = ref.get();
        Site_Node* node = OpenSiteOfKind(c, isFarm, isDecoration, alreadyTargetList);
        if (!node) continue;
        Object_Resources_Clean_Detector* det = DetectorOf(*c);
        // Land already cleaned, or ready to be, is enough here.
        if (!det || !(det->m_IsCleaned() || det->m_IsReadyToClean())) continue;
        // A decoration that fails its gates is only skipped, so a farther one may still be
        // returned, after a draw of its own.
        if (isDecoration && !PassesDecorationGates(*node)) continue;
        if (IsTargetLocatedOutsideRevealRange(node->transform().position())) continue;
        return c;
    }
    return nullptr;
}

Object_Resources_Priority_Container* Resource_Priority::GetDataForNeedMoreLandAndInRange(
    bool isFarm, bool isDecoration, const std::vector<Site_Node*>& alreadyTargetList) {
    King_Map* king = King_Map::Of(world());
    for (const auto& ref : datas) {
        Object_Resources_Priority_Container* c = ref.get();
        Site_Node* node = OpenSiteOfKind(c, isFarm, isDecoration, alreadyTargetList);
        if (!node) continue;
        Object_Resources_Clean_Detector* det = DetectorOf(*c);
        // The counterpart of the ready-to-build query: only special-clean sites whose land is
        // still uncleaned qualify.
        if (!det || !det->IsSpecialClean() || det->m_IsCleaned()) continue;
        if (IsTargetLocatedOutsideRevealRange(node->transform().position())) continue;
        // Without a King_Map the build-type check is dropped and the site is accepted.
        if (king && !king->IsCanBuildType(*node)) continue;
        return c;
    }
    return nullptr;
}

bool Resource_Priority::IsDecorationWaitingForMaterial(const std::vector<Site_Node*>& alreadyTargetList) {
    for (const auto& ref : datas) {
        Object_Resources_Priority_Container* c = ref.get();
        // Uses the same land and range conditions as the ready-to-build query but leaves out the
        // gates, so a true result means that land is not what holds the decoration back. Keep the
        // two in step.
        Site_Node* node = OpenSiteOfKind(c, false, true, alreadyTargetList);
        if (!node || node->m_DecorationType() == Site_Node::DecorationType::Wood) continue;
        Object_Resources_Clean_Detector* det = DetectorOf(*c);
        if (!det || !(det->m_IsCleaned() || det->m_IsReadyToClean())) continue;
        if (!IsTargetLocatedOutsideRevealRange(node->transform().position())) return true;
    }
    return false;
}

bool Resource_Priority::IsTargetLocatedOutsideRevealRange(eng::Vec3 target) {
    Save_Data* world = World();
    // Distance is measured from the world origin. With a farthest distance of 10 the reach is 12,
    // and a site at exactly 12 is still inside; with no save the reach is just the margin.
    const float reach = (world ? world->farestDistance : 0) + kRangeMargin;
    return target.Length() > reach;
}

Site_Node* Resource_Priority::GetDataForCutter() {
    Save_Data* world = World();
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const New_Building_Order* order = h ? h->m_NewBuildingOrder() : nullptr;
    // The empty order must be ruled out before the clamp below, whose upper bound would otherwise
    // be -1.
    if (!world || !order || order->datas.empty()) return nullptr;
    const Build_Order_Inventory& inv = world->build_Order_Inventory;
    // An empty or short saved order has no current row of its own: the first row stands in.
    const int index = std::clamp(inv.GetCurrentBuildOrderIndex(), 0, static_cast<int>(order->datas.size()) - 1);
    const New_Building_Order::Data& row = order->datas[static_cast<std::size_t>(index)];
    // The limit grows with the saved count: with 3 houses built it is 8, so the walk passes 7
    // sites that are no longer alive and gives up at the eighth.
    const int limit = (row.isFarm ? inv.farmBuiltCount : inv.houseBuiltCount) + kCutterLookAhead;
    int built = 0;
    for (const auto& ref : datas) {
        Object_Resources_Priority_Container* c = ref.get();
        Site_Node* node = c ? c->m_ObjectResource() : nullptr;
        if (!node || c->m_IsFarm() != row.isFarm || c->m_IsDecoration() != row.isDecoration) continue;
        // Neither marks nor reveal range are checked here, unlike in the builder queries.
        if (node->m_IsAlive()) return node;
        if (++built >= limit) return nullptr;
    }
    return nullptr;
}

}  // namespace game
