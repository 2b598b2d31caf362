#pragma once
// The King at the village centre: the roster of worker groups, the worker capacity built houses
// give, the worker count on the HUD, hiring, the routing of accepted orders to their groups, and
// the registries of every work target with the questions asked of them. Split by concern:
//   king.cpp          life cycle, roster queries, capacity and the worker count
//   king_hiring.cpp   new groups, hiring and the free miner
//   king_finder.cpp   the registries, availability and selection queries
//   king_routing.cpp  accepted orders handed to their groups
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/singleton.h"
#include "game/foundation/deck_data.h"
#include "game/foundation/object_resources_data.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/shared_types.h"
#include "game/units/king_discovery.h"
#include "game/world/king_map.h"
#include "game/world/neighbour_units.h"
#include "game/world/worker_group_base.h"

namespace game {

class Object_Resources;
class Idle_Position;
class King_Idle_Positions;
class King_Wandering_Worker_Positions;
class King_Unload_Positions;
class Worker_Count;
class Dungeon_Base;
struct Save_Data;

class King : public King_Map, public Holder_Access, public eng::Singleton<King> {
public:
    using OnWorkerCapacityChange = eng::StaticEvent<bool>;  // isFull
    using OnConditionChoose = eng::StaticEvent<const Deck_Data::Data::Step&>;
    using Resources = std::vector<Object_Resources*>;

    static OnWorkerCapacityChange onWorkerCapacityChange;
    static OnConditionChoose onConditionMetDeclined;  // offered; nobody raises or hears it

    using eng::Singleton<King>::Get;  // Instance: the first one created
    using eng::Singleton<King>::Instance;

    static constexpr int kUnlimitedWorkers = 999999;
    static constexpr float kFastFinderRadius = 1.5f;  // x the farthest revealed distance
    static constexpr std::uint32_t kFogLayerMask = 1u << 9;

    bool isShowNextPriorityTarget = false;
    eng::Ref<Idle_Position> idle_Position;
    eng::Ref<eng::Entity> toParentWorkerGroup;
    int maxWorker = 0;
    bool isMaxWorkersCalculated = false;
    eng::Ref<King_Wandering_Worker_Positions> king_Wandering_Worker_Positions;
    eng::Ref<King_Unload_Positions> king_Unload_Positions;
    std::vector<std::string> workerColorCodes;  // the skin palette, hex codes without "#"
    eng::Ref<Worker_Count> worker_Count;
    eng::Ref<eng::Animator> kingAnimator;
    King_Discovery king_Discovery;

    // --- registries (they only grow; the queries filter by each node's state) ---
    std::vector<eng::Ref<Object_Resources>> allCutterResource;
    std::vector<eng::Ref<Beast>> allBeast;
    std::vector<eng::Ref<Dungeon_Base>> dungeons;
    bool isStonePercentageHit = false;  // latches of the decoration filter
    bool isMarblePercentageHit = false;
    eng::Ref<Worker_Group_Base> lastFastFinderWorkerGroup;
    std::vector<eng::Ref<Object_Resources>> fastFinderContainer;
    std::vector<eng::Ref<Object_Resources>> buildings, buildingsAndFarmBuilding, farmBuildings, farms, decorations;

    void OnCreate() override;
    // World ready: the saved workers come back, then the count is refreshed.
    void World_Controller_onInit();

    // --- capacity and the worker count ---
    int GetCurrentWorkersCountNotCountExtra();
    int GetCurrentMaxWorkersCount();
    bool IsWorkersFull() { return GetCurrentWorkersCountNotCountExtra() >= GetCurrentMaxWorkersCount(); }
    bool IsWorkersFullCapacity() { return GetCurrentWorkersCountNotCountExtra() > GetCurrentMaxWorkersCount(); }
    void ResetMaxWorkersCalculateStatus() { isMaxWorkersCalculated = false; }
    // The HUD count (without extras, then "/capacity" when capacity is in use) and the
    // capacity event.
    void UpdateWorkerCount();

    // --- King_Map ---
    Site_Node* GetBuildingWithUID(const std::string& uid) override;
    bool IsCanBuildType(const Site_Node& site) override;

    // --- availability (king_finder.cpp) ---
    bool IsHadAvailableCutterResource(Worker_Group_Type type);
    bool IsHadAvailableStone(Worker_Group_Type type, bool isCleanCheck = false, int resourceLevel = 0);
    bool IsHadAvailableMarble(Worker_Group_Type type, bool isCleanCheck = false, int resourceLevel = 0);
    bool IsHadAvailableStump();
    bool IsStillHadFarm();
    bool IsHadHouse();
    bool IsHadNotBuiltWoodHouseAndLowWood();
    bool IsHadNotBuiltStoneHouseAndLowStone();
    bool IsHadFarmToBuilt();
    bool IsHadDecorationToBuilt();
    bool IsHadAvailableUpgrade(int tier);
    static bool IsWorkerTypeCutter(Worker_Group_Type t);

    // --- selection; every "nearest" is measured from the King whatever the caller's position ---
    Object_Resources* GetNearestResource(Worker_Group_Type workerClass, const Resources& held);
    Object_Resources* GetNearestStump(Worker_Group_Base* wg, const Resources& held, eng::Vec3 position = {},
                                      int takedownTier = 0);
    Object_Resources* GetNearestFarm(const Resources& held, eng::Vec3 position = {}, int farmLevel = 0);
    Object_Resources* GetSpecificFarm(const std::string& uid);
    Object_Resources* GetNextUpgrade(const Resources& held, eng::Vec3 position, int tier);
    // Copy of list without the decorations the miners are not ready for; isGet returns it whole.
    Resources FilteredResources(const std::vector<eng::Ref<Object_Resources>>& list, bool isGet);

    static bool IsResourcesPassCondition(const Object_Resources& r);
    static bool IsStumpPassCondition(const Object_Resources& r);

private:
    void Register(Object_Resources* node);
    Save_Data* WorldData();
    bool MarbleGate(const Object_Resources& r) const;
    bool IsCutterAvailable(Worker_Group_Type type, int copper);  // copper: -1 any, 0 without, 1 with
    // Nearest to the King among list by the nearest rule (strictly closer replaces; ties keep
    // the first).
    template <class List, class Pass> Object_Resources* Nearest(const List& list, Pass pass);
    Resources NextSiteRemaining();
    const std::vector<eng::Ref<Object_Resources>>& FastFinderList(Worker_Group_Base* wg);
    Dungeon_Base* StumpDungeon(const Resources& held);
};

}  // namespace game
