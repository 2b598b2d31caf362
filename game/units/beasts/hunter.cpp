/*
 * Runs a hunter worker's fights on top of Beast, taking body, walking speed and group from the
 * worker found in OnCreate. When a Worker_Hurt calls for help, the listener checks that this
 * hunter is free and near, and AttackAggBeast then orders the attack through the beast command.
 * The end of that order runs OnFinishHelp, which walks the worker back to the group's idle
 * positions, and the arrival is reported to the group. A missing worker is tolerated: the body
 * falls back to this part and the speed to 0.
 */
#include "game/units/beasts/hunter.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/foundation/game_settings.h"
#include "game/units/beasts/aggressive_beast_controller.h"
#include "game/units/beasts/beast_command.h"
#include "game/unit_framework/base_hp_hud.h"
#include "game/unit_framework/object_movement.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/units/worker_explorer.h"
#include "game/units/worker_hurt.h"
#include "game/world/red_sprite.h"

namespace game {

void Hunter::OnCreate() {
    Beast::OnCreate();
    if (!worker) worker = entity().GetComponent<Worker>();
    Listen(Worker_Hurt::onCallForHelp, [this](Worker_Hurt* hurt) { Worker_Hurt_onCallForHelp(hurt); });
    Listen(Aggressive_Beast_Controller::onBeastGoneWithParam,
           [this](Beast* gone) { Aggressive_Beast_Controller_onBeastGoneWithParam(gone); });
}

void Hunter::Regeneration() {
    // Beaten in a fight, its worker is out as a hurt worker.
    Worker* w = worker.get();
    // The damage goes to the worker's own hurt part with the last enemy as attacker; without that
    // part nothing happens.
    if (Worker_Hurt* hurt = w ? w->m_WorkerHurt() : nullptr) hurt->TakeDamage(m_LastEnemy(), kKnockOutDamage);
}

Worker_Group* Hunter::Group() const {
    Worker* w = worker.get();
    return w ? w->m_WorkerGroup() : nullptr;
}

Base_Object& Hunter::m_Body() {
    if (Worker* w = worker.get()) return *w;
    return *this;
}

void Hunter::PreInitialize() {
    Worker* w = worker.get();
    const Worker_Explorer* explorer = w ? w->m_WorkerExplorer() : nullptr;
    const Worker_Group* g = w ? w->m_NormalWorkerGroup() : nullptr;
    // A worker in use as explorer is turned away even when its normal group is a Hunter group.
    if (!w || (explorer && explorer->isUse) || !g || g->worker_Group_Type != Worker_Group_Type::Hunter) {
        if (Beast_HUD* hud = m_BeastHUD()) hud->ShowHpHUD(false);
        return;
    }
    Initialize(nullptr);
}

float Hunter::m_AttackSpeedPenaltyPercent() {
    const Worker_Group* g = Group();
    const Stamina_List::Data* row = g ? g->staminaDataPreviously : nullptr;
    return row ? row->attackSpeedPenalty : 0;
}

void Hunter::SetBodyColorToNormal() {
    Red_Sprite* red = m_RedSprite();
    if (!red) return;
    Worker* w = worker.get();
    const Worker_Group* g = Group();
    // The tired colour needs a stamina row with isColorChange; a wandering worker keeps the normal
    // colour even if its group's row asks for the change.
    if (!w || !g || !g->staminaData || !g->staminaData->isColorChange || w->isWanderingWorker) {
        red->SetToNormalColor();
        return;
    }
    red->SetToTiredColor();
    w->m_SaveData().isTire = true;
}

// Counts as dead with hit points left while the worker is hurt, so OnFinishHelp gives a
// knocked-out hunter no order to walk.
bool Hunter::m_IsDead() const {
    if (hp <= 0) return true;
    const Worker* w = worker.get();
    const Worker_Hurt* hurt = w ? w->entity().GetComponent<Worker_Hurt>() : nullptr;
    return hurt && hurt->IsHurted();
}

void Hunter::RunEnemyTakeDamage() {
    // Read once, so the death check below concerns the beast just hit even if the target is
    // cleared meanwhile.
    Beast* enemy = m_TargetEnemy();
    if (!enemy) return;
    enemy->TakeDamage(m_AttackDamage(), this, worker.get());
    if (enemy->m_IsDead())
        if (Beast_HUD* hud = m_BeastHUD()) hud->ShowHpHUD(false);
}

float Hunter::m_MoveSpeed() {
    Worker* w = worker.get();
    Object_Movement* m = w ? w->m_ObjectMovement() : nullptr;
    return m ? m->m_MoveSpeed() : 0;
}

void Hunter::OnFinishHelp() {
    if (Beast_HUD* hud = m_BeastHUD()) hud->ShowHpHUD(false);
    Worker* w = worker.get();
    Worker_Group* g = Group();
    if (m_IsDead() || !w || !g) return;
    // The callback holds a Ref and tests it on arrival, because the walk may outlast this hunter.
    eng::Ref<Hunter> self = this;
    if (Worker_Command* c = w->m_ObjectCommand())
        c->OrderToMove(nullptr, g->m_KingIdlePositions(), [self] {
            if (Hunter* h = self.get()) h->OnReachIdlePositionAfterHelpAttackAggressiveBeast();
        }, kHelpStopDistance, false);
}

void Hunter::OnReachIdlePositionAfterHelpAttackAggressiveBeast() {
    if (Worker_Group* g = Group()) g->OnReachIdlePosition();
}

void Hunter::Aggressive_Beast_Controller_onBeastGoneWithParam(Beast* gone) {
    if (!gone) return;
    // The target is held in two places, here and in the command; each is cleared only if it still
    // names the beast that is gone.
    if (m_TargetEnemy() == gone) m_TargetEnemy(nullptr);
    if (Beast_Command* c = m_BeastCommand(); c && c->m_TargetBeast() == gone) c->m_TargetBeast(nullptr);
}

void Hunter::Worker_Hurt_onCallForHelp(Worker_Hurt* hurt) {
    Worker* w = worker.get();
    Worker_Group* g = Group();
    if (!hurt || !hurt->m_Attacker() || !w || !g || w->isWanderingWorker || !entity().activeInHierarchy() || g->isTemporaryGroup) return;
    if (g->staminaData && g->staminaData->isRequestForceRest) return;
    eng::Log::Info(entity().name() + " has received Worker call for help!");
    if (!m_IsFinishHunt()) return;
    const bool member = std::find(g->workers.begin(), g->workers.end(), w) != g->workers.end();
    // Free means listed in the group, with nothing to pick up, nothing carried and the group's job
    // done.
    if (!member || !w->m_PickUpDatas().empty() || w->m_ObjectInventory().currentResources > 0 || !g->m_IsJobDone()) return;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const float range = h && h->m_GameSettings() ? h->m_GameSettings()->hunterHelpRange : 0;
    // Without settings the range is 0, and since the test is >=, even a distance of 0 is then
    // refused.
    if (eng::Vec3::Distance(transform().position(), hurt->transform().position()) >= range) return;
    eng::Log::Info(entity().name() + " I'm ready to help!");
    AttackAggBeast(hurt->m_Attacker());
    g->TurnOffHover();
    g->RefreshWorkerStatus();
}

void Hunter::AttackAggBeast(Beast* target) {
    eng::Ref<Hunter> self = this;
    if (Beast_Command* c = m_BeastCommand()) c->OrderToAction(target, [self] {
        if (Hunter* h = self.get()) h->OnFinishHelp();
    });
}

}  // namespace game
