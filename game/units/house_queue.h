#pragma once
// The healing queue of a house: the workers assigned to it line up in its queue slots, walk in
// one after the other until the beds are full, sleep through one heal round and come out healed.
// It lives on the house node's object; the node itself (world layer) cannot name it, so it is
// reached through House_Queue::Of.
//   house_queue.cpp        assigning, walking in, the queries, splitting a line
//   house_queue_round.cpp  the heal round, its countdown text and bed markers, instant heals,
//                          time away
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/stamina_list.h"
#include "game/units/king_idle_positions.h"

namespace game {

class Action_Timer;
class Object_Resources;
class Worker;
class Worker_Group;

class House_Queue : public eng::Component, public Holder_Access {
public:
    using OnAdd = eng::StaticEvent<House_Queue*>;
    using OnHouseEmpty = eng::StaticEvent<House_Queue*>;
    using Workers = std::vector<eng::Ref<Worker>>;

    static constexpr float kStopDistance = 0.1f;
    static constexpr float kFocusFloor = 0.1f;  // what a round overrun by time away keeps

    // A round started, a worker joined a running round, a round ended: the waiting workers
    // without a house try this one.
    static OnAdd onQueueChangeStatic;
    static OnAdd onAdd;              // an Add ended with the line not full
    static OnAdd onAddInitialize;    // the queue announces itself
    static OnAdd onAddForEmergency;  // the end of every Add
    static OnHouseEmpty onHouseEmpty;  // nobody is left assigned
    // Same house: an Add ended with the line not full, or the last assigned worker was healed
    // elsewhere (the bed-upgrade bubble refreshes).
    eng::Event<House_Queue*> onQueueChange;

    eng::Ref<Object_Resources> objRes;
    eng::Ref<House_Queue_Position> house_Queue_Position;
    eng::Ref<eng::Entity> infrontOfBuilding;  // the spot in front of the door
    eng::Ref<eng::Entity> wisemanPosition;    // where the healer stands
    Workers usingWorkers;    // every worker assigned, in order; those inside come first
    Workers workersInHouse;  // inside, in the order they entered
    bool isUsing = false;    // a heal round runs (set by StartRound, which wakes the countdown)
    float timer = 0;         // seconds left of the round
    float maxTimer = 0;      // the round length at its start
    bool isInstaHeal = false;
    bool isEndOnNextFrame = false;  // the round ends at the next frame whatever its time left
    eng::Ref<Action_Timer> action_Timer;  // the round's countdown over the house
    std::vector<eng::Ref<eng::Entity>> objZzBox;       // a marker per bed
    std::vector<eng::Ref<eng::Entity>> objZzBoxUsing;  // a marker per taken bed

    // The queue on a house node's object, or null.
    static House_Queue* Of(Object_Resources& house);
    static House_Queue* Of(Object_Resources* house) { return house ? Of(*house) : nullptr; }
    // Gives a house node its queue, its queue slots, the spots at the door and for the healer,
    // and its bed markers, all placed round its footprint; once.
    static House_Queue& AttachTo(Object_Resources& house);

    void OnCreate() override;
    void OnUpdate() override;

    // --- assigning (the groups' heal assignment, SplitWorkers, the waiting list) ---
    void Add(const std::vector<Worker*>& workers);
    void InitializeHouseQueue();
    // Moves part of this line (from the back, never a worker inside) to another house.
    void SplitWorkers(Object_Resources* noQueueHouse);
    void SendQueueChangeStaticEvent() { onQueueChangeStatic(this); }
    // A bed was added during a round: the next in the line walks in and joins it.
    void TryFillQueueAfterUpgrade();

    // --- queries ---
    int m_QueuingWorker() const;  // assigned and not inside
    bool IsFull();                // the line outside is at houseMaxQueuing
    bool IsInHouseFull();         // every bed is taken
    int GetMaxHealPerRound();     // the bed count
    float GetMaxTimer();          // the round length, seconds
    float GetThisHouseHealTimer();
    float m_Timer() const { return timer; }
    void m_Timer(float t) { timer = t; }
    const Workers& m_UsingWorkers() const { return usingWorkers; }
    void m_UsingWorkers(Workers workers) { usingWorkers = std::move(workers); }
    bool IsAssigned(const Worker* w) const;
    bool IsInside(const Worker* w) const;
    Object_Resources* m_ObjRes() const { return objRes.get(); }
    eng::Entity* m_WisemanPosition() const { return wisemanPosition.get(); }
    House_Facts Facts();

    // --- the round (house_queue_round.cpp) ---
    // Instant heal: inside only cuts the round to its last frame; with the queue too everybody
    // inside, then the line from the back while the healer's cap allows.
    void ForceHeal(bool isHealQueueToo);
    // Stops the round display: no round, the countdown hidden.
    void HideHealingBubble();
    // Nobody inside or assigned any more and no round (the healer healed everybody at once).
    void Empty();
    // Heals a worker at once, wherever it is: its stay ends, its temporary group goes back and
    // its group is remembered once; placeAt moves it there.
    static void HealOutright(Worker& w, std::vector<Worker_Group*>& groups, std::optional<eng::Vec3> placeAt = {});
    // The round's countdown text from the time left.
    void UpdateBar();
    // The countdown text of a time left: minutes and seconds past the whole hours, and the hours
    // too when there are any.
    static std::string CountdownText(float secondsLeft);
    // The whole seconds the countdown text shows.
    static long WholeSeconds(float secondsLeft);

private:
    void OnMoved();
    void OnReachInfrontOfBuilding();
    void OnReachHouse();
    void OnReachHouseFillIn();
    void OnMovedFillIn();
    void OnReachInfrontOfBuildingFillIn(Worker* w);
    void StartRound();
    void SendInsideHealing();
    Worker* NextToWalkIn() const;
    void DropStaleHead();
    void WalkToDoor(Worker& w, std::function<void()> onArrive);
    void WalkIn(Worker& w, bool isFillIn);
    static bool IsHurtOrTired(Worker& w);
    void SeedHealTimer(Worker& w);
    void WalkToSlot(Worker& w);

    void RoundStep(float dt);
    void EndRound();
    void EndOnNextFrame();
    void RaiseHouseEmpty();
    static bool Contains(const Workers& list, const Worker* w);
    static void Erase(Workers& list, const Worker* w);
    void UpdateZzBar();
    void ShowActionTimer();
    void Worker_Hurt_onHealed(Worker* w);
    void World_Controller_onInit();
    void Play_Scene_Controller_onTimePassed(int secondPassed, bool isFromFocus);
    // Heals a worker that leaves the house (or the line, with an instant heal): its stay ends,
    // it stands at the door and its temporary group goes back; its group is remembered once.
    void HealAndRelease(Worker& w, std::vector<Worker_Group*>& groups);
    const Stamina_List* StaminaList();

    // The countdown text of barSeconds_, kept so a frame formats nothing in the same second.
    long barSeconds_ = 0;
    std::string barText_;
};

}  // namespace game
