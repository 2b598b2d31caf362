#pragma once
// The King at the village centre: the roster of worker groups, the worker capacity built houses
// give, the worker count on the HUD, hiring, the routing of accepted orders to their groups, and
// the registries of every work target with the questions asked of them. Split by concern:
//   king.cpp          life cycle, roster queries, capacity and the worker count
//   king_hiring.cpp   new groups, hiring and the free miner
//   king_finder.cpp   the registries, availability and selection queries
//   king_routing.cpp  accepted orders handed to their groups
//   king_visitors.cpp newcomers and visitors: their bodies, the offer bubble, sending them away,
//                     the first newcomers of a new world
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/static_registry.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/base_timer_inventory.h"
#include "game/foundation/deck_data.h"
#include "game/foundation/object_resources_data.h"
#include "game/foundation/save_workers.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/shared_types.h"
#include "game/foundation/tags.h"
#include "game/units/king_discovery.h"
#include "game/units/king_worker_holders.h"
#include "game/world/king_map.h"
#include "game/units/beasts/beast.h"
#include "game/units/groups/worker_group.h"

namespace game {

class Object_Resources;
class Worker;
class Idle_Position;
class King_Idle_Positions;
class King_Wandering_Worker_Positions;
class King_Unload_Positions;
class Worker_Count;
class King_Spawn_From_Save;
class Dungeon_Base;
class Object_Resources_Group;
struct Save_Data;

// How a hire joins. A bought worker comes past the room the houses give and keeps that mark in
// his record; the tick shows over him as he arrives; an extra is counted apart from the village's
// size; the camera follows him in.
struct Hire_Options {
    bool isIAPBought = false;
    bool isShowTick = false;
    bool isExtra = false;
    bool isFocus = false;
};
// A worker the player paid for (merchant, shop, starter pack).
inline constexpr Hire_Options kBoughtHire{.isIAPBought = true, .isShowTick = true, .isExtra = true};

// What a hire is besides a plain one: a restored, bought or extra worker is never refused.
struct Hire_Kind {
    bool isRestore = false;
    bool isIAPBought = false;
    bool isExtra = false;
};

// How visitors are sent off: with isNotWalkOut they stay and are offered again.
struct Visitor_Rejection {
    bool isNotWalkOut = false;
    bool isIAPPaid = false;       // come for a paid shop offer
    bool isForceWalkOut = false;  // a merchant walks off instead of vanishing
};

class King : public King_Map, public Holder_Access, public eng::WorldInstance<King> {
public:
    using OnWorkerCapacityChange = eng::StaticEvent<bool>;  // isFull
    using OnConditionChoose = eng::StaticEvent<const Deck_Data::Data::Step&>;
    using Resources = std::vector<Object_Resources*>;

    static OnWorkerCapacityChange onWorkerCapacityChange;
    static OnConditionChoose onConditionMetDeclined;  // offered; nobody raises or hears it
    // The offer bubble over visitors waiting at the King: where, the step they bring and who
    // (never empty). The visitors' bubble pool hears it.
    using OnOfferBubble = eng::StaticEvent<eng::Vec3, const Deck_Data::Data::Step&, const std::vector<eng::Ref<Worker>>&>;
    static OnOfferBubble onOfferBubble;
    // Where a visitor sent away walks to; the visitor spawner sets it. Unset, a node far from
    // the King.
    static eng::Static<std::function<eng::Vec3()>> wanderOutPoint;

    using eng::WorldInstance<King>::Of;  // the first one created

    static constexpr const char* kWorkerGroupTemplate = "Worker Group";  // registered by the requests
    static constexpr int kUnlimitedWorkers = 999999;
    // A village this small, or with fewer places than this left, counts as nearly full.
    static constexpr int kNearlyFullCapacity = 10;
    static constexpr int kNearlyFullRoom = 2;
    static constexpr std::size_t kFixedIdleGroups = 6;  // groups beyond wait at temporary places
    static constexpr int kSpawnPointTries = 300;
    static constexpr int kSpawnPointTakenBelow = 11;  // tries left from which any pick is taken
    static constexpr float kFastFinderRadius = 1.5f;  // x the farthest revealed distance
    static constexpr float kFarFinderRadius = 1.1f;   // the far finder's reach, likewise
    static constexpr std::uint32_t kFogLayerMask = Layers::FogObjectMask;
    static constexpr float kVisitorFogScale = 100;
    static constexpr float kOfferBubbleShift = 2;  // along z
    static constexpr const char* kOtherBubbles = "Other Bubbles";  // child of the King: his own bubbles
    static constexpr float kMerchantTimeOut = 60;

