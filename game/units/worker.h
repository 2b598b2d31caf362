#pragma once
// A villager on the map: a group's miner, woodcutter, harvester, builder, farmer or hunter, the
// explorer, a newcomer or a visitor. It picks up what the nodes it strikes drop, carries a full
// load to the King's unload place for its class and puts it on the floor there, and reveals the
// fog round itself once a second of game time.
//   worker.cpp        set-up, class numbers, the one-second step, queries
//   worker_carry.cpp  claiming, picking up, the unload point and the delivery
//   worker_wander.cpp a newcomer's or visitor's walk to the King and off the map
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/foundation/deck_data.h"
#include "game/foundation/tags.h"
#include "game/foundation/design_items.h"
#include "game/foundation/save_workers.h"
#include "game/foundation/world_map_records.h"
#include "game/unit_framework/base_object.h"
#include "game/units/groups/worker_group.h"
#include "game/world/build_step_holder.h"

namespace game {

class Beast;
class Emoji_Bubble;
class Worker_Command;
class Worker_Hurt;
class Worker_Explorer;
class Worker_Temporary_Group;
class Worker_Role_Part;
class Worker_IAP;
class Worker_Merchant;
class Worker_Dailyman;
class Worker_Wiseman;
class Action_Positions;
class Object_Resources;
class Fog_Of_War_Revealer;
class Fog_Of_War_Temporary_Revealer_Container;
struct Save_Data;
struct Game_Settings;

// On lines of its own, so that what the per-frame update reads past the component's head lies in
// one: the body's buff flag at byte 192 and the fields below.
class alignas(64) Worker : public Base_Object, public Build_Step_Holder {
public:
    using PickUp = Resources_Drop_Inventory::Data;
    using Walkers = std::vector<eng::Ref<Worker>>;
    using WanderingCallback = std::function<void(Worker&, const Walkers&)>;
    using DisappearCallback = std::function<void(Worker&)>;
    using BuilderUpgradeCallback = std::function<void(Object_Resources*)>;

    static constexpr float kFogRevealRadius = 2;
    static constexpr std::uint32_t kFogLayerMask = Layers::FogObjectMask;
    static constexpr float kPopUpRise = 3.5f;  // along z, over the unload place
    static constexpr int kCutsceneCarryCapacity = 9999;
    // The second of a pair stands this far from the slot the first took: at least the gap,
    // at most the radius.
    static constexpr float kSecondArrivalRadius = 3;
    static constexpr float kSecondArrivalGap = 2;
    static constexpr int kSecondArrivalDraws = 50;
    static constexpr float kWalkStoppingDistance = 0.1f;

    // What the per-frame update reads sits together, in the first 32 bytes after the body, on
    // the line of its buff flag: it visits every worker each frame and most return early.
    float timer = 1;
    bool isWanderingWorker = false;  // a newcomer not hired yet

private:
    // The roles that stop the fog step, found at the entity's shapeVersion, and whether one is
    // on, held till Role_Switches::count() or the entity's shape moves (read only once
    // Entity::shapeChanges() has).
    bool fogStoppingRoleOn_ = false;
    bool fogStoppingRolesFound_ = false;
    std::uint32_t fogStoppingRolesShape_ = 0;
    std::uint64_t fogStoppingRolesHeldAt_ = 0;
    std::uint64_t fogStoppingRolesSwitchesAt_ = 0;
    const Worker_Role_Part* fogStoppingRoles_[2] = {};
    const Worker_Wiseman* fogStoppingWiseman_ = nullptr;

public:
    Save_Workers::Data saveData;  // a blank record until the King registers the worker
    const Worker_Data* worker_Data = nullptr;
    Worker_Group_Type worker_Group_Type = Worker_Group_Type::Null;
    eng::Ref<Worker_Group> worker_Group;
    bool isFemale = false;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Ref<eng::SpriteRenderer> spriteRendererShadow;
    eng::Ref<Emoji_Bubble> emoji_Bubble;  // the mood bubble over its head
    std::string colorCode;
    std::vector<PickUp> pickUpDatas;  // claimed, not yet collected, in claim order
    eng::SpritePtr m_PickedSprite;
    Drop_Type lastDropType = Drop_Type::wood;
    WanderingCallback wanderingWorkerCallback;          // run when the walk in ends
    DisappearCallback wanderingWorkerDisappearCallback;  // run when the walk out ends
    Deck_Data::Data::Step step;                          // what a newcomer or visitor brings
    bool isIdleAtNearKing = false;                       // already waiting near the King
    Walkers workers;                                     // those who came with this one
    bool is2nd = false;                                  // the second of a pair
    bool isIAPPaid = false;                              // sent away after its offer was bought
    // Its offer was shown and declined by automatic ordering: the repeats, while it waits near
    // the King for the village to afford it, are not new offers and raise no events.
    bool isOfferDeclined = false;
    bool isSleep = true;
    // The permanent revealer it carries (the template's): the King switches it on for hired
    // workers and the explorer; newcomers and visitors walk with a temporary one instead.
    eng::Ref<Fog_Of_War_Revealer> fog_Of_War_Revealer;

