/*
 * Holds workers in order of arrival and offers them to a house each time one raises
 * onQueueChangeStatic. AddWaiting lists a worker and puts it to sleep; AddToHouseQueue hands the
 * listed ones to the house until its line is full.
 */
#include "game/units/healing_no_house_queue.h"

#include <algorithm>

#include "game/units/house_queue.h"
#include "game/units/worker.h"

namespace game {

void Healing_No_House_Queue::OnCreate() {
    SetInstance();
    Listen(House_Queue::onQueueChangeStatic, [this](House_Queue* house) { AddToHouseQueue(house); });
}

bool Healing_No_House_Queue::IsWorkerWaiting(const Worker* w) const {
    return w && std::any_of(workersWaitForHouse.begin(), workersWaitForHouse.end(),
                            [w](const eng::Ref<Worker>& r) { return r.get() == w; });
}

bool Healing_No_House_Queue::IsWaiting(const Worker* w) {
    const Healing_No_House_Queue* list = w ? Of(w->world()) : nullptr;
    return list && list->IsWorkerWaiting(w);
}

void Healing_No_House_Queue::AddWaiting(Worker* w) {
    if (!w || IsWorkerWaiting(w)) return;
    workersWaitForHouse.emplace_back(w);
    w->GoToSleep();
}

void Healing_No_House_Queue::AddToHouseQueue(House_Queue* house) {
    if (!house || house->IsFull()) return;
    std::vector<Worker*> taken;
    // A copy: Add may reach back into this list through the house events.
    const Workers waiting = workersWaitForHouse;
    for (const eng::Ref<Worker>& r : waiting) {
        // Asked again before each worker, because every Add can lengthen the line; those not
        // reached stay listed for a later event.
        if (house->IsFull()) break;
        Worker* w = r.get();
        if (!w) continue;
        taken.push_back(w);
        house->Add({w});
    }
    // Gone workers leave too; so does one Add skipped for being healed meanwhile.
    std::erase_if(workersWaitForHouse, [&](const eng::Ref<Worker>& r) {
        // Removes just the workers handed over here, so one listed by an event during the loop
        // keeps its place.
        return !r || std::find(taken.begin(), taken.end(), r.get()) != taken.end();
    });
}

}  // namespace game