    bool isShowNextPriorityTarget = false;
    std::vector<eng::Ref<Worker>> wanderWorkers;    // visitors near the King at the first start
    std::vector<eng::Ref<Worker>> newcomerWorkers;  // newcomers waiting to be hired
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
    eng::Ref<King_Spawn_From_Save> king_Spawn_From_Save;
    std::vector<eng::Ref<eng::Entity>> objWorkers;  // stand points of a new world's first newcomers
    eng::Ref<eng::Entity> wanderingParentTo;        // parent of visitors walking away
    eng::Ref<eng::Entity> merchantIdlePosition;
    eng::Ref<King_IAP_Worker_Holder> king_IAP_Worker_Holder;
    eng::Ref<King_Explorer_Worker_Holder> king_Explorer_Worker_Holder;
    eng::Ref<King_Merchant_Worker_Holder> king_Merchant_Worker_Holder;
    eng::Ref<King_Wiseman_Worker_Holder> king_Wiseman_Worker_Holder;

    // --- registries (they only grow; the queries filter by each node's state) ---
    std::vector<eng::Ref<Object_Resources>> allCutterResource;
    // The same nodes by class, and those with decoration data, each in registration order: a
    // class's search walks its own nodes, not the whole map's.
    std::array<std::vector<eng::Ref<Object_Resources>>, 3> cuttersByClass;
    std::vector<eng::Ref<Object_Resources>> cutterDecorations;
    Resources unreadyDecorations;  // a search's decorations the miners are not ready for
    std::vector<eng::Ref<Beast>> allBeast;
    std::vector<eng::Ref<Dungeon_Base>> dungeons;
    bool isStonePercentageHit = false;  // latches of the decoration filter
    bool isMarblePercentageHit = false;
    eng::Ref<Worker_Group> lastFastFinderWorkerGroup;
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
    // The same tests counting every group member, bought extras too.
    bool IsWorkersFullForSpawnCheck() { return GetCurrentWorkersCount() >= GetCurrentMaxWorkersCount(); }
    // A small village (capacity 10 or less), or fewer than two places left counting extras.
    bool IsWorkersNearlyFull();
    void ResetMaxWorkersCalculateStatus() { isMaxWorkersCalculated = false; }
    // The HUD count (without extras, then "/capacity" when capacity is in use) and the
    // capacity event.
    void UpdateWorkerCount();

    // --- the roster and hiring (king_hiring.cpp) ---
    // The roster, in creation order: the list the waiting places and the map read.
    const std::vector<eng::Ref<Worker_Group>>& m_worker_Groups();
    // The first group of the type with room, else a new one named workerGroupName (or
    // "Worker Group #n"); the name never chooses among existing groups.
    Worker_Group* GetFreeSpaceWorkerGroup(Worker_Group_Type type, const std::string& workerGroupName);
    int GetCurrentWorkersCount();
    // The first group of the type free to take a job now (king_idle_groups.cpp): not raided, with
    // workers all idle, no job, a fixed waiting place, not on the panel; the checks asked for.
    struct Idle_Checks {
        bool noneHurt = false;      // nobody in the group hurt
        bool bubbleHidden = false;  // its request bubble not showing
        bool staminaLeft = false;   // stamina left to work
    };
    Worker_Group* GetIdleWorkerGroup(Worker_Group_Type type, Idle_Checks checks);
    // The first group of the type neither raided nor on the panel; with the checks, also with its
    // request bubble hidden and nobody hurt. The roster is the world's, so no King need exist.
    static Worker_Group* GetWorkerGroup(eng::World& world, Worker_Group_Type type, bool isHurtCheck,
                                        bool isBubleEnableCheck);
    // How many groups of the roster have a hurt worker.
    int GetHurtWorkerGroupCount();
    // The group whose first worker has this saved uid.
    Worker_Group* GetIdleWorkerGroupByWorkerUID(const std::string& uid);
    // Hires one worker into a group of its class; null when refused for capacity, in which case
    // a newcomer w is left as it was. A saved record (restore) keeps its uid, colour, sex,
    // injury, farm and carried load.
    // newcomer is the visitor's body that becomes the worker (none: a new body).
    Worker* AddWorker(Worker_Group_Type type, eng::Vec3 forceSpawnPos, const Save_Workers::Data* saveData,
                      Hire_Options options = {}, Worker* newcomer = nullptr);
    // Whether a hire would be refused now; ask before taking the newcomer's price.
    bool IsHireRefused(Hire_Kind kind = {});
    // Whether a bought worker of that class would join a group now (a worker class, a world to
    // join): ask before taking its price, so nothing is paid for a worker who cannot come.
    bool CanTakeBoughtWorker(Worker_Group_Type type);
    // At world-ready: every queued worker of a bought pack joins.
    void AddBoughtWorkersToSpawn();
    // Where a bought worker walks in from: one of the visitor slots, any, in use or not.
    eng::Vec3 BoughtWorkerSpawnPoint();
    // The request panel is open, or some group (main or temporary) is deciding in it.
    static bool IsAnyWorkerGroupUsingRequestPanel(eng::World& world);
    void SetWorkerColorIndex(Worker& w, Worker_Group& wg);
    // A cutter node far enough from the King (any after 289 near ones), a beast's place on a map
    // without cutter nodes, the King's own place with neither.
    eng::Vec3 GetRandomSpawnPointTransform();
    // Every unlock: the free miner, once the miner feature is unlocked.
    void Dailyman_Controller_onUnlock(const std::string& feature);
    // Before a save: each worker's carried load into its record, so a reload keeps it.
    void Play_Scene_Controller_onSaving();

