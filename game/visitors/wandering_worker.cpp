/*
 * Brings visitors into the world and sends them walking to the King. Events from the deck and the
 * wise man's controller choose who comes; a spawn point is found, the King makes the workers, each
 * takes the role his step calls for, and the walk starts with a callback for the arrival. That
 * callback ends in the King's OnReachKing, unless a caller of SpawnVisitorAt supplied another.
 * Spawn searches share one nav agent and warp it, so its position does not last from one call to
 * the next.
 */
#include "game/visitors/wandering_worker.h"

#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/presentation/sfx_controller.h"
#include "game/requests/deck_step_runner.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_explorer.h"
#include "game/units/worker_roles.h"
#include "game/units/worker_wiseman.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wiseman_controller.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/fog_of_war_temporary_revealer_container.h"

namespace game {
namespace {

using T = Worker_Group_Type;
using A = Deck_Data::Deck_Action;

// These visits always bring someone, whatever quantity the designer left.
bool IsAlwaysOne(A action) {
    return action == A::NewWorkerIAP || action == A::Explore || action == A::Merchant || action == A::Wiseman;
}

// Decides who waits for the rest of his group on arrival: the types listed here are reported to
// the King at once, all others only when the newcomers are all idle.
bool IsNewcomer(T type) {
    return type != T::Explorer && type != T::Merchant && type != T::IAP && type != T::King && type != T::Wiseman &&
           type != T::Dailyman;
}

// The area is a square on the ground, not a circle: a range of 10 reaches about 14.1 from the
// centre at its corners.
eng::Vec3 Draw(float range) {
    eng::Random& random = eng::Random::Global();
    const float x = random.Range(-range, range);
    const float z = random.Range(-range, range);
    return {x, 0, z};
}

}  // namespace

Wandering_Worker::NoArg Wandering_Worker::onMerchantSpawn;

void Wandering_Worker::OnCreate() {
    SetInstance();
    Listen(Deck_Step_Runner::onNewWorker, [this](const Step& s, bool instant, T first, T second) {
        Deck_onNewWorker(s, instant, first, second);
    });
    const auto visit = [this](const Step& s, bool instant, T type, T) { Deck_onVisit(s, instant, type); };
    Listen(Deck_Step_Runner::onIAPWorker, visit);
    Listen(Deck_Step_Runner::onMerchant, visit);
    Listen(Wiseman_Controller::onWiseman, visit);
    // The callback is stored on King and could be called after this object has gone, so it holds a
    // Ref and answers with the origin once that is empty.
    eng::Ref<Wandering_Worker> self(this);
    King::wanderOutPoint = [self] { return self ? self->GetRandomWanderOutPointTransform() : eng::Vec3{}; };
}

// Clears the static callback, which would otherwise stay set beyond this controller's life.
void Wandering_Worker::OnDestroy() { King::wanderOutPoint = nullptr; }

void Wandering_Worker::Deck_onNewWorker(const Step& step, bool isUseInstantSpawnPoint, T first, T second) {
    // T::Null means nobody in that place, so a step may bring one type, two or none. Each type
    // spawns on its own, and only the second is flagged as such.
    if (first != T::Null) OnSpawnWanderingWorker(step, isUseInstantSpawnPoint, first, false);
    if (second != T::Null) OnSpawnWanderingWorker(step, isUseInstantSpawnPoint, second, true);
}

// The step is taken by value because its action code may be cleared for this visit alone; the
// visitor still comes, only without the offer.
void Wandering_Worker::Deck_onVisit(Step step, bool isUseInstantSpawnPoint, T type) {
    // Once the starter pack has been handed out, no visitor brings an offer again.
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    if (save && step.actionCode.find(Wandering_Worker_Bubble::kOfferCode) != std::string::npos &&
        !save->iap_Inventory.IsHadIAPToBought())
        step.actionCode.clear();
    OnSpawnWanderingWorker(step, isUseInstantSpawnPoint, type, false);
}

float Wandering_Worker::FarestDistance() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    const Save::Data* data = save ? save->GetWorldData(-1) : nullptr;
    // Without a save the distance is 0, which sends the spawn search to its near range.
    return data ? data->farestDistance : 0;
}

eng::Vec3 Wandering_Worker::GetRandomSpawnPointTransform() {
    // With no agent there is nothing to test paths with, so the point is a plain draw near the
    // centre.
    return agent ? GetRandomSpawnPointTransform(*agent) : Draw(kNearSpawnHalfRange);
}

eng::Vec3 Wandering_Worker::GetRandomSpawnPointTransform(eng::NavAgent& pathAgent) {
    // Half the farthest distance is the square's half side: 100 gives draws from -50 to 50 on each
    // axis. A half below the minimum distance could yield hardly any valid point, so the near
    // range replaces it.
    float half = FarestDistance() * 0.5f;
    if (half < kMinSpawnDistance) half = kNearSpawnHalfRange;
    // The distance test is needed although the range is large enough, because the square includes
    // its own middle.
    const auto passes = [&](eng::Vec3 p) {
        return eng::Vec3::Distance({}, p) >= kMinSpawnDistance && pathAgent.FindsPathTo(p);
    };
    pathAgent.Warp({});  // paths from the village centre
    // The number of tries is bounded, so a map with no reachable point cannot hang the game.
    for (int i = 0; i < kSpawnPointTests; ++i) {
        const eng::Vec3 p = Draw(half);
        if (passes(p)) return p;
    }
    return Draw(half);  // nowhere reachable passed: the next draw, untested
}

