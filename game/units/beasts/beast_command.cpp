/*
 * Turns an attack order into a running fight. OrderToAction hands the target to the Beast, and
 * each later step reads it back from there, so a change of target takes effect in the middle of a
 * cycle. The range check starts either the attack or a walk whose callback starts the check again;
 * the attack leads to the cooldown, and the cooldown back to the check. IsAvailableToProcess is
 * the gate between the steps and also acts: with the target gone and the unit alive it sets the
 * idle state, so a routine that gets false simply ends.
 */
#include "game/units/beasts/beast_command.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/presentation/sfx_controller.h"
#include "game/units/beasts/aggressive_beast.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/beast_projectile.h"
#include "game/unit_framework/object_animation.h"
#include "game/unit_framework/object_facing.h"
#include "game/units/worker.h"
#include "game/units/worker_hurt.h"
#include "game/world/fog_of_war_object_set_active.h"

namespace game {

Beast_Command::OnAggressiveFinishHunt Beast_Command::onAggressiveFinishHunt;

// Looked up on first use and kept; null when the entity carries no Beast. IsAvailableToProcess is
// false in that case, which is why the steps behind it use the pointer unchecked.
Beast* Beast_Command::m_Beast() {
    if (!beast) beast = entity().GetComponent<Beast>();
    return beast.get();
}

bool Beast_Command::IsAlive() {
    const Beast* b = m_Beast();
    return b && !b->m_IsDead();
}

// --- orders ---

void Beast_Command::OrderToAction(Beast* target, Callback callback) {
    Object_Command::OrderToAction(target, std::move(callback));
    isNoChangePosition = false;
    Beast* b = m_Beast();
    if (!b) return;
    b->m_TargetEnemy(target);
    // Only one kind of target may stay set: the position getters and RunEnemyTakeDamage ask for
    // the worker first, so one left over would take the blows meant for this beast.
    b->m_TargetWorker(nullptr);
    // Engaging a raider draws it off the worker it was attacking.
    if (Worker_Hurt* victim = target ? target->m_TargetWorker() : nullptr) {
        victim->HideHPBar();
        target->m_TargetWorker(nullptr);
    }
    // Comes after the targets are set, because a missing target counts as dead and would end the
    // fight at once.
    if (IsAvailableToProcess()) StartAttackRangeCheck();
}

void Beast_Command::OrderToAction(Worker_Hurt* worker_Hurt, Callback callback) {
    Object_Command::OrderToAction(worker_Hurt, std::move(callback));
    isNoChangePosition = false;
    Beast* b = m_Beast();
    if (!b) return;
    b->m_TargetEnemy(nullptr);
    b->m_TargetWorker(worker_Hurt);
    if (IsAvailableToProcess()) StartAttackRangeCheck();
}

void Beast_Command::OnAggressiveOrderCallback() {
    Beast* b = m_Beast();
    if (b && b->m_IsAggressive()) onAggressiveFinishHunt.Invoke(b);
}

// The three handles are private to this class, so the base call cannot stop these routines itself.
void Beast_Command::StopAllWork() {
    Object_Command::StopAllWork();
    StopRoutine(rangeCheck_);
    StopRoutine(attack_);
    StopRoutine(cooldown_);
}

// --- is the fight on ---

bool Beast_Command::IsAvailableToProcess() {
    Beast* b = m_Beast();
    if (!b) return false;
    if (targetWorker) {
        if (!b->m_IsTargetWorkerDead() && IsAlive()) return true;
        // The first question may already have made the beast let go of its fallen victim; the
        // second still answers true, since no target counts as dead.
        if (b->m_IsTargetWorkerDead() && IsAlive()) TargetWorkerIsDead();
        return false;
    }
    if (!b->m_IsTargetEnemyDead() && IsAlive()) return true;
    if (b->m_IsTargetEnemyDead() && IsAlive()) TargetEnemyIsDead();
    return false;
}

void Beast_Command::TargetWorkerIsDead() {
    Beast* b = m_Beast();
    b->m_Body().m_ObjectState().m_State(Object_State::State::Idle);
    b->PlayIdleWhenEnemyIsDead();
}

void Beast_Command::TargetEnemyIsDead() {
    Beast* b = m_Beast();
    b->m_Body().m_ObjectState().m_State(Object_State::State::Idle);
    b->PlayIdleWhenEnemyIsDead();
    // A hunter goes back to its ordered work, which may bring the next target. Any other unit
    // forgets the enemy and stays idle.
    if (b->m_Worker()) RepeatCurrentWork(false, false);
    else b->m_TargetEnemy(nullptr);
}

// --- positions ---

eng::Vec3 Beast_Command::GetPureTargetPosition() {
    Beast* b = m_Beast();
    if (const Worker_Hurt* w = b ? b->m_TargetWorker() : nullptr) return w->transform().position();
    if (const Beast* e = b ? b->m_TargetEnemy() : nullptr) return e->transform().position();
    return {};
}

// Not a plain getter: against a boss each call draws a new random spot and sets
// isNoChangePosition. Use GetPureTargetPosition where only the target's place is wanted.
eng::Vec3 Beast_Command::GetTargetPosition() {
    Beast* b = m_Beast();
    if (const Worker_Hurt* w = b ? b->m_TargetWorker() : nullptr) return w->transform().position();
    Beast* e = b ? b->m_TargetEnemy() : nullptr;
    if (!e) return {};
    if (e->m_IsBoss()) {
        isNoChangePosition = true;
        return e->RandomBossAttackPosition(b->m_AtkRange());
    }
    return e->transform().position();
}

eng::Vec3 Beast_Command::GetTakeDamagePosition() {
    Beast* b = m_Beast();
    if (const Worker_Hurt* w = b ? b->m_TargetWorker() : nullptr) return w->m_TakeDamagePosition();
    if (const Beast* e = b ? b->m_TargetEnemy() : nullptr) return e->m_TakeDamagePosition();
    return {};
}

bool Beast_Command::IsEnemyTargetMe() {
    const Beast* t = targetBeast.get();
    return t && t->m_TargetEnemy() == m_Beast();
}

bool Beast_Command::IsTargetMoving() {
    // Asked of the body, so a hunter answers with its worker's state. Only Walk counts; a
    // wandering beast is not taken as moving.
    if (Beast* t = targetBeast.get()) return t->m_Body().m_ObjectState().m_State() == Object_State::State::Walk;
    if (Worker_Hurt* w = targetWorker.get())
        if (Worker* body = w->m_Worker()) return body->m_ObjectState().m_State() == Object_State::State::Walk;
    return false;
}

// --- the three routines ---

void Beast_Command::StartAttackRangeCheck() {
    StopRoutine(rangeCheck_);
    rangeCheck_ = StartRoutine(AttackRangeCheck());
}

void Beast_Command::StartAttack() {
    StopRoutine(attack_);
    attack_ = StartRoutine(Attack());
}

void Beast_Command::StartAttackCooldown() {
    StopRoutine(cooldown_);
    cooldown_ = StartRoutine(AttackCooldown());
}

// With a range of 2 the walk stops 1.9 from the target; with 0.05 it stops at 0.1. A raider after
// a walking target ignores its range and closes to 0.1, as the target will have moved on by then.
void Beast_Command::OrderApproach() {
    Beast* b = m_Beast();
    const bool chase = b->m_IsAggressive() && IsTargetMoving();
    // A range shorter than the margin still ends the walk, a little way off the target.
    const float stop = chase ? kLeastStopDistance : std::max(kLeastStopDistance, b->m_AtkRange() - kApproachMargin);
    // The walk may outlast this command, so the callback holds a Ref and does nothing once the
    // command is gone.
    eng::Ref<Beast_Command> self = this;
    OrderToMove(GetTargetPosition(), [self] {
        if (Beast_Command* c = self.get()) c->StartAttackRangeCheck();
    }, stop);
}

eng::Routine Beast_Command::AttackRangeCheck() {
    co_await eng::NextFrame{};
    if (!IsAvailableToProcess()) co_return;
    Beast* b = m_Beast();
    while (b->m_Body().m_ObjectState().m_State() == Object_State::State::Cooldown) co_await eng::NextFrame{};
    // After the walk to a boss the distance must not be measured again: for range 2 the spot lies
    // 2 to 3 below the boss and up to 2 aside, which can be out of reach. A target already
    // fighting this unit is struck from where it stands, at any distance.
    if (isNoChangePosition || IsEnemyTargetMe()) {
        StartAttack();
        co_return;
    }
    // A walk ends no nearer than the least stopping distance, so that much always counts as in range.
    const float reach = std::max(b->m_AtkRange(), kLeastStopDistance + kReachSlack);
    // Range 0.05 gives a reach of 0.11, just over the 0.1 at which its walk stops; without that
    // slack the unit could arrive and never attack.
    if (eng::Vec3::Distance(transform().position(), GetTargetPosition()) <= reach) {
        StartAttack();
        co_return;
    }
    OrderApproach();
    // Others set off once and rely on the walk's callback. For a raider the same callback restarts
    // the check, which stops the loop below.
    if (!b->m_IsAggressive()) co_return;
    // A raider re-aims at a walking victim once a second until it is hit or arrives.
    const float hpWhenSet = b->m_Hp();
    float timer = kReAimSeconds;
    while (true) {
        co_await eng::NextFrame{};
        // Any change of hit points ends the re-aiming, healing included; the last walk ordered
        // still goes on.
        if (b->m_Hp() != hpWhenSet) co_return;
        timer -= eng::Time::Get().deltaTime;
        if (timer > 0) continue;
        timer = kReAimSeconds;
        OrderApproach();
    }
}

eng::Routine Beast_Command::Attack() {
    Beast* b = m_Beast();
    if (!b->m_TargetWorker())
        if (Beast* e = b->m_TargetEnemy())
            if (Fog_Of_War_Object_SetActive* fog = e->m_FogOfWarObjectSetActive()) fog->SetRendererActive(true, true);
    if (Aggressive_Beast* raider = b->m_AggressiveBeast()) raider->ShowAggBeastTutorial(b);
    co_await eng::NextFrame{};
    if (!IsAvailableToProcess()) co_return;
    Base_Object& body = b->m_Body();
    // GetTargetPosition would draw a random spot near a boss, and the unit would face that instead
    // of the boss.
    const eng::Vec3 aim = GetPureTargetPosition();
    if (Object_Facing* f = body.m_ObjectFacing()) f->FacingToDirection({aim.x, aim.y});
    body.m_ObjectState().m_State(Object_State::State::Action);
    if (Object_Animation* a = body.m_ObjectAnimation()) a->PlayAction();
    // An action of 1.2 seconds waits 0.6 before the launch and 0.6 after it.
    const float delay = b->m_ActionSpeed() * 0.5f;
    for (float left = delay; left > 0; left -= Debugger::GameDeltaTime()) co_await eng::NextFrame{};
    // The target may have fallen during the wind-up; then no shot leaves and the cycle ends here.
    if (!IsAvailableToProcess()) co_return;
    Launch();
    for (float left = delay; left > 0; left -= Debugger::GameDeltaTime()) co_await eng::NextFrame{};
    if (IsAvailableToProcess()) StartAttackCooldown();
}

void Beast_Command::Launch() {
    Beast* b = m_Beast();
    const Object_Facing* f = b->m_Body().m_ObjectFacing();
    const eng::Entity* from = f && f->m_IsFlipX() ? attackStartPositionFlip.get() : attackStartPosition.get();
    const eng::Vec3 start = from ? from->transform().position() : transform().position();
    const Beast_Data* data = b->m_BeastData();
    if (SFX_Controller* sfx = SFX_Controller::Get(); sfx && data) sfx->PlaySFX(data->m_AttackSfx(), transform().position());
    eng::Ref<Beast_Command> self = this;
    // The pool makes a bare shot when it has no template, so the result is never null. The landing
    // point is worked out now, at launch.
    b->GetAvailableProjectiles()->Fire(
        start, GetTakeDamagePosition(), data ? data->projectilePower : 0, data && data->isProjectileNoHeight,
        [self](Beast_Projectile* shot) {
            if (Beast_Command* c = self.get()) c->OnProjectileHit(shot);
        },
        data ? data->projectileStopDistance : 0);
}

void Beast_Command::OnProjectileHit(Beast_Projectile* projectile) {
    Beast* b = m_Beast();
    if (!b) return;
    // Returned before the fight is checked, so a shot whose target died in flight still goes back
    // to the pool. The damage then goes to the beast's target of this moment, not the one at
    // launch.
    b->ReturnProjectile(projectile);
    if (IsAvailableToProcess()) b->RunEnemyTakeDamage();
}

eng::Routine Beast_Command::AttackCooldown() {
    co_await eng::NextFrame{};
    if (!IsAvailableToProcess()) co_return;
    Beast* b = m_Beast();
    Base_Object& body = b->m_Body();
    // A range check started by a new order waits while this state lasts, so a change of target
    // does not cut the cooldown short.
    body.m_ObjectState().m_State(Object_State::State::Cooldown);
    if (Object_Animation* a = body.m_ObjectAnimation()) {
        if ((b->m_TargetWorker() || b->m_TargetEnemy()) && !b->m_Worker()) a->PlayIdleAggroClip();
        else a->PlayIdle();
    }
    // Already shortened by the game-speed factor, and counted down in game time.
    for (float left = b->m_AttackCooldown(); left > 0; left -= Debugger::GameDeltaTime()) co_await eng::NextFrame{};
    if (!IsAvailableToProcess()) co_return;
    // Must precede the new range check, which would otherwise keep waiting for the Cooldown state
    // to end.
    body.m_ObjectState().m_State(Object_State::State::Idle);
    StartAttackRangeCheck();
}

}  // namespace game
