/*
 * Brings workers from assignment to a bed. Add appends them to usingWorkers and sends the first to
 * the door and the others to the slots; OnMoved, OnReachInfrontOfBuilding and OnReachHouse then
 * hand over to each other through movement callbacks until the beds are full or nobody is left
 * outside, when StartRound begins the healing. During a round the FillIn methods let a worker join
 * it. The steps share one rule: the workers inside are the first entries of usingWorkers, so the
 * size of workersInHouse is the index of the next to walk in.
 */
#include "game/units/house_queue.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/foundation/play_scene_controller.h"
#include "game/foundation/world_signals.h"
#include "game/presentation/fade_animation.h"
#include "game/units/house_queue_registry.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/units/worker_hurt.h"
#include "game/world/building_built.h"
#include "game/world/building_upgrade.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_obstacle.h"

namespace game {

House_Queue::OnAdd House_Queue::onQueueChangeStatic;
House_Queue::OnAdd House_Queue::onAdd;
House_Queue::OnAdd House_Queue::onAddInitialize;
House_Queue::OnAdd House_Queue::onAddForEmergency;
House_Queue::OnHouseEmpty House_Queue::onHouseEmpty;

bool House_Queue::Contains(const Workers& list, const Worker* w) {
    return w && std::any_of(list.begin(), list.end(), [w](const eng::Ref<Worker>& r) { return r.get() == w; });
}

void House_Queue::Erase(Workers& list, const Worker* w) {
    std::erase_if(list, [w](const eng::Ref<Worker>& r) { return r.get() == w; });
}

House_Queue* House_Queue::Of(Object_Resources& house) { return house.entity().GetComponent<House_Queue>(); }

void House_Queue::OnCreate() {
    if (!objRes) objRes = entity().GetComponent<Object_Resources>();
    Listen(Play_Scene_Controller::onTimePassed,
           [this](const Play_Scene_Controller::Time_Passed& t) {
               Play_Scene_Controller_onTimePassed(t.secondPassed, t.isFromFocus);
           });
    Listen(Worker_Hurt::onHealed, [this](Worker* w) { Worker_Hurt_onHealed(w); });
    Listen(World_Signals::onInit, [this] { World_Controller_onInit(); });
    if (auto* upgrade = entity().GetComponent<Building_Upgrade>())
        Listen(upgrade->onUpgradeNonStatic, [this] { UpdateBar(); });
    if (auto* built = entity().GetComponent<Building_Built>()) {
        Listen(built->onHouseStep, [this] { InitializeHouseQueue(); });
        Listen(built->onHouseBuilt, [this] {
            // The longest line gives up its share first; the event after it lets the waiting list
            // fill the room that remains.
            House_Queue_Registry::Of(world()).NewHouseBuilt(objRes.get());
            // Workers who found no house at all try the new one too.
            SendQueueChangeStaticEvent();
        });
    }
}

const Stamina_List* House_Queue::StaminaList() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    return h ? h->m_StaminaList() : nullptr;
}

// --- queries ---

bool House_Queue::IsAssigned(const Worker* w) const { return Contains(usingWorkers, w); }
bool House_Queue::IsInside(const Worker* w) const { return Contains(workersInHouse, w); }

int House_Queue::m_QueuingWorker() const {
    // An entry whose worker is gone counts as outside, since IsInside is false for null, and takes
    // up room until DropStaleHead removes it.
    return static_cast<int>(std::count_if(usingWorkers.begin(), usingWorkers.end(),
                                          [this](const eng::Ref<Worker>& r) { return !IsInside(r.get()); }));
}

bool House_Queue::IsFull() {
    const Stamina_List* list = StaminaList();
    // Without a Stamina_List the limit is 0, so the line counts as full and Add takes nobody.
    return m_QueuingWorker() >= (list ? list->houseMaxQueuing : 0);
}

House_Facts House_Queue::Facts() { return objRes ? objRes->m_HouseFacts() : House_Facts{}; }