eng::Vec3 Wandering_Worker::SpawnPointWith(eng::World& world, eng::NavAgent* pathAgent) {
    Wandering_Worker* spawner = Of(world);
    // A world without this controller answers with the origin.
    if (!spawner) return {};
    return pathAgent ? spawner->GetRandomSpawnPointTransform(*pathAgent) : spawner->GetRandomSpawnPointTransform();
}

eng::Vec3 Wandering_Worker::GetRandomWanderOutPointTransform() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const float minDistance = h && h->m_GameSettings() ? h->m_GameSettings()->gameSettingData.minSpawnDistance : 0;
    const float farest = FarestDistance();
    float range = farest * 0.5f;
    // Keeps the square wide enough to hold points beyond the minimum distance when little of the
    // map counts yet.
    if (range < minDistance) range = minDistance + kWanderOutMargin;
    King* king = King::Of(world());
    const eng::Vec3 from = king ? king->transform().position() : eng::Vec3{};
    // Starts at 1 because the draw after the loop is the last of kWanderOutDraws. With a farthest
    // distance of 100 and a minimum of 20, a point passes from 20 up to, but not including, 100
    // away from the King. When the farthest distance does not exceed the minimum, no draw can pass
    // and the untested one is used.
    for (int i = 1; i < kWanderOutDraws; ++i) {
        const eng::Vec3 p = Draw(range);
        const float d = eng::Vec3::Distance(from, p);
        if (d >= minDistance && d < farest) return p;
    }
    return Draw(range);
}

eng::Vec3 Wandering_Worker::InstantSpawnPoint() {
    King* king = King::Of(world());
    if (!wandering_Worker_Instant_Spawn_Point && king && agent) {
        // Made once, round the King, the first time a visit asks for it.
        eng::Entity& e = world().CreateEntity("Wandering_Worker_Instant_Spawn_Point", &transform());
        e.transform().SetPosition(king->transform().position());
        wandering_Worker_Instant_Spawn_Point = &e.AddComponent<Wandering_Worker_Instant_Spawn_Point>();
        // The slots are generated with this agent, so it has to stand at the King before the next
        // call.
        agent->Warp(king->transform().position());
        wandering_Worker_Instant_Spawn_Point->GenerateActionPosition(*agent, kInstantSlotsRange, kInstantSlotsGap);
    }
    // Later visits reuse the slots made the first time, and a null answer means that none is free.
    eng::Entity* slot = wandering_Worker_Instant_Spawn_Point ? wandering_Worker_Instant_Spawn_Point->GetActionPosition()
                                                             : nullptr;
    // Every slot taken: the visitors walk in from the map instead.
    return slot ? slot->transform().position() : GetRandomSpawnPointTransform();
}

void Wandering_Worker::OnSpawnWanderingWorker(Step step, bool isUseInstantSpawnPoint, T type, bool is2nd) {
    King* king = King::Of(world());
    if (!king) return;
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayLevelStart();
    // Drawn once, so all visitors of this step start from the same point.
    eng::Vec3 at = isUseInstantSpawnPoint ? InstantSpawnPoint() : GetRandomSpawnPointTransform();
    at.y = 0;
    // A quantity of 0 becomes 1 for a merchant, while a step that brings ordinary workers ends
    // here.
    if (step.quantity <= 0) {
        if (!IsAlwaysOne(step.deck_Action)) return;
        step.quantity = 1;
    }
    // All visitors are made before any is sent, so that each walker receives the complete list of
    // his group.
    Walkers visitors;
    std::vector<Worker*> made;
    for (int i = 0; i < step.quantity; ++i) {
        Worker* w = king->AddWanderingWorker(type, nullptr, at, step);
        // A refused worker ends the making; those made before him still walk in.
        if (!w) break;
        // His own revealer is off for the walk; OnReachWandererIdlePosition uses the temporary one
        // once he has arrived.
        if (Fog_Of_War_Revealer* fog = w->fog_Of_War_Revealer.get()) fog->m_IsRevealable(false);
        visitors.emplace_back(w);
        made.push_back(w);
    }
    // The merchant and the offer visitor stand at their stall; the others take a visitor slot.
    const bool atStall = step.deck_Action == A::Merchant || step.deck_Action == A::NewWorkerIAP;
    eng::Entity* stall = atStall ? king->merchantIdlePosition.get() : nullptr;
    for (Worker* w : made) {
        // Read before SendIn starts him off, so it tells of his state as he was made. A worker
        // already idle near the King keeps his place and is not moved to the slot.
        const bool placed = !w->isIdleAtNearKing;
        SendIn(*king, *w, step, at, stall, visitors, UsualArrival(), is2nd);
        // An instant slot is by the King already: the body's agent stands there from now on.
        if (placed && isUseInstantSpawnPoint) w->InstantSpawn(at);
    }
}

