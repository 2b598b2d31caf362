/*
 * Keeps one entry per worker uid, with its distinct targets in the order first added.
 */
#include "game/foundation/relogin_reorder.h"

#include <algorithm>

namespace game {

void ReLogin_ReOrder::AddReLoginReOrderData(const std::string& workerUID, const std::string& targetUID) {
    auto it = std::find_if(datas.begin(), datas.end(), [&](const Data& d) { return d.workerUID == workerUID; });
    // The iterator is taken from insert because growing the vector can invalidate the old one.
    if (it == datas.end()) it = datas.insert(datas.end(), Data{workerUID, {}});
    if (std::find(it->targetUIDs.begin(), it->targetUIDs.end(), targetUID) == it->targetUIDs.end())
        it->targetUIDs.push_back(targetUID);
}

}  // namespace game
