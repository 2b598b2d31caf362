#include "game/units/beasts/hunter.h"

#include "game/units/beasts/beast_command.h"
#include "game/units/framework/base_hp_hud.h"
#include "game/units/framework/object_movement.h"
#include "game/units/neighbour_worker_parts.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/world/red_sprite.h"

namespace game {

void Hunter::OnCreate() {
    Beast::OnCreate();
    if (!worker) worker = entity().GetComponent<Worker>();
}

Worker_Group_Base* Hunter::Group() const {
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
    const Worker_Group_Base* g = w ? w->m_NormalWorkerGroup() : nullptr;
    if (!w || (explorer && explorer->isUse) || !g || g->worker_Group_Type != Worker_Group_Type::Hunter) {
        if (Beast_HUD* hud = m_BeastHUD()) hud->ShowHpHUD(false);
        return;
    }
    Initialize(nullptr);
}

float Hunter::m_AttackSpeedPenaltyPercent() {
    const Worker_Group_Base* g = Group();
    const Stamina_List::Data* row = g ? g->staminaDataPreviously : nullptr;
    return row ? row->attackSpeedPenalty : 0;
}

void Hunter::SetBodyColorToNormal() {
    Red_Sprite* red = m_RedSprite();
    if (!red) return;
    Worker* w = worker.get();
    const Worker_Group_Base* g = Group();
    if (!w || !g || !g->staminaData || !g->staminaData->isColorChange || w->isWanderingWorker) {
        red->SetToNormalColor();
        return;
    }
    red->SetToTiredColor();
    w->m_SaveData().isTire = true;
}

bool Hunter::m_IsDead() const {
    if (hp <= 0) return true;
    const Worker* w = worker.get();
    const Worker_Hurt* hurt = w ? w->entity().GetComponent<Worker_Hurt>() : nullptr;
    return hurt && hurt->isHurt;
}

void Hunter::RunEnemyTakeDamage() {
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
    Worker_Group_Base* g = Group();
    if (m_IsDead() || !w || !g) return;
    eng::Ref<Hunter> self = this;
    if (Worker_Command* c = w->m_ObjectCommand())
        c->OrderToMove(nullptr, g->m_KingIdlePositions(), [self] {
            if (Hunter* h = self.get()) h->OnReachIdlePositionAfterHelpAttackAggressiveBeast();
        }, kHelpStopDistance, false);
}

void Hunter::OnReachIdlePositionAfterHelpAttackAggressiveBeast() {
    if (Worker_Group_Base* g = Group()) g->OnReachIdlePosition();
}

void Hunter::Aggressive_Beast_Controller_onBeastGoneWithParam(Beast* gone) {
    if (!gone) return;
    if (m_TargetEnemy() == gone) m_TargetEnemy(nullptr);
    if (Beast_Command* c = m_BeastCommand(); c && c->m_TargetBeast() == gone) c->m_TargetBeast(nullptr);
}

void Hunter::AttackAggBeast(Beast* target) {
    if (Beast_Command* c = m_BeastCommand()) c->OrderToAction(target, [this] { OnFinishHelp(); });
}

}  // namespace game