    void OnCreate() override;
    void OnUpdate() override;
    // Its update reads the buff flag and the fields from timer on, one line, and not the one
    // after its head.
    const void* hookFields() const override { return &timer; }

    void Initialize(const Worker_Data* data, Worker_Group_Type type, float moveSpeed, Worker_Group* group, bool female);
    // A scripted figure of a cutscene: animator set up, nothing carried with room for any load,
    // walking at moveSpeed, idle.
    void InitializeByCutscene(float moveSpeed);
    // A new body's walking speed: the settings' base, give or take their spread at random (0
    // without settings).
    static float RandomMoveSpeed(const Game_Settings* settings);

    // --- class numbers, read from the settings when asked ---
    float m_Damage();
    float m_ActionSpeed();
    float m_ActionSpeedWithoutStaminaPenalty();
    int CarryCapacity();

    // --- queries ---
    bool IsOrderFinished();
    bool IsOrderFinishedWithoutMoveCheck();
    bool m_IsHurt();
    bool IsExplorerInUse();
    // A shop-offer visitor, a merchant or a wise man: the roles that stop the fog step. Read
    // every frame, so the flags are found once and again only when the body's parts change.
    bool IsVisitorRoleInUse();
    // The group it works for now: while knocked out and parked in a temporary group, that one.
    Worker_Group* m_WorkerGroup();
    void m_WorkerGroup(Worker_Group* g) { worker_Group = g; }
    Worker_Group* m_NormalWorkerGroup() const { return worker_Group.get(); }
    bool IsTemporaryGroupUsing();
    Worker_Temporary_Group* m_WorkerTemporaryGroup();
    Worker_Group_Type m_WorkerGroupType() const { return worker_Group_Type; }
    const Worker_Data* m_WorkerData() const { return worker_Data; }
    Save_Workers::Data& m_SaveData() { return saveData; }
    // Edits the worker's own copy of its record and the world's record alike (a worker with no
    // uid has no world record).
    void EditSave(const std::function<void(Save_Workers::Data&)>& edit);
    bool m_IsFemale() const { return isFemale; }
    const std::vector<PickUp>& m_PickUpDatas() const { return pickUpDatas; }
    Worker_Command* m_ObjectCommand();
    Worker_Hurt* m_WorkerHurt();
    Emoji_Bubble* m_EmojiBubble() const { return emoji_Bubble.get(); }
    Worker_Explorer* m_WorkerExplorer();
    Worker_IAP* m_WorkerIAP();
    Worker_Merchant* m_WorkerMerchant();
    Worker_Dailyman* m_WorkerDailyman();
    Worker_Wiseman* m_WorkerWiseman();
    Fog_Of_War_Temporary_Revealer_Container* m_FogOfWarTemporaryRevealerContainer();

    // --- the body and its group ---
    // The navigation agent stands at pos at once (a visitor placed at an instant spawn slot).
    void InstantSpawn(eng::Vec3 pos);
    // The injury's red again, for a worker whose record says it is hurt.
    void RefreshHurtState();
    // The body's tint: hurt, tired by its group's tier, or its own colour.
    void RefreshBodyColor();
    // Nobody is ever pregnant in this game, so the pregnancy marker has nothing to show.
    void RefreshPregnantBubble() {}
    void TogglePregnantBubble(bool) {}
    // The build-order step its own group's build request marked.
    int m_BuildIndex() const override { return worker_Group ? worker_Group->buildIndex : -1; }
    // The site its own group holds to build (a declined quote leaves it held).
    Site_Node* m_BuildTarget() const override { return worker_Group ? worker_Group->buildTarget.get() : nullptr; }
    // Leaves its group; a worker with nothing under way goes from the map at once.
    void KickFromGroup();

