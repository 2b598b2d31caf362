// The heal round of a house: its countdown on game time, the heals at its end, instant heals,
// the countdown text and bed markers, time away and the heals reported from elsewhere.
#include <algorithm>
#include <cmath>

#include "game/foundation/debugger.h"
#include "game/unit_framework/action_timer.h"
#include "game/units/house_queue.h"
#include "game/units/house_queue_registry.h"
#include "game/units/temporary_group.h"
#include "game/units/worker.h"
#include "game/units/worker_hurt.h"
#include "game/units/worker_tick.h"
#include "game/world/object_resources.h"

namespace game {

namespace {

constexpr float kTimerRise = 1.5f;  // the countdown over the house, above its own bar

void Remember(std::vector<Worker_Group*>& groups, Worker_Group* g) {
    if (g && std::find(groups.begin(), groups.end(), g) == groups.end()) groups.push_back(g);
}

}  // namespace

void House_Queue::OnUpdate() {
    // Between rounds: off the pass till the next starts.
    if (!isUsing) return SleepUpdates();
    RoundStep(Debugger::GameDeltaTime());
}

void House_Queue::RoundStep(float dt) {
    if (!isEndOnNextFrame) timer -= dt;
    const float left = std::max(0.0f, timer);
    for (const eng::Ref<Worker>& r : workersInHouse) {
        Worker* w = r.get();
        if (!w) continue;
        w->EditSave([left](Save_Workers::Data& d) { d.healTimer = left; });
        if (Worker_Hurt* hurt = w->m_WorkerHurt()) hurt->m_HealTimer(left);
    }
    UpdateBar();
    // A round of no length (a house whose heal time is 0) ends as well.
    if (timer <= 0 || isEndOnNextFrame) EndRound();
}

void House_Queue::HealAndRelease(Worker& w, std::vector<Worker_Group*>& groups) {
    // The house's footprint stands in the way: out at its door.
    HealOutright(w, groups, infrontOfBuilding ? infrontOfBuilding->transform().position() : transform().position());
}

void House_Queue::HealOutright(Worker& w, std::vector<Worker_Group*>& groups, std::optional<eng::Vec3> placeAt) {
    if (Worker_Hurt* hurt = w.m_WorkerHurt()) {
        // The house owns the stay's countdown: it ends the stay and heals, once.
        if (hurt->m_ObjectResources() || hurt->m_HealTimer() > 0) hurt->StopHealing();
        hurt->Heal();
    }
    if (placeAt) w.transform().SetPosition(*placeAt);
    Worker_Temporary_Group* t = w.m_WorkerTemporaryGroup();
    if (t && t->ActiveGroup() && t->temporary_Group) {
        Worker_Group* main = t->mainWorkerGroup ? t->mainWorkerGroup.get() : w.m_NormalWorkerGroup();
        if (main) main->TransferTemporaryGroupBack(*t->temporary_Group, w);
    }
    Remember(groups, w.m_WorkerGroup());
}

void House_Queue::EndRound() {
    HideHealingBubble();
    const Workers inside = std::move(workersInHouse);
    workersInHouse = {};
    for (const eng::Ref<Worker>& r : inside) Erase(usingWorkers, r.get());
    std::vector<Worker_Group*> groups;
    for (const eng::Ref<Worker>& r : inside)
        if (Worker* w = r.get()) HealAndRelease(*w, groups);
    for (Worker_Group* g : groups) g->ForceRunOnWorkersJobDone();
    UpdateZzBar();
    DropStaleHead();
    if (!usingWorkers.empty()) {
        OnMoved();  // the next batch walks in
    } else {
        RaiseHouseEmpty();
    }
    onQueueChangeStatic(this);
}

void House_Queue::RaiseHouseEmpty() {
    onHouseEmpty(this);
    House_Queue_Registry::Of(world()).OldHouseEmpty(objRes.get());
}

void House_Queue::Worker_Hurt_onHealed(Worker* w) {
    if (isInstaHeal || usingWorkers.empty() || !IsAssigned(w)) return;
    Erase(usingWorkers, w);
    // Its bed is free too, so the insiders stay the first entries of the line.
    Erase(workersInHouse, w);
    if (usingWorkers.empty()) {
        onHouseEmpty(this);
        onQueueChange(this);
        House_Queue_Registry::Of(world()).OldHouseEmpty(objRes.get());
    }
    DropStaleHead();
    if (!usingWorkers.empty()) OnMoved();
}

void House_Queue::ForceHeal(bool isHealQueueToo) {
    int& healCount = House_Queue_Registry::Of(world()).healCount;
    healCount += static_cast<int>(workersInHouse.size());
    if (!isHealQueueToo) {
        if (timer > 0) EndOnNextFrame();
        return;
    }
    HideHealingBubble();
    const Workers inside = std::move(workersInHouse);
    workersInHouse = {};
    isInstaHeal = true;
    std::vector<Worker_Group*> groups;
    auto release = [&](Worker& w) {
        HealAndRelease(w, groups);
        if (Worker_Tick* tick = w.entity().GetComponent<Worker_Tick>()) tick->Show();
        Erase(usingWorkers, &w);
    };
    for (std::size_t i = inside.size(); i-- > 0;)
        if (Worker* w = inside[i].get()) release(*w);
    const Stamina_List* list = StaminaList();
    const int cap = list ? list->wisemanHealerMaxHealCount : 0;
    for (std::size_t i = usingWorkers.size(); i-- > 0 && healCount < cap;) {
        Worker* w = usingWorkers[i].get();
        if (!w) {
            usingWorkers.erase(usingWorkers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++healCount;
        release(*w);
    }
    isInstaHeal = false;
    UpdateZzBar();
    for (Worker_Group* g : groups) g->ForceRunOnWorkersJobDone();
    // The beds are free: whoever is left in the line walks in rather than wait for an Add.
    DropStaleHead();
    if (!usingWorkers.empty()) OnMoved();
}

void House_Queue::Empty() {
    HideHealingBubble();
    usingWorkers.clear();
    workersInHouse.clear();
    UpdateZzBar();
}

void House_Queue::EndOnNextFrame() {
    timer = std::max(timer, kFocusFloor);
    isEndOnNextFrame = true;
}

void House_Queue::HideHealingBubble() {
    timer = 0;
    isUsing = false;
    isEndOnNextFrame = false;
    if (Action_Timer* t = action_Timer.get()) Action_Timer_Pooling::GiveBack(*t);
    action_Timer.reset();
}

void House_Queue::ShowActionTimer() {
    if (!action_Timer) action_Timer = Action_Timer_Pooling::Take(world());
    Action_Timer* t = action_Timer.get();
    if (!t) return;  // no pool in this scene
    const float rise = objRes ? objRes->actionProcessHeight + kTimerRise : kTimerRise;
    t->transform().SetPosition(transform().position() + eng::Vec3{0, rise, 0});
    t->entity().SetActive(true);
    t->SetTimeLeft(1.0f);
}

long House_Queue::WholeSeconds(float secondsLeft) {
    return static_cast<long>(std::floor(std::max(0.0f, secondsLeft)));
}

std::string House_Queue::CountdownText(float secondsLeft) {
    const long total = WholeSeconds(secondsLeft);
    const long h = total / 3600, m = (total / 60) % 60, s = total % 60;
    const std::string sec = std::to_string(s);
    if (h <= 0 && m <= 0) return sec + "<size=65%>s</size>";
    std::string text = std::to_string(m) + "<size=65%>m</size> <size=75%>" + sec + "</size><size=65%>s</size>";
    // The whole hours stay in front; a long round must not read as a short one.
    if (h > 0) text = std::to_string(h) + "<size=65%>h</size> " + text;
    return text;
}

void House_Queue::UpdateBar() {
    Action_Timer* t = action_Timer.get();
    if (!t) return;
    // Called every frame of a round, while the text changes once a second: written again only
    // when it would read otherwise.
    const long seconds = WholeSeconds(timer);
    if (seconds != barSeconds_ || barText_.empty()) {
        barSeconds_ = seconds;
        barText_ = CountdownText(timer);
    }
    if (t->Shows(barText_)) return;
    t->SetText(barText_, true);
    t->SetTimeLeft(barText_);
}

void House_Queue::UpdateZzBar() {
    for (const auto* list : {&objZzBox, &objZzBoxUsing})
        for (const eng::Ref<eng::Entity>& e : *list)
            if (e) e->SetActive(false);
    const std::size_t assigned = std::min(usingWorkers.size(), objZzBoxUsing.size());
    for (std::size_t i = 0; i < assigned; ++i)
        if (objZzBoxUsing[i]) objZzBoxUsing[i]->SetActive(true);
    const std::size_t beds = std::min(static_cast<std::size_t>(std::max(0, GetMaxHealPerRound())), objZzBox.size());
    for (std::size_t i = 0; i < beds; ++i)
        if (objZzBox[i]) objZzBox[i]->SetActive(true);
}

void House_Queue::World_Controller_onInit() {
    if (objRes && !objRes->m_IsAlive()) InitializeHouseQueue();
}

void House_Queue::Play_Scene_Controller_onTimePassed(int secondPassed, bool isFromFocus) {
    if (!isFromFocus || timer <= 0) return;
    timer -= static_cast<float>(secondPassed);
    // Overrun while away: the round ends on the next frame, through the usual heals and events.
    if (timer <= 0) EndOnNextFrame();
}

}  // namespace game