    // --- newcomers and visitors (king_visitors.cpp) ---
    using Walkers = std::vector<eng::Ref<Worker>>;
    // A visitor's body, filed by the role its step names (a newcomer of type otherwise); the
    // caller stores the step and sends it walking.
    Worker* AddWanderingWorker(Worker_Group_Type type, eng::Entity* parentTo, eng::Vec3 particlePos,
                               const Deck_Data::Data::Step& step);
    // Each visitor walks off (a merchant vanishes on the spot unless forced out or come for a
    // shop offer), or with isNotWalkOut stays and is offered again; a group left empty goes.
    void RejectWanderingWorker(Worker_Group* group, const Walkers& workers, Visitor_Rejection how = {});
    void RejectWanderingWorker(Worker_Group* group, Worker* worker, Visitor_Rejection how = {});
    // The offer bubble once every visitor concerned stands idle; not idle yet, it comes when they are.
    void OnReachKing(Worker& worker, const Walkers* workers);
    void OnReachNowhere(Worker& worker);
    bool m_IsAlreadyHadNewcomerWorker() const { return !newcomerWorkers.empty(); }
    bool m_IsAllNewcomerWorkerIdle();
    int GetCurrentIAPWorkersCount() const;
    int GetCurrentExplorerWorkersCount() const;
    int GetCurrentMerchantWorkersCount() const;
    void IAP_Inventory_onTimeOut(const Base_Timer_Inventory::Data& data);
    // The intro (or the first tutorial) is over: a new first world's newcomers at the King.
    void Cutscene_onEndCutscene();

    // --- order routing (king_routing.cpp) ---
    void Request_Panel_onOrderOnResources(const Order& order);
    void Request_Panel_onOrderOnBeasts(const Order& order);
    // An explorer's order ended: back to a visitor slot near the King.
    void Worker_Explorer_onExplorerFinishWorking(Worker* worker);
    // A heal or rest: a main group rests every worker in a temporary group of its own; a
    // temporary group takes the heal itself.
    void Request_Panel_onHealing(const Order& order);
    void Request_Panel_onGaveABirth(const Order& order);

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
    // Some house is free as GetNearestHouse asks it.
    bool IsHadAvailableHouse(bool isMarkCheck, bool isSizeCheck, Object_Resources_Data::ObjectSize objectSize);
    // Some worker of the group is pregnant and an unmarked house nobody is queued at stands.
    bool IsHadAvailablePregnant(const Worker_Group& wg);
    // Some group's birth is at this house.
    bool IsHouseUseByPregnantGroup(const Object_Resources& house);
    bool IsHadNotBuiltWoodHouseAndLowWood();
    bool IsHadNotBuiltStoneHouseAndLowStone();
    bool IsHadFarmToBuilt();
    bool IsHadDecorationToBuilt();
    bool IsHadAvailableUpgrade(int tier);
    static bool IsWorkerTypeCutter(Worker_Group_Type t);

    // --- beasts (king_beasts.cpp) ---
    static constexpr int kBossLevel = 99;
    static constexpr int kRespawnWhenAtMost = 5;  // free beasts of a level before dead ones come back
    static constexpr int kRespawnAtMost = 5;      // dead beasts brought back by one check
    // A wild beast of the level, alive and unmarked unless isDeadOrMarkReturnable; a boss must
    // also have been shown by the fog.
    bool IsHadAvailableBeast(int level, bool isDeadOrMarkReturnable = false);
    int GetAvailableBeastCount(int level);          // alive, wild, unmarked
    int GetAvailableBeastWithDropCount(int level);  // their loot
    int GetBeastCount(int level);                   // registered, living or dead
    // With at most five free beasts of the level, up to five dead and ready ones come back.
    void CheckToRespawnBeast(int level);
    // Up to atMost dead, ready, unmarked wild beasts of the level come back; how many did.
    int CallBackDeadBeasts(int level, int atMost);