    // --- carrying and delivery ---
    // A node this worker struck, or a beast its hit killed, dropped pickups: it stops and claims
    // the free ones, nearest first.
    void OnStruckNodeDropped(const eng::Component& node) override;
    void OnLootDropped(Beast& beast);
    void AddPickUpNode(const PickUp& record);
    void WalkToDropItems();
    void OnReachDroppedItems();
    void OnDropItemsPicked(const PickUp& record);
    // Where the load goes down: on the worker's line to its class's unload place, just inside
    // the drop-off distance of it.
    eng::Vec3 GetUnloadTransform();
    void Delivery();
    // The load onto the King's floor, with its pop-up and pile count; the plate goes off.
    void PutLoadDown();
    // What is carried goes onto the King's floor: the pop-up at unloadAt's place, the floor and
    // the pile counter of pileType (none for gems).
    void PutLoadOnFloor(Drop_Type pileType, Worker_Group_Type unloadAt);
    // After a pickup or a delivery: the next queued pickup, a mate's, or the current work again.
    void GoOnWithWork();
    // Moves this worker's first queued pickup not yet begun to mate, when it holds two or more
    // such; the claim in the world's record moves with it.
    bool HandOverPickUp(Worker& mate);
    // Stops the action and the walk; idle.
    void StopAllWork();
    // A move that found no path: an order on a node ends, a pickup that cannot be reached is
    // left for others.
    void OnMoveGivenUp();
    // Stops and carries what it holds to the unload point.
    void ReDelivery();
    // Stops, carries what it holds to the unload point, puts it down there and calls then (not
    // the work again): a load a worker still holds when its job is over.
    void DeliverThen(std::function<void()> then);
    // Takes over a mate's queued pickup; with none, home to the group's waiting place when asked.
    void TryToStealOtherPickUpWork(bool isReturnToIdlePositionIfFailedToSteal);

    // --- a house's bed upgrade (worker_upgrade.cpp) ---
    // To a free slot of the house (its place when none is free), the camera along; arrived is
    // called with the house.
    void GoToUpgrade(BuilderUpgradeCallback arrived, Object_Resources* house);
    void OnReachBuildingToUpgrade();

    // --- resting at the waiting place (worker_rest.cpp) ---
    // Nothing of its group's job is left, and nothing else keeps it up.
    bool m_IsSleepable();
    // At a temporary place (not a queue place) a sleepable worker lies down.
    void OnMoved();
    // Its group hands back its fixed place and the worker walks to the temporary one to lie down.
    void GoToSleep();
    // Hides the mood bubble: a house or a new job takes the worker.
    void StopIdleWandering();

    // --- a newcomer's or visitor's walk (worker_wander.cpp) ---
    // To target, or with none to a free slot of set (the second of a pair: near the last slot
    // handed out); callback runs with this worker and its companions on arrival.
    void WanderingToKing(WanderingCallback callback, const Deck_Data::Data::Step& step, eng::Entity* target,
                         Walkers workers, Action_Positions* set, bool is2nd);
    void WanderingToKing(WanderingCallback callback, const Deck_Data::Data::Step& step, eng::Vec3 target,
                         Walkers workers, bool is2nd);
    void WanderingToNowhere(DisappearCallback callback, eng::Entity* target, bool isIAPPaid);
    void WanderingToNowhere(DisappearCallback callback, eng::Vec3 target, bool isIAPPaid);
    // Only for a visitor already waiting near the King.
    void ReArrangePositionNearKing(WanderingCallback callback, eng::Entity* target, Action_Positions* set);
    // Each kind replaces its own running walk; a walker already waiting at the King arrives
    // one frame later without moving.
    void StartWandering(eng::Entity* target, Action_Positions* set);
    void StartWandering(eng::Vec3 target);
    // The end of a walk: the temporary fog off, then the arrival callback, then the departure one.
    void ReachTarget();
    // Where the second of a pair goes: near the set's last slot handed out, on the ground.
    eng::Vec3 SecondArrivalPoint(const Action_Positions& set);

private:
    void RevealFogAround();
    void ClaimDrops(std::vector<PickUp*> records);
    eng::Routine PickUpRoutine();
    eng::Routine WanderRoutine(eng::Ref<eng::Entity> target, eng::Ref<Action_Positions> set);
    eng::Routine WanderToPointRoutine(eng::Vec3 target);
    bool ArriveIfWaitingAtKing();
    void FindFogStoppingRoles();
    // IsVisitorRoleInUse once a shape or a role switch moved: kept out of its per-frame path.
    [[gnu::noinline]] bool RecheckVisitorRoles();

    eng::RoutineHandle pickUp_;
    eng::RoutineHandle wander_, wanderToPoint_;
    eng::Ref<Worker_Command> worker_Command;
    eng::Ref<Worker_Hurt> worker_Hurt;
    eng::Ref<Worker_Explorer> worker_Explorer;
    eng::Ref<Worker_Temporary_Group> worker_Temporary_Group;
    eng::Ref<Worker_IAP> worker_IAP;
    eng::Ref<Worker_Merchant> worker_Merchant;
    eng::Ref<Worker_Dailyman> worker_Dailyman;
    eng::Ref<Worker_Wiseman> worker_Wiseman;
    BuilderUpgradeCallback builderUpgradeMovingCallback;
    eng::Ref<Object_Resources> targetToUpgradeBuilding;
    std::vector<eng::Collider*> fogHits_;  // reused by every reveal
    std::size_t saveRow_ = 0;              // where EditSave last found the world's record
};

}  // namespace game