// Makes a single visitor of the step's type at a given point and ignores the step's quantity.
// Returns null without a King or when the King makes no worker. A given arrival replaces the usual
// one entirely, so the temporary reveal and the report to the King are then up to the caller.
Worker* Wandering_Worker::SpawnVisitorAt(const Step& step, eng::Vec3 at, eng::Entity* target, Arrival arrived) {
    King* king = King::Of(world());
    if (!king) return nullptr;
    at.y = 0;
    Worker* w = king->AddWanderingWorker(step.worker_Group_Type, nullptr, at, step);
    if (!w) return nullptr;
    if (Fog_Of_War_Revealer* fog = w->fog_Of_War_Revealer.get()) fog->m_IsRevealable(false);
    SendIn(*king, *w, step, at, target, Walkers{eng::Ref<Worker>(w)}, arrived ? std::move(arrived) : UsualArrival(),
           false);
    return w;
}

Wandering_Worker::Arrival Wandering_Worker::UsualArrival() {
    // The walk can outlast this controller, so the callback holds a Ref and does nothing once that
    // is empty.
    eng::Ref<Wandering_Worker> self(this);
    return [self](Worker& w, const Walkers& list) {
        if (self) self->OnReachWandererIdlePosition(w, list);
    };
}

void Wandering_Worker::SendIn(King& king, Worker& w, const Step& step, eng::Vec3 at, eng::Entity* target,
                              const Walkers& visitors, const Arrival& arrived, bool is2nd) {
    // The role comes first because it decides the parent; null stands for no holder, and the
    // visitor then goes beside the King under the King's own parent.
    eng::Entity* parent = TakeRole(king, w, step);
    if (!w.isIdleAtNearKing) {
        // The parent is set before scale and position, so that changing it cannot disturb either
        // of them.
        w.transform().SetParent(parent ? &parent->transform() : king.transform().parent());
        w.transform().SetLocalScale({1, 1, 1});
        w.transform().SetPosition(at);
    }
    // With the King's positions at hand, the target may be null and the slots are passed along;
    // without them the walk needs a fixed point, the target's or else the King's.
    if (Action_Positions* slots = king.king_Wandering_Worker_Positions.get())
        w.WanderingToKing(arrived, step, target, visitors, slots, is2nd);
    else
        w.WanderingToKing(arrived, step, target ? target->transform().position() : king.transform().position(),
                          visitors, is2nd);
}

eng::Entity* Wandering_Worker::TakeRole(King& king, Worker& w, const Step& step) {
    const auto holderParent = [](const auto& holder) { return holder ? holder->parentTo.get() : nullptr; };
    switch (step.deck_Action) {
        case A::NewWorkerIAP:
            if (Worker_IAP* role = w.m_WorkerIAP()) role->Use(true);
            return holderParent(king.king_IAP_Worker_Holder);
        case A::Explore:
            if (Worker_Explorer* role = w.m_WorkerExplorer()) role->isUse = true;
            return holderParent(king.king_Explorer_Worker_Holder);
        case A::Merchant:
            if (Worker_Merchant* role = w.m_WorkerMerchant()) role->Use(true);
            // Raised after the role is switched on, so listeners find the merchant already in it.
            onMerchantSpawn.Invoke();
            return holderParent(king.king_Merchant_Worker_Holder);
        case A::Wiseman:
            // The healer's house is his controller's to give; only the advice wise man brings a gift.
            if (Worker_Wiseman* role = w.m_WorkerWiseman()) {
                if (step.actionCode == Wandering_Worker_Bubble::kHealCode) role->UseHealing(true, nullptr);
                else if (step.actionCode == Wandering_Worker_Bubble::kSpeedCode) role->UseSpeed(true);
                else role->Use(true);  // draws his gift
            }
            return holderParent(king.king_Wiseman_Worker_Holder);
        case A::Dailyman:
            // The daily visitor's bubble shows the day only for a visitor in that role.
            if (Worker_Dailyman* role = w.m_WorkerDailyman()) role->Use(true);
            // Besides his role, the daily visitor is marked as an ordinary wandering worker and
            // has no holder to be parented to.
            [[fallthrough]];
        default:
            w.isWanderingWorker = true;
            return nullptr;
    }
}

void Wandering_Worker::OnReachWandererIdlePosition(Worker& worker, const Walkers& workers) {
    if (auto* fog = worker.entity().GetComponent<Fog_Of_War_Temporary_Revealer_Container>()) {
        // Set before the reveal below, so that the revealer already counts him as standing still
        // when it starts.
        fog->isStayStill = true;
        fog->TemporaryReveal(&worker.entity(), true);
    }
    King* king = King::Of(world());
    if (!king) return;
    // The pair's bubble opens when the later of them has arrived.
    if (IsNewcomer(worker.worker_Group_Type) && !king->m_IsAllNewcomerWorkerIdle()) return;
    // Of a pair, the first to arrive has returned above, so this runs on the second's arrival and
    // hands over the whole group's list.
    king->OnReachKing(worker, &workers);
}

}  // namespace game
