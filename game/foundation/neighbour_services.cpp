#include "game/foundation/neighbour_services.h"

#include <algorithm>

namespace game {

eng::Static<bool> Cutscene::isUsing{false};
eng::Static<bool> Portal_Panel::isWarping{false};
eng::Static<std::vector<std::string>> Wiseman_Healing_Controller::restedWorkerGroup{};

ReLogin_ReOrder& ReLogin_ReOrder::Instance() {
    static eng::Static<ReLogin_ReOrder> instance{};
    return instance.get();
}

void ReLogin_ReOrder::AddReLoginReOrderData(const std::string& workerUID, const std::string& targetUID) {
    auto it = std::find_if(datas.begin(), datas.end(), [&](const Data& d) { return d.workerUID == workerUID; });
    if (it == datas.end()) it = datas.insert(datas.end(), Data{workerUID, {}});
    it->targetUIDs.push_back(targetUID);
}

}  // namespace game