    // --- selection; every "nearest" is measured from the King whatever the caller's position ---
    Object_Resources* GetNearestResource(Worker_Group_Type workerClass, const Resources& held);
    Object_Resources* GetNearestStump(Worker_Group* wg, const Resources& held, eng::Vec3 position = {},
                                      int takedownTier = 0);
    // A standing node of the class, unmarked and within 1.1 x the farthest revealed distance,
    // picked far rather than near (each farther find may end the scan); null for the classes
    // from Builder to IAP. The group's nearby list is asked first, then every cutter node.
    Object_Resources* GetFarResource(Worker_Group* wg, Worker_Group_Type type, const Resources& held,
                                     eng::Vec3 position = {}, int takedownTier = 0);
    Object_Resources* GetNearestFarm(const Resources& held, eng::Vec3 position = {}, int farmLevel = 0);
    Object_Resources* GetSpecificFarm(const std::string& uid);
    Object_Resources* GetNextUpgrade(const Resources& held, eng::Vec3 position, int tier);
    // A built house free to take workers: with isMarkCheck an unmarked one nobody is queued at
    // (nearest), without it one whose line is not full and holds no birth (emptiest line first).
    Object_Resources* GetNearestHouse(const Resources& held, eng::Vec3 position, bool isMarkCheck, bool isSizeCheck,
                                      Object_Resources_Data::ObjectSize objectSize);
    // A living, unmarked beast of the level that is not held.
    Beast* GetNearestBeast(int level, const Beast_List& held, eng::Vec3 position = {});
    // Beasts of that kind known to the King, living and dead.
    int GetBeastCount(const std::string& beastUid) const;
    // A beast set itself up: known once.
    void Beast_onBeastSync(Beast* beast);
    // False for a decoration the miners are not ready for; a stone or marble one the miners may
    // take marks the King's stone or marble percentage hit.
    bool IsReadyForMiners(const Object_Resources& r);

    static bool IsResourcesPassCondition(const Object_Resources& r);
    static bool IsStumpPassCondition(const Object_Resources& r);

private:
    Worker_Group* NewWorkerGroup(Worker_Group_Type type, const std::string& workerGroupName);
    Worker& SpawnBody(Worker_Group& group, Worker_Group_Type type, eng::Vec3 forceSpawnPos,
                      const Save_Workers::Data* saveData);
    // A hunter's body for a hunter, a worker's for every other class.
    Worker& NewBody(Worker_Group_Type type, eng::Transform* parent);
    static std::string NextWorkerNumber(Save_Workers& workers);
    void GiveFarm(Worker_Group& group, Object_Resources_Group& farm);
    void ArmShopVisitor(Save_Data& data);
    static void RestoreCarriedLoad(Worker& worker, const Save_Workers::Data& record);
    void Register(Object_Resources* node);
    bool MarbleGate(const Object_Resources& r) const;
    bool IsHouseStanding(Object_Resources& r);
    bool IsHouseFree(Object_Resources& r, bool isMarkCheck, bool isSizeCheck, Object_Resources_Data::ObjectSize objectSize);
    bool IsCutterAvailable(Worker_Group_Type type, int copper);  // copper: -1 any, 0 without, 1 with
    // The cutter nodes of a class (none for another class).
    const std::vector<eng::Ref<Object_Resources>>& CuttersOf(Worker_Group_Type type) const;
    // Nearest to the King among list by the nearest rule (strictly closer replaces; ties keep
    // the first) of the nodes that pass both tests; the dearer one (component lookups, held
    // lists) is asked only of a node nearer than the pick so far.
    template <class List, class Pass, class DearPass = bool (*)(const Object_Resources&)>
    Object_Resources* Nearest(const List& list, Pass pass,
                              DearPass dearPass = [](const Object_Resources&) { return true; });
    Resources NextSiteRemaining();
    // The cutter nodes within radiusFactor x the farthest revealed distance of the King that are
    // not both standing and clean; the group's last list is kept while keeps holds for an entry.
    const std::vector<eng::Ref<Object_Resources>>& FastFinderList(Worker_Group* wg, float radiusFactor,
                                                                  bool (*keeps)(const Object_Resources&));
    Dungeon_Base* StumpDungeon(const Resources& held);

    struct Pending_Bubble {
        eng::Ref<Worker> worker;
        Walkers workers;
        bool isList = false;
    };
    bool IsReadyForBubble(Worker& worker, const Walkers* workers) const;
    void ShowOfferBubble(Worker& worker, const Walkers* workers);
    eng::Routine PendingBubbles();
    void ForgetPendingBubble(const Worker* worker);
    void SendAway(Worker& worker, bool isIAPPaid, bool isForceWalkOut);
    const Worker_Data* VisitorData(Worker_Group_Type role, Worker_Group_Type type);
    void PlaceFirstNewcomer(Worker& w, eng::Entity* standPoint, float faceSide);
    std::vector<Pending_Bubble> pendingBubbles_;
    eng::RoutineHandle pendingRoutine_;
};

}  // namespace game
