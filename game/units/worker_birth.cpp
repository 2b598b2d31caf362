#include "game/units/worker_birth.h"

#include "game/unit_framework/action_positions.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/units/groups/worker_group.h"

namespace game {

Worker_Birth::OnFinish Worker_Birth::onFinish;

void Worker_Birth::OnCreate() {
    if (!worker) worker = entity().GetComponent<Worker>();
    Listen(onFinish, [this](Worker_Group* group) { Worker_Birth_onFinish(group); });
}

void Worker_Birth::SetActiveObjects(bool isOn) {
    for (const eng::Ref<eng::Entity>& e : objsToTurnOff)
        if (e) e->SetActive(isOn);
}

void Worker_Birth::Worker_Birth_onFinish(Worker_Group* group) {
    Worker* w = worker.get();
    if (!w || !group || w->m_WorkerGroup() != group) return;
    SetActiveObjects(true);
    gaveABirthTimer = 0;
    w->m_SaveData().isPregnant = false;
    if (Worker_Command* c = w->m_ObjectCommand())
        c->OrderToMove(nullptr, group->m_KingIdlePositions(), [this] { OnReachIdlePosition(); },
                       Worker::kWalkStoppingDistance);
}

void Worker_Birth::OnReachIdlePosition() {
    if (std::function<void()> c = orderCallback) c();
}

void Worker_Pregnant::Hide() {
    if (objPregnant) objPregnant->SetActive(false);
}

void Birth_Process_Hover::SetTimeLeft(const std::string& timeLeft) {
    if (txt) txt->text = timeLeft;
}

}  // namespace game
