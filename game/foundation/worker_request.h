#pragma once
// The design table of what one work request of a worker class costs: the request panel prices
// an accepted request from its row, the bubble checks it is affordable. Filled by the design
// import; read only at play time.
#include <string>
#include <vector>

#include "game/foundation/shared_types.h"

namespace game {

// The cost formula of each kind of work request.
struct Worker_Request {
    struct Data {
        int id = 0;
        std::string workerType;  // a worker class name
        std::string costType;    // a cost word
        float initialCost = 0;
        float baseFloor = 0;
        float basePow = 0;
        bool isUseWorkerAmount = false;
        template <class V> void visit(V& v) {
            v("id", id);
            v("workerType", workerType);
            v("costType", costType);
            v("initialCost", initialCost);
            v("baseFloor", baseFloor);
            v("basePow", basePow);
            v("isUseWorkerAmount", isUseWorkerAmount);
        }
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    // The first row naming the class exactly, for the classes a request is priced for (Hunter,
    // Harvester, Farmer, Woodcutter, Miner); null for every other class and when none matches.
    const Data* GetData(Worker_Group_Type type) const;
};

}  // namespace game