int House_Queue::GetMaxHealPerRound() {
    const Stamina_List* list = StaminaList();
    return list ? list->GetMaxHealPerRound(Facts()) : 0;
}

bool House_Queue::IsInHouseFull() { return static_cast<int>(workersInHouse.size()) >= GetMaxHealPerRound(); }

float House_Queue::GetMaxTimer() {
    const Stamina_List* list = StaminaList();
    if (!list) return 0;
    const House_Facts facts = Facts();
    King* king = King::Of(world());
    const float discovery = king ? king->king_Discovery.GetDiscoveryPercentage() : 0;
    // The heal time is scaled by 60 and by discovery, then cut by the speed as a percentage. A
    // heal time of 2, formulas 0.5 and 1 and a discovery of 0.5 give 2 * 60 * 1 = 120 seconds; a
    // speed of 25 leaves 90. A speed above 100 would turn the result negative, hence the floor at
    // 0.
    float seconds = list->GetHealTimer(facts) * 60 * (list->restTimeFormula1 + discovery * list->restTimeFormula2);
    const float speed = list->GetHealingSpeed(facts);
    if (speed > 0) seconds *= 1 - speed / 100;
    return std::max(0.0f, seconds);
}

float House_Queue::GetThisHouseHealTimer() {
    // The shortest saved time inside sets the round for everybody: with a 120 second round and one
    // worker at 40 seconds left, the result is 40.
    float t = GetMaxTimer();
    for (const eng::Ref<Worker>& r : workersInHouse)
        if (Worker* w = r.get()) t = std::min(t, w->m_SaveData().healTimer);
    return t;
}

// --- assigning ---

bool House_Queue::IsHurtOrTired(Worker& w) {
    const Save_Workers::Data& d = w.m_SaveData();
    return d.isHurt || d.isTire;
}

void House_Queue::SeedHealTimer(Worker& w) {
    if (w.m_SaveData().healTimer > 0) return;  // a stay begun before keeps its time
    // Add appends the worker before calling this, so both counts include it. With 2 beds, both
    // taken, and a 120 second round, the third worker gets 120 * 1 and the fourth 120 * 2.
    const bool waits = static_cast<int>(usingWorkers.size()) > GetMaxHealPerRound();
    const float seconds = waits ? GetMaxTimer() * static_cast<float>(m_QueuingWorker()) : GetMaxTimer();
    w.EditSave([seconds](Save_Workers::Data& d) { d.healTimer = seconds; });
}

void House_Queue::WalkToSlot(Worker& w) {
    Worker_Command* c = w.m_ObjectCommand();
    if (!c) return;
    eng::Ref<House_Queue> self(this);
    // Reaching a slot calls OnMoved, which looks at the head of the line and not at the worker
    // that arrived. The Ref covers a house that goes away during the walk.
    c->OrderToMove(nullptr, house_Queue_Position.get(), [self] {
        if (self) self->OnMoved();
    }, kStopDistance, false);
}

void House_Queue::Add(const std::vector<Worker*>& workers) {
    // Comes before the loop because the check for assigned workers looks at registered queues
    // only; once registered, this line is covered by it too.
    House_Queue_Registry::Of(world()).RegisterOnAdd(*this);
    for (Worker* w : workers) {
        if (IsFull()) break;
        if (!w || House_Queue_Registry::Of(world()).IsAlreadyAssignToHouseQueue(w) || !IsHurtOrTired(*w)) continue;
        usingWorkers.emplace_back(w);
        w->StopIdleWandering();
        SeedHealTimer(*w);
        // The first worker in an empty line needs no slot and goes straight for the door.
        if (usingWorkers.size() == 1) OnMoved();
        else WalkToSlot(*w);
    }
    if (!IsFull()) {
        onAdd(this);
        onQueueChange(this);
    }
    onAddForEmergency(this);
}

void House_Queue::InitializeHouseQueue() {
    House_Queue_Registry::Of(world()).Register(*this);
    onAddInitialize(this);
}

