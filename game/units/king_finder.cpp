// The King's registries of work targets and the questions the deck, the bubble and the request
// panel ask of them. Nodes register themselves once, when they have spawned and set up; entries
// stay for the life of the scene and every query filters by the node's state now. Distances are
// measured from the King.
#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/units/dungeon_base.h"
#include "game/units/house_queue.h"
#include "game/units/house_queue_upgrade.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/world/building_upgrade.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/map_copper_gatherable.h"
#include "game/world/need_more_land.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/object_resources_group.h"
#include "game/world/object_resources_invisible_built.h"
#include "game/world/house_healing_upgrade.h"

namespace game {
namespace {

using BuildingsType = Object_Resources_Data::BuildingsType;

// Matches by pointer identity with a linear scan, so it suits the short held lists callers pass.
// An empty list holds nothing.
bool Held(const King::Resources& held, const Object_Resources* r) {
    return std::find(held.begin(), held.end(), r) != held.end();
}

// A node without data counts as no decoration, so callers may read the data without a null check
// once this returns true.
bool IsDecorationData(const Object_Resources& r) {
    const Object_Resources_Data* d = r.m_ObjectResourcesData();
    return d && d->buildingsType == BuildingsType::Decoration;
}

// The same alive flag serves two kinds of node: a cutter's node is alive until felled, a building
// is alive until it is built. Use this only on building nodes; on a tree it would mean felled.
bool IsBuilt(const Object_Resources& r) { return !r.m_IsAlive(); }

Building_Upgrade* UpgradeOf(const Object_Resources& r) { return r.entity().GetComponent<Building_Upgrade>(); }

// Each asks the entity for a component: a finder asks these after the node's own fields.
bool IsSpecialPlace(const Object_Resources& r) { return r.HasPortal() || r.HasTreasureHole(); }

// A stump is a cutter's node that is felled, not cleaned yet and unmarked. It reads plain fields
// only, so finders can run it on a whole registry before asking for components.
bool IsStumpByFields(const Object_Resources& r) {
    return King::IsWorkerTypeCutter(r.m_WorkerGroupType()) && !r.m_IsClean() && !r.m_IsAlive() &&
           !r.m_IsMarked();
}

Object_Resources_Invisible_Built* InvisibleBuiltOf(const Object_Resources& r) {
    return r.entity().GetComponent<Object_Resources_Invisible_Built>();
}

// Gives null for a null site and for a site node of another kind, so callers test the result
// instead of the input.
Object_Resources* AsNode(Site_Node* s) { return dynamic_cast<Object_Resources*>(s); }

// This pair lets Nearest walk both a list of plain pointers and a registry of refs. Either way the
// result may be null and must be tested.
Object_Resources* Raw(Object_Resources* r) { return r; }
Object_Resources* Raw(const eng::Ref<Object_Resources>& r) { return r.get(); }

// A farm plot is workable: its farm stands cleaned and, when the farm has a building, the
// building is up and nobody works on it.
bool FarmPlotReady(const Object_Resources& plot) {
    // A plot without a detector counts as cleaned, and one without a building part needs no
    // building. Each condition applies only where its component exists.
    const auto* detector = plot.entity().GetComponent<Object_Resources_Clean_Detector>();
    if (detector && !detector->m_IsCleaned()) return false;
    if (const Object_Resources_Invisible_Built* built = InvisibleBuiltOf(plot)) {
        if (!built->IsBuilt()) return false;
        if (built->self && built->self->m_IsMarked()) return false;
    }
    return true;
}

}  // namespace

bool King::IsWorkerTypeCutter(Worker_Group_Type t) {
    return t == Worker_Group_Type::Miner || t == Worker_Group_Type::Woodcutter || t == Worker_Group_Type::Harvester;
}

bool King::IsResourcesPassCondition(const Object_Resources& r) {
    return r.m_IsAlive() && !r.m_IsMarked() && !IsSpecialPlace(r);
}

// The finders apply these same conditions in two steps, fields first and components after. A
// change here belongs in GetNearestStump as well.
bool King::IsStumpPassCondition(const Object_Resources& r) {
    return IsStumpByFields(r) && !IsSpecialPlace(r) && !UpgradeOf(r);
}

// Marble nodes pass only while the shared gatherable flag is on; other nodes pass regardless. The
// flag is read on each query, so registered marble becomes available as soon as it flips.
bool King::MarbleGate(const Object_Resources& r) const {
    return !r.m_IsMarble() || Map_Copper_Gatherable::isMarbleGatherable.get();
}

// Chooses the registries from the node's class and state at this moment, so the node must be set
// up first. There is no duplicate check: a second call would list the node twice.
void King::Register(Object_Resources* node) {
    if (!node) return;
    const Worker_Group_Type type = node->m_WorkerGroupType();
    if (IsWorkerTypeCutter(type)) {
        // A node already felled and cleaned offers neither a resource nor a stump, so it is left
        // out.
        if (node->m_IsAlive() || !node->m_IsClean()) {
            allCutterResource.emplace_back(node);
            cuttersByClass[static_cast<std::size_t>(type)].emplace_back(node);
            if (IsDecorationData(*node)) cutterDecorations.emplace_back(node);
        }
    } else if (type == Worker_Group_Type::Builder) {
        // The invisible-built part is what separates a farm's building from a house. The two go to
        // different lists because queries treat them apart, while lookup by UID uses the joint
        // list below.
        if (InvisibleBuiltOf(*node)) {
            farmBuildings.emplace_back(node);
        } else {
            buildings.emplace_back(node);
            if (IsDecorationData(*node)) decorations.emplace_back(node);
        }
        buildingsAndFarmBuilding.emplace_back(node);
    } else if (type == Worker_Group_Type::Farmer && node->m_ObjectResourcesGroup()) {
        // A farm plot without a group is not registered, since the farm queries need the group for
        // the UID and the stump state.
        farms.emplace_back(node);
    }
}

// Finds the entry nearest to the King in one pass over the list. The cheap test runs on each
// entry, the dear one only on an entry that would beat the current pick. With accepted nodes at 9,
// 5 and 7, the dear test runs for 9 and 5 but not for 7. It may therefore not carry a side effect
// that each node needs.
template <class List, class Pass, class DearPass>
Object_Resources* King::Nearest(const List& list, Pass pass, DearPass dearPass) {
    const eng::Vec3 from = transform().position();
    Object_Resources* pick = nullptr;
    float best = 0;
    for (const auto& entry : list) {
        Object_Resources* r = Raw(entry);
        if (!r || !pass(*r)) continue;
        const float d = eng::Vec3::Distance(from, r->transform().position());
        // The strict comparison keeps the earlier entry when two are equally far.
        if ((!pick || d < best) && dearPass(*r)) {
            pick = r;
            best = d;
        }
    }
    return pick;
}

// --- King_Map ---

Site_Node* King::GetBuildingWithUID(const std::string& uid) {
    for (const eng::Ref<Object_Resources>& b : buildingsAndFarmBuilding)
        if (b && b->m_UID() == uid) return b.get();
    return nullptr;
}

// Says whether a stone or copper site may be requested now: while the stock is below its minimum,
// or once the matching hit flag is set by IsReadyForMiners. With a minimum of 50, a stock of 49
// passes and 50 needs the flag. Without a world or settings it lets everything through.
bool King::IsCanBuildType(const Site_Node& site) {
    Save_Data* world = WorldData();
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    if (!world || !h || !h->m_GameSettings()) return true;
    const GameSettingData& g = h->m_GameSettings()->gameSettingData;
    switch (site.m_DecorationType()) {
        case Site_Node::DecorationType::Stone:
            return world->inventory.stone_Inventory.m_StorageAmount() < g.minStoneToPopStoneBuildingRequest ||
                   isStonePercentageHit;
        case Site_Node::DecorationType::Copper:
            return world->inventory.copper_Inventory.m_StorageAmount() < g.minMarbleToPopMarbleBuildingRequest ||
                   isMarblePercentageHit;
        default:
            return true;
    }
}

// --- availability ---

const std::vector<eng::Ref<Object_Resources>>& King::CuttersOf(Worker_Group_Type type) const {
    // The static empty list gives other classes something to refer to and keeps their value from
    // being used as an index into the per-class lists.
    static const std::vector<eng::Ref<Object_Resources>> kNone;
    return IsWorkerTypeCutter(type) ? cuttersByClass[static_cast<std::size_t>(type)] : kNone;
}

// The copper argument is a three-way filter: -1 takes either kind, 0 only nodes that are not
// marble, 1 only marble.
bool King::IsCutterAvailable(Worker_Group_Type type, int copper) {
    for (const eng::Ref<Object_Resources>& ref : CuttersOf(type)) {
        const Object_Resources* r = ref.get();
        // The plain fields first: most nodes of a grown map are felled.
        if (!r || r->m_WorkerGroupType() != type || !r->m_IsAlive()) continue;
        if (copper >= 0 && r->m_IsMarble() != (copper == 1)) continue;
        // The two component lookups come last, so they are made only for a node that passes all
        // field tests.
        if (!r->m_IsMarked() && MarbleGate(*r) && !r->HasPortal() && !r->HasTreasureHole()) return true;
    }
    return false;
}

// This question has a side effect: a no also raises onNeedMoreZone, so each failed call notifies
// the listeners again. Use IsCutterAvailable to ask silently.
bool King::IsHadAvailableCutterResource(Worker_Group_Type type) {
    if (IsCutterAvailable(type, -1)) return true;
    onNeedMoreZone.Invoke();
    return false;
}

bool King::IsHadAvailableStone(Worker_Group_Type type, bool, int) {
    if (IsCutterAvailable(type, 0)) return true;
    // Only a cutter class raises the event, as more land would bring no work to other classes in
    // this search.
    if (IsWorkerTypeCutter(type)) onNeedMoreZone.Invoke();
    return false;
}

bool King::IsHadAvailableMarble(Worker_Group_Type type, bool, int) {
    // With the flag off, the scan is skipped, since MarbleGate would turn down each marble node
    // anyway.
    if (Map_Copper_Gatherable::isMarbleGatherable.get() && IsCutterAvailable(type, 1)) return true;
    if (IsWorkerTypeCutter(type)) onNeedMoreZone.Invoke();
    return false;
}

// Answered from the world's stump record instead of the node registries, so it costs no scan.
bool King::IsHadAvailableStump() {
    Save_Data* world = WorldData();
    return world && world->stump_Inventory.IsHadUncleanStump();
}

bool King::IsStillHadFarm() {
    Save_Data* world = WorldData();
    for (const eng::Ref<Object_Resources>& ref : farms) {
        const Object_Resources* r = ref.get();
        Object_Resources_Group* farm = r ? r->m_ObjectResourcesGroup() : nullptr;
        if (!farm || r->HasPortal() || r->HasTreasureHole() || r->m_IsMarked()) continue;
        // Occupancy comes from the saved workers and covers the whole farm, while the mark tested
        // above belongs to the single plot.
        if (world && world->save_Workers.IsFarmOccupied(farm->m_UID())) continue;
        if (!FarmPlotReady(*r)) continue;
        // A living plot is enough on its own; one that is not alive counts only when its farm has
        // no stumps left.
        if (r->m_IsAlive() || farm->IsStumpClear()) return true;
    }
    return false;
}

bool King::IsHadHouse() {
    for (const eng::Ref<Object_Resources>& ref : buildings) {
        const Object_Resources* r = ref.get();
        const Object_Resources_Data* d = r ? r->m_ObjectResourcesData() : nullptr;
        if (d && IsBuilt(*r) && d->buildingsType == BuildingsType::Building) return true;
    }
    return false;
}

// Low means under a fixed 20: a stock of 19 may return true, 20 does not. The list searched
// includes decorations but not farm buildings.
bool King::IsHadNotBuiltWoodHouseAndLowWood() {
    Save_Data* world = WorldData();
    if (!world || world->inventory.wood_Inventory.m_StorageAmount() >= 20) return false;
    return std::any_of(buildings.begin(), buildings.end(), [](const auto& b) { return b && !IsBuilt(*b); });
}

// Here the candidates are houses already built and still at tier 0, the ones waiting for their
// first upgrade, not unbuilt sites.
bool King::IsHadNotBuiltStoneHouseAndLowStone() {
    Save_Data* world = WorldData();
    if (!world || world->inventory.stone_Inventory.m_StorageAmount() >= 20) return false;
    return std::any_of(buildings.begin(), buildings.end(), [](const auto& b) {
        const Building_Upgrade* u = b ? UpgradeOf(*b) : nullptr;
        return u && IsBuilt(*b) && u->tier == 0;
    });
}

bool King::IsHadFarmToBuilt() {
    return std::any_of(farmBuildings.begin(), farmBuildings.end(), [](const auto& b) { return b && !IsBuilt(*b); });
}

bool King::IsHadDecorationToBuilt() {
    return std::any_of(decorations.begin(), decorations.end(), [](const auto& b) { return b && !IsBuilt(*b); });
}

// The empty held list and position are placeholders, as GetNextUpgrade uses only the tier.
bool King::IsHadAvailableUpgrade(int tier) { return GetNextUpgrade({}, {}, tier) != nullptr; }

// --- selection ---

bool King::IsReadyForMiners(const Object_Resources& r) {
    // Not a pure question: for stone and copper decorations it may also set the hit flags that
    // IsCanBuildType reads. Other nodes and wood decorations leave here or just below with nothing
    // set.
    if (!IsDecorationData(r)) return true;
    using D = Object_Resources_Data::DecorationType;
    const D kind = r.m_ObjectResourcesData()->decorationType;
    if (kind == D::Wood) return true;
    Save_Data* world = WorldData();
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Settings* settings = h ? h->m_GameSettings() : nullptr;
    // Stone and copper decorations wait until the world has a miner on record; missing settings
    // also make them unready.
    if (!world || !world->save_Workers.IsHadMiner() || !settings) return false;
    const GameSettingData& g = settings->gameSettingData;
    if (kind == D::Stone) {
        // For stone the stock does not affect the answer. Reaching the minimum only sets the flag,
        // which keeps stone sites requestable from then on.
        if (world->inventory.stone_Inventory.m_StorageAmount() >= g.minStoneToPopStoneBuildingRequest)
            isStonePercentageHit = true;
        return true;
    }
    if (kind != D::Copper) return false;
    // Copper is ready below the minimum stock. From the minimum on, discovery must be strictly
    // above its setting: with a minimum of 30 and a setting of 40, a stock of 30 at 40 percent is
    // refused, while at 41 percent it passes and sets the flag.
    if (world->inventory.copper_Inventory.m_StorageAmount() < g.minMarbleToPopMarbleBuildingRequest) return true;
    if (king_Discovery.GetDiscoveryPercentage() <= g.marbleBuild_discoveryPercentage) return false;
    isMarblePercentageHit = true;
    return true;
}

// Lists the nodes still to be cleared on the site the land expansion targets next. Without land, a
// target or a detector it is empty, and the callers fall through to their wider searches.
King::Resources King::NextSiteRemaining() {
    Resources out;
    Need_More_Land* land = Need_More_Land::Of(world());
    Site_Node* site = land ? land->m_GetNextTargetForCutter() : nullptr;
    const auto* detector = site ? site->entity().GetComponent<Object_Resources_Clean_Detector>() : nullptr;
    if (!detector) return out;
    for (Site_Node* s : detector->GetAllStumpRemaining())
        if (Object_Resources* r = AsNode(s)) out.push_back(r);
    return out;
}

Object_Resources* King::GetNearestResource(Worker_Group_Type workerClass, const Resources& held) {
    // The class and the state first: most nodes of a grown map are felled or of another class.
    auto pass = [&](const Object_Resources& r) {
        return r.m_WorkerGroupType() == workerClass && r.m_IsAlive() && !r.m_IsMarked() && MarbleGate(r);
    };
    auto free = [&](const Object_Resources& r) { return !IsSpecialPlace(r) && !Held(held, &r); };
    // Nodes blocking the next site come before everything else, even when another node stands
    // closer to the King.
    if (IsWorkerTypeCutter(workerClass))
        if (Object_Resources* r = Nearest(NextSiteRemaining(), pass, free)) return r;
    // Every decoration node goes through the miners' readiness once, of whatever class, as it
    // marks the percentage hits; for any other node it holds and marks nothing.
    unreadyDecorations.clear();
    // This runs ahead of the search because Nearest skips the dear test for farther nodes, and the
    // flags set by IsReadyForMiners would then depend on distance.
    for (const eng::Ref<Object_Resources>& ref : cutterDecorations)
        if (ref && !IsReadyForMiners(*ref)) unreadyDecorations.push_back(ref.get());
    return Nearest(CuttersOf(workerClass), pass, [&](const Object_Resources& r) {
        return free(r) && !(IsDecorationData(r) && Held(unreadyDecorations, &r));
    });
}

// A shortcut around the King, cached for the last group that asked. Both callers go on to a
// registry when it yields nothing. The returned reference is to the shared container, so finish
// with it before the next call.
const std::vector<eng::Ref<Object_Resources>>& King::FastFinderList(Worker_Group* wg, float radiusFactor,
                                                                     bool (*keeps)(const Object_Resources&)) {
    // The cache holds while the same group asks and at least one entry still meets the caller's
    // test. A null group, or a list whose entries are all used up, causes a new physics query.
    const bool reuse = wg && lastFastFinderWorkerGroup.get() == wg &&
                       std::any_of(fastFinderContainer.begin(), fastFinderContainer.end(),
                                   [keeps](const auto& r) { return r && keeps(*r); });
    if (reuse) return fastFinderContainer;
    fastFinderContainer.clear();
    Save_Data* world = WorldData();
    // The radius scales with the farthest distance stored in the world; without a world it is
    // zero.
    const float radius = (world ? world->farestDistance : 0) * radiusFactor;
    for (eng::Collider* c : this->world().Service<eng::Physics>().OverlapSphere(transform().position(), radius,
                                                                                 kFogLayerMask)) {
        // The query hits fog objects, not nodes; the fog component leads to the node it covers.
        // Hits without one are dropped.
        const auto* fog = c->entity().GetComponent<Fog_Of_War_Object_SetActive>();
        Object_Resources* r = fog ? fog->m_ObjectResource() : nullptr;
        if (r && IsWorkerTypeCutter(r->m_WorkerGroupType()) && !(r->m_IsAlive() && r->m_IsClean()))
            fastFinderContainer.emplace_back(r);
    }
    lastFastFinderWorkerGroup = wg;
    return fastFinderContainer;
}

// Takes the first suitable dungeon in list order, with no distance involved.
Dungeon_Base* King::StumpDungeon(const Resources& held) {
    // The scene is searched on first need and the result kept. As long as none is found, the
    // search repeats on each call.
    if (dungeons.empty())
        for (Dungeon_Base* d : world().FindAll<Dungeon_Base>(true)) dungeons.emplace_back(d);
    for (const eng::Ref<Dungeon_Base>& ref : dungeons) {
        Dungeon_Base* d = ref.get();
        Object_Resources* node = d ? d->m_ObjectResources() : nullptr;
        // A dungeon another request holds, or one a group already works, is not offered again.
        if (!node || !d->IsStumpRightNow() || node->m_IsMarked() || Held(held, node)) continue;
        return d;
    }
    return nullptr;
}

// Tries four sources in order: the next site, the cached surroundings, all cutter nodes, then a
// dungeon. An earlier source wins even if a later one has a nearer stump.
Object_Resources* King::GetNearestStump(Worker_Group* wg, const Resources& held, eng::Vec3, int) {
    auto free = [&](const Object_Resources& r) {
        return !IsSpecialPlace(r) && !UpgradeOf(r) && !Held(held, &r);
    };
    if (Object_Resources* r = Nearest(NextSiteRemaining(), IsStumpByFields, free)) return r;
    const auto notClean = [](const Object_Resources& r) { return !r.m_IsClean(); };
    const auto& nearby = FastFinderList(wg, kFastFinderRadius, notClean);
    if (Object_Resources* r = Nearest(nearby, IsStumpByFields, free)) return r;
    if (Object_Resources* r = Nearest(allCutterResource, IsStumpByFields, free)) return r;
    Dungeon_Base* d = StumpDungeon(held);
    return d ? d->m_ObjectResources() : nullptr;
}

Object_Resources* King::GetFarResource(Worker_Group* wg, Worker_Group_Type type, const Resources& held, eng::Vec3,
                                       int) {
    // Relies on the order of the enum: each class from Builder through IAP is refused. A class
    // inserted between them would be refused too.
    if (type >= Worker_Group_Type::Builder && type <= Worker_Group_Type::IAP) return nullptr;
    Save_Data* world = WorldData();
    const float reach = (world ? world->farestDistance : 0) * kFarFinderRadius;
    const eng::Vec3 from = transform().position();
    auto pass = [&](const Object_Resources& r) {
        return MarbleGate(r) && r.m_WorkerGroupType() == type && IsResourcesPassCondition(r) && !Held(held, &r) &&
               eng::Vec3::Distance(from, r.transform().position()) < reach;
    };
    // Farther candidates replace the pick, each time with an even chance of ending the scan there.
    auto farther = [&](const std::vector<eng::Ref<Object_Resources>>& list) {
        // Picks a node that tends to be far without always being the farthest. For passing nodes
        // at 4, 6 and 9 in that order, 4 is taken first, 6 replaces it and ends the scan half the
        // time; otherwise 9 wins.
        Object_Resources* pick = nullptr;
        for (const eng::Ref<Object_Resources>& ref : list) {
            Object_Resources* r = ref.get();
            if (!r || !pass(*r)) continue;
            if (!pick) {
                pick = r;
                continue;
            }
            // A node no farther than the pick is skipped without a draw, so only a replacement can
            // end the scan.
            if (eng::Vec3::Distance(from, r->transform().position()) <= eng::Vec3::Distance(from, pick->transform().position()))
                continue;
            pick = r;
            if (eng::Random::Global().Range(0, 2) == 0) break;
        }
        return pick;
    };
    const auto aliveOrNotClean = [](const Object_Resources& r) { return r.m_IsAlive() || !r.m_IsClean(); };
    if (Object_Resources* r = farther(FastFinderList(wg, kFarFinderRadius, aliveOrNotClean))) return r;
    return farther(CuttersOf(type));
}

Object_Resources* King::GetNearestFarm(const Resources& held, eng::Vec3, int) {
    return Nearest(farms, [&](const Object_Resources& r) {
        const Object_Resources_Group* farm = r.m_ObjectResourcesGroup();
        return farm && r.m_WorkerGroupType() == Worker_Group_Type::Farmer && r.m_IsAlive() && !r.m_IsMarked();
    }, [&](const Object_Resources& r) {
        // The group can be used without a null check because the first test has already required
        // it, and Nearest runs that one before this.
        return r.m_ObjectResourcesGroup()->IsStumpClear() && FarmPlotReady(r) && !Held(held, &r);
    });
}

Object_Resources* King::GetSpecificFarm(const std::string& uid) {
    Object_Resources* last = nullptr;
    for (const eng::Ref<Object_Resources>& ref : farms) {
        Object_Resources* r = ref.get();
        Object_Resources_Group* farm = r ? r->m_ObjectResourcesGroup() : nullptr;
        if (!farm || farm->m_UID() != uid || !r->m_IsAlive() || r->m_IsMarked()) continue;
        const auto& plots = farm->m_Resources();
        // The farm's building is looked up through its first plot and stands for the whole farm.
        // If it is marked, none of the farm's plots is returned.
        const auto* first = plots.empty() ? nullptr : AsNode(plots.front().get());
        const auto* built = first ? InvisibleBuiltOf(*first) : nullptr;
        if (built && built->self && built->self->m_IsMarked()) continue;
        // No break here: when several plots qualify, the last registered one is returned.
        last = r;
    }
    return last;
}

// Held nodes and position are ignored. The result is the first match in registry order, with farm
// buildings ahead of houses once discovery is far enough.
Object_Resources* King::GetNextUpgrade(const Resources&, eng::Vec3, int tier) {
    Save_Data* world = WorldData();
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    if (!world) return nullptr;
    auto passes = [&](Object_Resources& r) {
        const Building_Upgrade* u = UpgradeOf(r);
        // A building needs a saved record to qualify, and its tier must equal the one asked for,
        // so tier 0 finds those waiting for their first upgrade.
        return world->building_Inventory.GetData(r.m_UID()) && !r.m_IsMarked() && IsBuilt(r) && u &&
               u->m_IsNeedUpgrade() && u->tier == tier;
    };
    Object_Resources* house = nullptr;
    for (const eng::Ref<Object_Resources>& ref : buildings)
        if (ref && passes(*ref)) {
            house = ref.get();
            break;
        }
    const Game_Settings* settings = h ? h->m_GameSettings() : nullptr;
    // The gate is the requirement of the level being reached: tier 0 uses L2Require, tier 1 uses
    // L3Require. Discovery must exceed it, so at a gate of 30, exactly 30 still gives the house.
    // Other tiers consider houses only.
    if (settings && (tier == 0 || tier == 1)) {
        const GameSettingData& g = settings->gameSettingData;
        const float gate = tier == 1 ? g.L3Require : g.L2Require;
        if (king_Discovery.GetDiscoveryPercentage() > gate)
            for (const eng::Ref<Object_Resources>& ref : farmBuildings)
                if (ref && passes(*ref)) return ref.get();
    }
    return house;
}

// A house is taken for a birth when some group names it as its birthing house, whether or not
// anyone stands in its queue yet.
bool King::IsHouseUseByPregnantGroup(const Object_Resources& house) {
    for (const eng::Ref<Worker_Group>& g : m_worker_Groups())
        if (g && g->m_BirthingHouse() == &house) return true;
    return false;
}

// A built house (not a decoration) with its tier and bed parts and no tier upgrade under way.
bool King::IsHouseStanding(Object_Resources& r) {
    const Object_Resources_Data* d = r.m_ObjectResourcesData();
    if (!d || d->buildingsType == BuildingsType::Decoration || !IsBuilt(r) || !UpgradeOf(r)) return false;
    Save_Data* world = WorldData();
    const Building_Inventory::Data* record = world ? world->building_Inventory.GetData(r.m_UID()) : nullptr;
    // A missing record counts as no upgrade under way; a timer above zero means one is running.
    return !record || record->upgradeTimer <= 0;
}

// Free to take a birth (isMarkCheck: unmarked and nobody in its queue) or a heal or rest (its
// line not full and no birth in it).
bool King::IsHouseFree(Object_Resources& r, bool isMarkCheck, bool isSizeCheck,
                       Object_Resources_Data::ObjectSize objectSize) {
    if (!IsHouseStanding(r)) return false;
    // Its beds are being rebuilt.
    if (const House_Queue_Upgrade* beds = House_Queue_Upgrade::Of(r); beds && beds->m_isUpgrading()) return false;
    House_Queue* queue = House_Queue::Of(r);
    if (isMarkCheck) {
        // Size matters only for a birth, and only on request. The data pointer is valid here
        // because IsHouseStanding has refused nodes without data.
        if (isSizeCheck && r.m_ObjectResourcesData()->objectSize != objectSize) return false;
        return !r.m_IsMarked() && (!queue || queue->m_UsingWorkers().empty());
    }
    // Healing or resting needs an actual queue and the healing part, whereas a birth accepts a
    // house without a queue as empty.
    if (!queue || !r.entity().GetComponent<House_Healing_Upgrade>()) return false;
    return !queue->IsFull() && !IsHouseUseByPregnantGroup(r);
}

bool King::IsHadAvailableHouse(bool isMarkCheck, bool isSizeCheck, Object_Resources_Data::ObjectSize objectSize) {
    for (const eng::Ref<Object_Resources>& ref : buildings) {
        Object_Resources* r = ref.get();
        if (!r || !House_Queue::Of(*r) || !r->entity().GetComponent<House_Healing_Upgrade>()) continue;
        if (IsHouseFree(*r, isMarkCheck, isSizeCheck, objectSize)) return true;
    }
    return false;
}

// Needs both a pregnant member and a house free for a birth. The size passed has no effect, as the
// size check is off.
bool King::IsHadAvailablePregnant(const Worker_Group& wg) {
    const bool pregnant = std::any_of(wg.workers.begin(), wg.workers.end(), [](const eng::Ref<Worker>& w) {
        return w && w->saveData.isPregnant;
    });
    return pregnant && IsHadAvailableHouse(true, false, Object_Resources_Data::ObjectSize::Small);
}

Object_Resources* King::GetNearestHouse(const Resources& held, eng::Vec3, bool isMarkCheck, bool isSizeCheck,
                                        Object_Resources_Data::ObjectSize objectSize) {
    // The two modes rank differently: a birth gets the house nearest to the King, a heal or rest
    // the one with the shortest line, wherever it stands.
    if (isMarkCheck)
        return Nearest(buildings, [&](Object_Resources& r) {
            return !Held(held, &r) && IsHouseFree(r, true, isSizeCheck, objectSize);
        });
    // The emptiest line first; equal lines keep the registry order.
    std::vector<std::pair<std::size_t, Object_Resources*>> free;
    // The queue is read without a null check because IsHouseFree without the mark check returns
    // true only for a house that has one.
    for (const eng::Ref<Object_Resources>& ref : buildings)
        if (Object_Resources* r = ref.get(); r && IsHouseFree(*r, false, false, objectSize))
            free.emplace_back(House_Queue::Of(*r)->m_UsingWorkers().size(), r);
    std::stable_sort(free.begin(), free.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Held houses are skipped after sorting, so the next shortest line is offered. With lines of
    // 2, 0 and 1 and the empty house held, the one with 1 is returned.
    for (const auto& [n, r] : free)
        if (!Held(held, r)) return r;
    return nullptr;
}

// A beast may be reported more than once; the search keeps it listed once, so GetBeastCount does
// not count it twice.
void King::Beast_onBeastSync(Beast* beast) {
    if (beast && std::find(allBeast.begin(), allBeast.end(), beast) == allBeast.end()) allBeast.emplace_back(beast);
}

// Filters by uid alone, so dead or marked beasts count as long as their object exists.
int King::GetBeastCount(const std::string& beastUid) const {
    int n = 0;
    for (const eng::Ref<Beast>& b : allBeast)
        if (b && b->m_BeastData() && b->m_BeastData()->uid == beastUid) ++n;
    return n;
}

// The level must match exactly; there is no fallback to a weaker or stronger beast. On equal
// distance the beast listed first is kept, and null means none is available.
Beast* King::GetNearestBeast(int level, const Beast_List& held, eng::Vec3) {
    const eng::Vec3 from = transform().position();
    Beast* pick = nullptr;
    float best = 0;
    for (const eng::Ref<Beast>& ref : allBeast) {
        Beast* b = ref.get();
        // Dead, marked, cutscene and aggressive beasts are passed over before any distance is
        // measured.
        if (!b || b->m_IsDead() || b->isMarked || b->m_Level() != level || b->isUseInCutscene || b->m_IsAggressive()) continue;
        if (std::find(held.begin(), held.end(), ref) != held.end()) continue;
        const float d = eng::Vec3::Distance(from, b->transform().position());
        if (!pick || d < best) {
            pick = b;
            best = d;
        }
    }
    return pick;
}

}  // namespace game
