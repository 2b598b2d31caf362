#include "game/units/house_queue_registry.h"

#include <algorithm>

#include "game/units/house_queue.h"

namespace game {

eng::Static<std::vector<eng::Ref<House_Queue>>> House_Queue_Registry::houseQueues{};

void House_Queue_Registry::Register(House_Queue& queue) {
    std::vector<eng::Ref<House_Queue>>& list = houseQueues.get();
    std::erase_if(list, [](const eng::Ref<House_Queue>& r) { return !r; });
    if (std::none_of(list.begin(), list.end(), [&](const eng::Ref<House_Queue>& r) { return r.get() == &queue; }))
        list.emplace_back(&queue);
}

bool House_Queue_Registry::IsAlreadyAssignToHouseQueue(const Worker* w) {
    const std::vector<eng::Ref<House_Queue>>& list = houseQueues.get();
    return w && std::any_of(list.begin(), list.end(), [w](const eng::Ref<House_Queue>& r) { return r && r->IsAssigned(w); });
}

House_Queue* House_Queue_Registry::LongestLine() {
    House_Queue* best = nullptr;
    int most = 0;
    for (const eng::Ref<House_Queue>& r : houseQueues.get()) {
        const int n = r ? r->m_QueuingWorker() : 0;
        if (n > most) {
            best = r.get();
            most = n;
        }
    }
    return best;
}

void House_Queue_Registry::OldHouseEmpty(Object_Resources* house) {
    House_Queue* from = house ? LongestLine() : nullptr;
    if (from && from != House_Queue::Of(house)) from->SplitWorkers(house);
}

}  // namespace game