void House_Queue::SplitWorkers(Object_Resources* noQueueHouse) {
    House_Queue* other = Of(noQueueHouse);
    if (!other || other == this) return;
    const std::size_t n = usingWorkers.size();
    // Insiders count towards n but are never taken. 3 assigned give 1 and 5 give 2; 8 with 6
    // inside aim at 4 but give the 2 outside.
    const std::size_t take = n < 4 ? 1 : n / 2;
    std::vector<Worker*> moved;
    for (std::size_t i = n; i-- > 0 && moved.size() < take;) {
        Worker* w = usingWorkers[i].get();
        if (IsInside(w)) continue;
        // Going from the back keeps the lower indexes valid after an erase. The worker must also
        // leave this line before other->Add, which skips anyone still assigned to a registered
        // house.
        usingWorkers.erase(usingWorkers.begin() + static_cast<std::ptrdiff_t>(i));
        if (w) moved.push_back(w);
    }
    if (!moved.empty()) other->Add(moved);
}

// --- walking in ---

Worker* House_Queue::NextToWalkIn() const {
    // With 2 inside, the next one is usingWorkers[2]; null means that nobody is outside or that
    // the entry's worker is gone.
    const std::size_t inside = workersInHouse.size();
    return inside < usingWorkers.size() ? usingWorkers[inside].get() : nullptr;
}

void House_Queue::DropStaleHead() {
    // A worker gone, or healed elsewhere without telling the houses, would hold the line for
    // good: it leaves the line before the next one is taken. A gone worker leaves both lists.
    auto gone = [](const eng::Ref<Worker>& r) { return !r; };
    std::erase_if(workersInHouse, gone);
    std::erase_if(usingWorkers, gone);
    // Each erase shifts the next worker into the same index. The loop stops at the first one still
    // hurt or tired, so a healed worker further back stays until it becomes the head.
    while (workersInHouse.size() < usingWorkers.size()) {
        Worker* w = usingWorkers[workersInHouse.size()].get();
        if (w && IsHurtOrTired(*w)) return;
        usingWorkers.erase(usingWorkers.begin() + static_cast<std::ptrdiff_t>(workersInHouse.size()));
    }
}

void House_Queue::OnMoved() {
    DropStaleHead();
    Worker* w = NextToWalkIn();
    // The head counts as inside only from WalkIn on, so a call while it is still walking orders
    // the same worker again.
    if (!w || IsInHouseFull()) return;
    WalkToDoor(*w, [this] { OnReachInfrontOfBuilding(); });
}

void House_Queue::WalkToDoor(Worker& w, std::function<void()> onArrive) {
    Worker_Command* c = w.m_ObjectCommand();
    if (!c) return;
    eng::Ref<House_Queue> self(this);
    c->OrderToMove(infrontOfBuilding.get(), nullptr, [self, onArrive = std::move(onArrive)] {
        // The callers' callbacks hold a plain this, so they may run only while the house still
        // exists.
        if (self) onArrive();
    }, kStopDistance, false);
}

void House_Queue::WalkIn(Worker& w, bool isFillIn) {
    // The bed is taken when the worker sets off from the door, not when it arrives, so nobody else
    // is sent to it meanwhile.
    workersInHouse.emplace_back(&w);
    if (Worker_Command* c = w.m_ObjectCommand()) {
        eng::Ref<House_Queue> self(this);
        const eng::Vec3 at = objRes ? objRes->transform().position() : transform().position();
        c->OrderToMove(at, [self, isFillIn] {
            if (!self) return;
            if (isFillIn) self->OnReachHouseFillIn();
            else self->OnReachHouse();
        }, kStopDistance);
    }
    if (auto* fade = w.entity().GetComponent<Fade_Animation>()) fade->PlayFadeOut(0);
}

