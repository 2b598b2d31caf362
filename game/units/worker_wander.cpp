// A newcomer's or visitor's walk: in from the edge of the map to the King's visitor slots, and
// out again when sent away. Who sends them and what happens on arrival is the King's and the
// spawners' business; the worker only walks and calls back.
#include "engine/core/random.h"
#include "game/unit_framework/action_positions.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/world/fog_of_war_temporary_revealer_container.h"

namespace game {

void Worker::WanderingToKing(WanderingCallback callback, const Deck_Data::Data::Step& newStep, eng::Entity* target,
                             Walkers companions, Action_Positions* set, bool second) {
    step = newStep;
    wanderingWorkerCallback = std::move(callback);
    workers = std::move(companions);
    is2nd = second;
    StartWandering(target, set);
}

void Worker::WanderingToKing(WanderingCallback callback, const Deck_Data::Data::Step& newStep, eng::Vec3 target,
                             Walkers companions, bool second) {
    step = newStep;
    wanderingWorkerCallback = std::move(callback);
    workers = std::move(companions);
    is2nd = second;
    StartWandering(target);
}

void Worker::WanderingToNowhere(DisappearCallback callback, eng::Entity* target, bool paid) {
    wanderingWorkerDisappearCallback = std::move(callback);
    isIAPPaid = paid;
    StartWandering(target, nullptr);
}

void Worker::WanderingToNowhere(DisappearCallback callback, eng::Vec3 target, bool paid) {
    wanderingWorkerDisappearCallback = std::move(callback);
    isIAPPaid = paid;
    StartWandering(target);
}

void Worker::ReArrangePositionNearKing(WanderingCallback callback, eng::Entity* target, Action_Positions* set) {
    if (!isIdleAtNearKing) return;
    isIdleAtNearKing = false;
    wanderingWorkerCallback = std::move(callback);
    StartWandering(target, set);
}

void Worker::StartWandering(eng::Entity* target, Action_Positions* set) {
    StopRoutine(wander_);
    wander_ = StartRoutine(WanderRoutine(eng::Ref<eng::Entity>(target), eng::Ref<Action_Positions>(set)));
}

void Worker::StartWandering(eng::Vec3 target) {
    StopRoutine(wanderToPoint_);
    wanderToPoint_ = StartRoutine(WanderToPointRoutine(target));
}

bool Worker::ArriveIfWaitingAtKing() {
    if (!isIdleAtNearKing) return false;
    isIdleAtNearKing = false;
    ReachTarget();
    return true;
}

eng::Routine Worker::WanderRoutine(eng::Ref<eng::Entity> target, eng::Ref<Action_Positions> set) {
    co_await eng::NextFrame{};
    if (ArriveIfWaitingAtKing()) co_return;
    Worker_Command* command = m_ObjectCommand();
    if (!command) co_return;
    if (is2nd && set) {
        command->OrderToMove(SecondArrivalPoint(*set), [this] { ReachTarget(); }, kWalkStoppingDistance);
        co_return;
    }
    command->OrderToMove(target.get(), set.get(), [this] { ReachTarget(); }, kWalkStoppingDistance);
}

eng::Routine Worker::WanderToPointRoutine(eng::Vec3 target) {
    co_await eng::NextFrame{};
    if (ArriveIfWaitingAtKing()) co_return;
    if (Worker_Command* command = m_ObjectCommand())
        command->OrderToMove(target, [this] { ReachTarget(); }, kWalkStoppingDistance);
}

eng::Vec3 Worker::SecondArrivalPoint(const Action_Positions& set) {
    // The gap is measured on the ground, where the walker will stand: a draw that is far only
    // upwards would put the pair on one spot once its height is dropped.
    const eng::Vec3 last = set.m_LastPositionUsed();
    const auto ground = [&](eng::Vec3 offset) { return eng::Vec3{last.x + offset.x, 0, last.z + offset.z}; };
    const auto gap = [&](eng::Vec3 p) { return eng::Vec3::Distance(last, p); };
    eng::Random& random = eng::Random::Global();
    eng::Vec3 p = ground(random.InsideUnitSphere() * kSecondArrivalRadius);
    for (int i = 1; i < kSecondArrivalDraws && gap(p) < kSecondArrivalGap; ++i)
        p = ground(random.InsideUnitSphere() * kSecondArrivalRadius);
    if (gap(p) >= kSecondArrivalGap) return p;
    // Unlucky draws: halfway between the gap and the radius, along the last draw (or east).
    eng::Vec3 dir{p.x - last.x, 0, p.z - last.z};
    const float length = eng::Vec3::Distance({}, dir);
    dir = length > 0 ? dir / length : eng::Vec3{1, 0, 0};
    return ground(dir * ((kSecondArrivalGap + kSecondArrivalRadius) / 2));
}

void Worker::ReachTarget() {
    if (Fog_Of_War_Temporary_Revealer_Container* fog = m_FogOfWarTemporaryRevealerContainer()) fog->TurnOff();
    // Either callback may destroy this worker or store a new one: run moved-out copies.
    eng::Ref<Worker> self(this);
    if (WanderingCallback arrived = std::move(wanderingWorkerCallback)) {
        wanderingWorkerCallback = nullptr;
        arrived(*this, workers);
    }
    if (!self) return;
    if (DisappearCallback gone = std::move(wanderingWorkerDisappearCallback)) {
        wanderingWorkerDisappearCallback = nullptr;
        gone(*this);
    }
}

}  // namespace game
