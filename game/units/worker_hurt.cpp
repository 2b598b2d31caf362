#include "game/units/worker_hurt.h"

#include <algorithm>
#include <optional>

#include "game/foundation/color_by_code.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/stamina_list.h"
#include "game/presentation/fade_animation.h"
#include "game/unit_framework/action_timer.h"
#include "game/unit_framework/base_hp_hud.h"
#include "game/unit_framework/object_plate.h"
#include "game/unit_framework/take_damage_animation.h"
#include "game/units/healing_no_house_queue.h"
#include "game/units/stamina.h"
#include "game/units/temporary_group.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/units/worker_tick.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/hunter.h"
#include "game/world/object_resources.h"
#include "game/world/red_sprite.h"
#include "game/units/groups/worker_group.h"

namespace game {

Worker_Hurt::OnCallForHelp Worker_Hurt::onCallForHelp;
Worker_Hurt::OnHealed Worker_Hurt::onHealed;

void Worker_Hurt::OnCreate() {
    if (!worker) worker = entity().GetComponent<Worker>();
    const Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    if (const Game_Settings* s = h ? h->m_GameSettings() : nullptr) hp = maxHp = s->normalWorkerHP;
    HideHPBar();
}

void Worker_Hurt::OnStart() { RefreshBodyColor(); }

void Worker_Hurt::Initialize(bool hurt) {
    healTimer = 0;
    isHurt = hurt;
    // A worker restored knocked out starts as a knocked-out blow leaves it.
    if (hurt) {
        hp = 0;
        if (Take_Damage_Animation* pulse = take_Damage_Animation ? take_Damage_Animation.get()
                                                                  : entity().GetComponent<Take_Damage_Animation>())
            pulse->ForceStop();
    }
    RefreshBodyColor();
}

// --- blows ---

void Worker_Hurt::TakeDamage(Beast* by, float dmg) {
    if (!take_Damage_Animation) take_Damage_Animation = entity().GetComponent<Take_Damage_Animation>();
    if (Take_Damage_Animation* pulse = take_Damage_Animation.get()) pulse->PlayTakeDamage();
    attacker = by;
    hp -= dmg;
    if (hp <= 0) {
        KnockOut();
        return;
    }
    if (!worker_HP_HUD) worker_HP_HUD = entity().GetComponent<Worker_HP_HUD>();
    if (Worker_HP_HUD* bar = worker_HP_HUD.get()) {
        bar->ShowHpHUD(true);
        bar->SetHPFill(maxHp > 0 ? hp / maxHp : 0);
    }
    onCallForHelp.Invoke(this);
}

void Worker_Hurt::KnockOut() {
    if (Take_Damage_Animation* pulse = take_Damage_Animation.get()) pulse->ForceStop();
    HideHPBar();
    isHurt = true;
    hp = 0;
    Worker* w = worker.get();
    if (!w) return;
    if (Worker_Command* c = w->m_ObjectCommand()) {
        if (Object_Resources* node = c->m_TargetResource(); node && node->IsActionTimerShown()) node->HideActionTimer();
        c->m_TargetResource(nullptr);
        c->m_TargetBeast(nullptr);
    }
    // The load and the queued pickups stay with the worker.
    w->StopAllWork();
    if (Object_Plate* plate = w->m_ObjectPlate()) plate->TurnOff();
    RefreshBodyColor();
    SaveHealTimer(true, 0);
    // Its group parks it in a temporary group of its own, sent to a house or to wait for one.
    if (Worker_Group* g = w->m_WorkerGroup()) g->SeperateWorker(false);
}

void Worker_Hurt::HideHPBar() {
    if (!worker_HP_HUD) worker_HP_HUD = entity().GetComponent<Worker_HP_HUD>();
    if (Worker_HP_HUD* bar = worker_HP_HUD.get()) bar->ShowHpHUD(false);
}

Beast* Worker_Hurt::m_Attacker() const { return attacker.get(); }

eng::Vec3 Worker_Hurt::m_TakeDamagePosition() const {
    return takeDamagePosition ? takeDamagePosition->transform().position() : transform().position();
}

// --- the stay in a house ---

float Worker_Hurt::StayLength(Object_Resources& house) {
    const Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Stamina_List* list = h ? h->m_StaminaList() : nullptr;
    if (!list) return 0;
    float length = list->GetHealTimer(house.m_HouseFacts()) * 60;
    Worker_Group* g = worker ? worker->m_WorkerGroup() : nullptr;
    Stamina* stamina = g && list->isDynamicRestTimeCost ? Stamina::Of(*g) : nullptr;
    // The saved fill is not capped: a group over its maximum rests no time, not a negative one.
    if (const float fill = stamina ? stamina->GetStaminaLeftFillAmount() : 0; fill > 0)
        length *= std::max(0.f, 1 - fill);
    return length;
}

void Worker_Hurt::GoToHealing(Object_Resources* house, std::function<void()> callback) {
    if (!house) return;
    isFake = !callback;
    maxTimer = StayLength(*house);
    const float saved = SavedHealTimer();
    healTimer = saved > 0 ? saved : maxTimer;
    // A tired worker resting is saved with its time only.
    SaveHealTimer(isHurt, healTimer);
    object_Resources = house;
    orderCallback = std::move(callback);
    if (worker) worker->StopIdleWandering();
    Object_Movement* m = worker ? worker->m_ObjectMovement() : nullptr;
    if (!m) return;
    m->Move(house->transform().position(), Object_Movement::Callback([this] { OnReachLargeBuildings(); }),
            kWalkStoppingDistance);
}

void Worker_Hurt::OnReachLargeBuildings() {
    Object_Resources* house = object_Resources.get();
    if (!house) return;
    SetFigureShown(false);
    if (Worker_Group* g = worker ? worker->m_WorkerGroup() : nullptr) g->isAlreadyUsingLargeHouse = true;
    house->SetActiveAnimation(true);
    StopRoutine(stay_);
    // A house queue's stay is counted and ended by the queue's round, which draws its own countdown.
    if (isFake) return;
    if (m_ObjActionTimer())
        if (Action_Timer* t = actionTimer.get()) {
            t->SetText(kRestingText, false);
            t->SetTimeLeft(0.f);
        }
    stay_ = StartRoutine(StayRoutine());
}

eng::Entity* Worker_Hurt::m_ObjActionTimer() {
    std::optional<eng::Vec3> at;
    if (const Object_Resources* house = object_Resources.get())
        at = house->transform().position() + eng::Vec3{0, house->actionProcessHeight + kLabelRise, 0};
    return Action_Timer_Pooling::ShowHeld(world(), actionTimer, objActionTimer, at);
}

eng::Routine Worker_Hurt::StayRoutine() {
    while (healTimer > 0) {
        healTimer -= Debugger::GameDeltaTime();
        if (healTimer <= 0) healTimer = 0;
        const float left = healTimer;
        EditSave([left](Save_Workers::Data& d) { d.healTimer = left; });
        if (Action_Timer* t = actionTimer.get()) t->SetTimeLeft(maxTimer > 0 ? (maxTimer - healTimer) / maxTimer : 1.f);
        co_await eng::NextFrame{};
    }
    Heal();
}

void Worker_Hurt::HideLabel() { Action_Timer_Pooling::ReleaseHeld(actionTimer, objActionTimer); }

void Worker_Hurt::EndStayAtHouse() {
    HideLabel();
    if (Object_Resources* house = object_Resources.get()) {
        house->SetActiveAnimation(false);
        house->m_IsMarked(false);
    }
    object_Resources.reset();
}

void Worker_Hurt::StopHealing() {
    StopRoutine(stay_);
    EndStayAtHouse();
}

bool Worker_Hurt::isReachLargeHouse() const {
    return !objsToTurnOff.empty() && objsToTurnOff.front() && !objsToTurnOff.front()->activeSelf();
}

void Worker_Hurt::SetFigureShown(bool shown) {
    for (const eng::Ref<eng::Entity>& e : objsToTurnOff)
        if (e) e->SetActive(shown);
}

// --- the heal ---

void Worker_Hurt::Heal() {
    // A heal during a stay ends it, so the stay's own countdown cannot heal a second time.
    if (stay_.IsRunning() || object_Resources) StopHealing();
    Worker* w = worker.get();
    Worker_Group* group = w ? w->m_WorkerGroup() : nullptr;
    const bool goesBack = w && ((group && group->isHealing) || Healing_No_House_Queue::IsWaiting(w));
    eng::Ref<Worker_Group> remembered(group);

    if (Worker_Tick* tick = entity().GetComponent<Worker_Tick>()) tick->Show();
    healTimer = 0;
    SetFigureShown(true);
    if (Fade_Animation* fade = entity().GetComponent<Fade_Animation>(); fade && fade->isFadeOut) fade->PlayFadeIn(0);
    // The pulse comes back with every heal: a worker healed where it stands is struck again later.
    if (Take_Damage_Animation* pulse = take_Damage_Animation ? take_Damage_Animation.get()
                                                              : entity().GetComponent<Take_Damage_Animation>())
        pulse->ResetForceStop();
    hp = maxHp;
    // A hunter's fighting part comes back whole with its worker, whoever ended the stay.
    if (Hunter* hunter = entity().GetComponent<Hunter>()) hunter->Heal(kFullHeal);
    EditSave([](Save_Workers::Data& d) {
        d.isHurt = false;
        d.isOrderToHeal = false;
        d.isTire = false;
        d.healTimer = 0;
    });
    RestGroups(group);
    isHurt = false;
    RefreshBodyColor();
    if (!goesBack || !w) return;
    // A house queue's stay (begun with no callback) is the queue's to release: it frees its own places.
    if (!isFake) onHealed.Invoke(w);
    if (Worker_Group* g = remembered.get()) WalkBack(*g);
}

void Worker_Hurt::RestGroups(Worker_Group* current) {
    auto rest = [](Worker_Group* g) {
        if (!g) return;
        g->isHealingStamina = false;
        if (Stamina* stamina = Stamina::Of(*g)) stamina->Rest();
    };
    if (current && !current->isTemporaryGroup) rest(current);
    const Worker_Temporary_Group* parked = worker ? worker->m_WorkerTemporaryGroup() : nullptr;
    if (Worker_Group* main = parked ? parked->mainWorkerGroup.get() : nullptr; main && main != current) rest(main);
}

void Worker_Hurt::WalkBack(Worker_Group& group) {
    Action_Positions* place = group.m_KingIdlePositions();
    Worker_Command* c = worker ? worker->m_ObjectCommand() : nullptr;
    if (!place || !c) return;
    // Healed with the load it was knocked out with, it puts the load down at the King first:
    // holding it, it never counts as idle at home, and its group would wait for it for ever.
    if (worker->m_ObjectInventory().currentResources > 0) {
        eng::Ref<Worker_Hurt> self(this);
        eng::Ref<Worker_Group> home(&group);
        worker->DeliverThen([self, home] {
            if (self && home) self->WalkBack(*home);
        });
        return;
    }
    const auto& members = group.workers;
    const auto it = std::find_if(members.begin(), members.end(),
                                 [this](const eng::Ref<Worker>& m) { return m.get() == worker.get(); });
    const int index = it == members.end() ? 0 : static_cast<int>(it - members.begin());
    eng::Entity* slot = place->GetActionPositionIndex(index);
    if (!slot) return;
    c->OrderToMove(slot->transform().position(), [this] { OnReachIdlePosition(); }, kWalkStoppingDistance);
}

void Worker_Hurt::OnReachIdlePosition() {
    if (std::function<void()> c = orderCallback) {
        c();
        return;
    }
    // A house queue's stay has no callback: the worker's own group hears of the arrival, as of any
    // walk home, else a group waiting for its last member would never be ready again.
    Worker_Group* g = worker ? worker->m_WorkerGroup() : nullptr;
    if (g && !g->isTemporaryGroup) g->OnReachIdlePosition();
}

void Worker_Hurt::OnHurtReachIdlePosition() {
    if (Worker_Command* c = worker ? worker->m_ObjectCommand() : nullptr) c->RepeatCurrentWork(false, true);
}

// --- body colour ---

void Worker_Hurt::RefreshBodyColor() {
    if (!red_Sprite) red_Sprite = entity().GetComponent<Red_Sprite>();
    Red_Sprite* tint = red_Sprite.get();
    Worker* w = worker.get();
    if (!tint || !w) return;
    // Taken once the body has its code: a refresh while it is being hired comes before that.
    const std::string& code = w->saveData.colorCode.empty() ? w->colorCode : w->saveData.colorCode;
    if (!isInitColor && !code.empty()) {
        tint->SetNormalColor(Color_By_Code::GetColor(code));
        isInitColor = true;
    }
    if (isHurt) {
        tint->SetToRedColor();
        return;
    }
    const Worker_Group* g = w->m_WorkerGroup();
    if (g && g->staminaData && g->staminaData->isColorChange && !w->isWanderingWorker) {
        tint->SetToTiredColor();
        EditSave([](Save_Workers::Data& d) { d.isTire = true; });
        return;
    }
    tint->SetToNormalColor();
}

// --- the save ---

Save_Workers* Worker_Hurt::SavedWorkers() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    Save_Data* data = save ? save->GetWorldData() : nullptr;
    return data ? &data->save_Workers : nullptr;
}

Save_Workers::Data* Worker_Hurt::SavedRecord() {
    const Worker* w = worker.get();
    if (!w || w->saveData.uid.empty()) return nullptr;
    Save_Workers* saved = SavedWorkers();
    return saved ? saved->Find(w->saveData.uid) : nullptr;
}

void Worker_Hurt::EditSave(const std::function<void(Save_Workers::Data&)>& edit) {
    Worker* w = worker.get();
    if (!w || w->saveData.uid.empty()) return;
    w->EditSave(edit);
}

void Worker_Hurt::SaveHealTimer(bool asHurt, float timer) {
    Worker* w = worker.get();
    Save_Workers* saved = SavedWorkers();
    if (!w || w->saveData.uid.empty()) return;
    if (saved && asHurt) saved->TakeDamage(w->saveData.uid, timer);
    else if (saved) saved->SetHealTimer(w->saveData.uid, timer);
    if (asHurt) w->saveData.isHurt = true;
    w->saveData.healTimer = timer;
}

float Worker_Hurt::SavedHealTimer() {
    const Save_Workers::Data* record = SavedRecord();
    return record ? record->healTimer : 0;
}

}  // namespace game