void House_Queue::OnReachInfrontOfBuilding() {
    // Checked again on arrival, since beds and line can change during the walk. The current head
    // goes in, and isUsing decides whether it joins the running round or counts towards a new one.
    if (IsInHouseFull()) return;
    Worker* w = NextToWalkIn();
    if (!w || IsInside(w)) return;
    WalkIn(*w, isUsing);
}

void House_Queue::OnReachHouse() {
    // With 3 beds and 5 assigned, the first two arrivals each call the next worker and the third
    // starts the round. With only 2 assigned, the second finds nobody outside and starts it with a
    // bed free.
    if (!IsInHouseFull() && m_QueuingWorker() > 0) {
        OnMoved();  // the next one walks in; the round waits for a full house
        return;
    }
    StartRound();
}

void House_Queue::SendInsideHealing() {
    for (const eng::Ref<Worker>& r : workersInHouse)
        if (Worker* w = r.get())
            if (Worker_Hurt* hurt = w->m_WorkerHurt()) hurt->GoToHealing(objRes.get(), nullptr);
}

void House_Queue::StartRound() {
    SendInsideHealing();
    maxTimer = GetMaxTimer();
    timer = GetThisHouseHealTimer();
    // Has to precede UpdateBar, which does nothing without an action timer.
    ShowActionTimer();
    // Set before the updates wake, because OnUpdate goes back to sleep while isUsing is false.
    isUsing = true;
    WakeUpdates();
    UpdateBar();
    UpdateZzBar();
    onQueueChangeStatic(this);
}

void House_Queue::OnReachHouseFillIn() {
    // The timer is left alone: a newcomer shares the time remaining, which RoundStep writes to
    // everyone inside on each frame.
    SendInsideHealing();
    UpdateZzBar();
    onQueueChangeStatic(this);
}

void House_Queue::TryFillQueueAfterUpgrade() {
    // A timer above 0 stands for a running round, as HideHealingBubble sets it to 0 at the end.
    if (timer > 0 && !IsInHouseFull() && m_QueuingWorker() > 0) OnMovedFillIn();
}

void House_Queue::OnMovedFillIn() {
    DropStaleHead();
    Worker* w = NextToWalkIn();
    if (!w) return;
    const Object_Movement* m = w->m_ObjectMovement();
    // A head that is awake and still walking, or that has heal time left, is not sent for, and the
    // one behind it is not tried instead.
    if (m && m->m_IsMoving() && !w->isSleep) return;
    if (const Worker_Hurt* hurt = w->m_WorkerHurt(); hurt && hurt->m_HealTimer() > 0) return;
    eng::Ref<Worker> who(w);
    WalkToDoor(*w, [this, who] { OnReachInfrontOfBuildingFillIn(who.get()); });
}

void House_Queue::OnReachInfrontOfBuildingFillIn(Worker* w) {
    // The free bed may have been taken during the walk; the worker then stays assigned and
    // outside.
    if (IsInHouseFull()) {
        eng::Log::Info("(workersInHouse.Count >= GetMaxHealPerRound)");
        return;
    }
    if (!w || IsInside(w)) return;
    ShowActionTimer();
    UpdateBar();
    WalkIn(*w, true);
}

// --- set-up round the house's footprint ---

