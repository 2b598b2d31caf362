// Hits, whom a hit beast fights back, and death.
#include "engine/core/random.h"
#include "engine/scene/entity.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/beast_command.h"
#include "game/units/beasts/beast_respawn.h"
#include "game/unit_framework/base_hp_hud.h"
#include "game/unit_framework/object_animation.h"
#include "game/unit_framework/object_facing.h"
#include "game/unit_framework/object_movement.h"
#include "game/unit_framework/take_damage_animation.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/map_feedback.h"
#include "game/world/red_sprite.h"

namespace game {

// Lowers hp first, then either ends in Dead or reacts to the hit. Without an attacker the beast
// still pulses and shows its bar, but it keeps walking and picks no target.
void Beast::TakeDamage(float dmg, Beast* attackers, Worker* worker) {
    if (m_IsDead()) return;  // a shot still in the air when it fell
    hp -= dmg;
    // Runs ahead of the death check, so a boss's killing blow is stored too, with hp already at or
    // below zero.
    if (m_IsBoss() && !isAggressive) StoreDamaged();
    if (hp <= 0) {
        Dead(worker, false);
        SetHPFill(0);
        return;
    }
    if (attackers) {
        StopRoutine(idle_);
        Base_Object& body = m_Body();
        // Only a wandering walk is cut short; a move made in another state goes on.
        if (body.m_ObjectState().m_State() == Object_State::State::Wander)
            if (Object_Movement* m = body.m_ObjectMovement()) m->ForceStopMoving();
        if (Take_Damage_Animation* pulse = take_Damage_Animation.get()) pulse->PlayTakeDamage();
        ShowHP(true);
        ChooseWhomToFight(attackers);
    } else {
        if (Take_Damage_Animation* pulse = take_Damage_Animation.get()) pulse->PlayTakeDamage();
        ShowHP(true);
    }
    // 90 of 120 hit points fill 0.75 of the bar; a maxHp of zero gives an empty bar instead of a
    // division by zero.
    SetHPFill(maxHp > 0 ? hp / maxHp : 0);
}

// An entry holds only while that beast lives and still targets this one. The first stale entry
// empties the whole list, so live attackers get back in only with their next hit.
void Beast::CleanAttackBackList() {
    for (const eng::Ref<Beast>& ref : attackBackLists) {
        const Beast* b = ref.get();
        if (!b || b->m_TargetEnemy() != this || b->m_IsDead()) {
            attackBackLists.clear();
            return;
        }
    }
}

// Without a worker, the target is drawn at random from the listed attackers; with one, a living
// target is kept and otherwise the newest attacker is taken.
void Beast::ChooseWhomToFight(Beast* attackers) {
    const Beast* current = targetEnemy.get();
    const bool fighting = current && !current->m_IsDead();
    Beast* next = attackers;
    if (!m_Worker()) {
        CleanAttackBackList();
        if (std::find(attackBackLists.begin(), attackBackLists.end(), attackers) == attackBackLists.end())
            attackBackLists.emplace_back(attackers);
        // The attacker is already listed by now, so a hit during a fight still counts in a later
        // draw; the switch itself waits for Cooldown.
        if (fighting && m_Body().m_ObjectState().m_State() != Object_State::State::Cooldown) return;
        const int count = static_cast<int>(attackBackLists.size());
        if (count > 0) next = attackBackLists[static_cast<std::size_t>(eng::Random::Global().Range(0, count))].get();
        // The drawn reference may have gone empty, and next is dereferenced below.
        if (!next) next = attackers;
    } else if (fighting) {
        return;
    }
    m_TargetEnemy(next);
    // Such a beast keeps the target and turns towards it, but is given no order to act.
    if (beast_Data && beast_Data->isNotAttackBack) {
        const eng::Vec3 p = next->transform().position();
        if (Object_Facing* f = m_Body().m_ObjectFacing()) f->FacingToDirection({p.x, p.y});
        return;
    }
    if (Beast_Command* c = m_BeastCommand()) c->OrderToAction(next, nullptr);
}

void Beast::Dead(Worker* worker, bool isNoDrop) {
    Base_Object& body = m_Body();
    body.m_ObjectState().m_State(Object_State::State::Dead);
    m_TargetEnemy(nullptr);
    // Overkill leaves hp negative: 5 points hit for 12 give -7. Regeneration below must start from
    // zero.
    hp = 0;
    Map_Feedback::Puff(world(), transform().position(), 1);
    if (Beast_Command* c = m_BeastCommand()) c->StopAllWork();
    if (Object_Movement* m = body.m_ObjectMovement()) m->ForceStopMoving();
    ShowHP(false);
    // A beast with a worker does not die for good: it turns red, idles and heals, and skips the
    // renaming, the drops, the respawn and both death events.
    if (m_Worker()) {
        if (Red_Sprite* red = red_Sprite.get()) red->SetToRedColor();
        if (Object_Animation* a = body.m_ObjectAnimation()) a->PlayIdle();
        Regeneration();
        return;
    }
    // Its pause would wait for a body under the fog every frame until it respawns; the respawn
    // starts a new one.
    StopRoutine(idle_);
    entity().SetName(std::string(kDeadPrefix) + entity().name());
    if (Fog_Of_War_Object_SetActive* fog = fog_Of_War_Object_SetActive.get()) {
        fog->SetRendererActive(false, false);
        fog->ForceHide();
    }
    if (!isAggressive) {
        if (eng::SpriteRenderer* shadow = spriteRendererShadow.get()) shadow->SetEnabled(false);
        if (eng::SpriteRenderer* r = spriteRenderer.get()) r->SetEnabled(false);
        // With isNoDrop the death clip is skipped along with the pickups.
        if (!isNoDrop) {
            if (Object_Animation* a = body.m_ObjectAnimation()) a->PlayDead();
            DropResources(worker);
        }
    } else {
        onAggressiveDead.Invoke(this);
        if (Red_Sprite* red = red_Sprite.get()) red->SetToRedColor();
    }
    if (Beast_Respawn* respawn = beast_Respawn.get()) respawn->ReadyToRespawn();
    if (!isAggressive) onDead.Invoke(this);
    // Off the update list while it waits to be called back, which may take hours; its set-up
    // switches it on again.
    if (beast_Respawn) SetEnabled(false);
}

}  // namespace game