namespace {

constexpr float kDoorGap = 0.4f;         // the door spot, south of the wall
constexpr float kLineGap = 0.9f;         // the line, a little further south
constexpr float kLineStart = 0.8f;       // the first slot, west of the door
constexpr float kLineSpacing = 0.65f;
constexpr float kHealerSide = 0.9f;      // east of the door
constexpr float kMarkerSpacing = 0.35f;  // bed markers in a row over the roof
constexpr float kMarkerHeight = 0.6f;
constexpr float kMarkerScale = 0.45f;
constexpr float kFreeBedAlpha = 0.4f;
constexpr int kMaxSlots = 12;
constexpr int kFallbackSlots = 5;
constexpr int kMaxMarkers = 10;
constexpr int kFallbackMarkers = 4;
constexpr const char* kMarkerSprite = "icon_stamina";

float FootprintOf(const Object_Resources& house) {
    const Object_Resources_Obstacle* o = house.object_Resources_Obstacle.get();
    // A house with no obstacle, no sizes or a first width of 0 or less is laid out as if it were 1
    // wide.
    return o && !o->allLevelSize.empty() && o->allLevelSize.front().x > 0 ? o->allLevelSize.front().x : 1.0f;
}

eng::Entity& Spot(eng::Entity& parent, const char* name, eng::Vec3 local) {
    eng::Entity& e = parent.world().CreateEntity(name, &parent.transform());
    e.transform().SetLocalPosition(local);
    return e;
}

eng::Entity& Marker(eng::Entity& parent, eng::Vec3 local, float alpha, int order) {
    eng::Entity& e = Spot(parent, "Zz", local);
    e.transform().SetLocalScale({kMarkerScale, kMarkerScale, kMarkerScale});
    auto& r = e.AddComponent<eng::SpriteRenderer>(parent.world().Service<eng::SpriteLibrary>().FindIfAny(kMarkerSprite));
    r.sortingLayerName = "Human";
    r.sortingOrder = order;
    r.color.a = alpha;
    // Markers start hidden; UpdateZzBar switches them on.
    e.SetActive(false);
    return e;
}

}  // namespace

House_Queue& House_Queue::AttachTo(Object_Resources& house) {
    if (House_Queue* q = Of(house)) return *q;
    eng::Entity& e = house.entity();
    House_Queue& q = e.AddComponent<House_Queue>();
    // Needed before Facts is called below, which returns default facts while objRes is null.
    q.objRes = &house;
    // Half the width, measured from the house's centre. A width of 2 gives r = 1: the door spot at
    // z -1.4, the line at z -1.9 with slots at x -0.8, -1.45, -2.1 and so on.
    const float r = FootprintOf(house) / 2;
    const Stamina_List* list = q.StaminaList();
    // A limit of 0 or no list gives 5 slots and a limit of 20 gives 12; IsFull still goes by the
    // unclamped limit.
    const int slots = std::clamp(list && list->houseMaxQueuing > 0 ? list->houseMaxQueuing : kFallbackSlots, 1, kMaxSlots);
    q.infrontOfBuilding = &Spot(e, "Infront Of Building", {0, 0, -(r + kDoorGap)});
    q.wisemanPosition = &Spot(e, "Wiseman Position", {r + kHealerSide, 0, -(r + kDoorGap)});
    eng::Entity& line = Spot(e, "House Queue Position", {});
    auto& place = line.AddComponent<House_Queue_Position>();
    place.isQueue = true;
    for (int i = 0; i < slots; ++i)
        place.actionPositions.emplace_back(&Spot(line, ("Position #" + std::to_string(i)).c_str(),
                                                 {-(kLineStart + kLineSpacing * static_cast<float>(i)), 0, -(r + kLineGap)}));
    place.Init();
    q.house_Queue_Position = &place;
    // As many markers as the house can ever have beds: its largest size at the top tier.
    House_Facts top = q.Facts();
    top.tier = 2;
    const int beds = list ? list->GetFullCapacityOfCurrentTier(top) : 0;
    const int markers = std::clamp(beds > 0 ? beds : kFallbackMarkers, 1, kMaxMarkers);
    for (int i = 0; i < markers; ++i) {
        // Centres the row over the house: 4 markers stand at x -0.525, -0.175, 0.175 and 0.525.
        const float x = (static_cast<float>(i) - static_cast<float>(markers - 1) / 2) * kMarkerSpacing;
        const eng::Vec3 at{x, 2 * r + kMarkerHeight, 0};
        // Both markers share one spot, and the opaque one sorts above the faint one, so a bed
        // shown as taken covers its free marker.
        q.objZzBox.emplace_back(&Marker(e, at, kFreeBedAlpha, 5));
        q.objZzBoxUsing.emplace_back(&Marker(e, at, 1, 6));
    }
    return q;
}

}  // namespace game
