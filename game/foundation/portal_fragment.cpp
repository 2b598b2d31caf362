/*
 * Counts distinct cleared nodes per fragment uid and announces after each new one whether the
 * fragment is complete. The node list guards against counting twice, and the count beside it is
 * what the completion check reads, so both must grow together.
 */
#include "game/foundation/portal_fragment.h"

#include <algorithm>

namespace game {

Portal_Fragment::NoArg Portal_Fragment::onPortalFragmentComplete;
Portal_Fragment::NoArg Portal_Fragment::onPortalFragmentNotComplete;

const Portal_Fragment::Data* Portal_Fragment::Find(const std::string& uid) const {
    auto it = std::find_if(datas.begin(), datas.end(), [&](const Data& d) { return d.uid == uid; });
    return it == datas.end() ? nullptr : &*it;
}

void Portal_Fragment::FragmentCleaned(const std::string& uid, const std::string& resourcesUID) {
    // Dropping const is sound here, as this method is itself non-const and datas is its own.
    auto* row = const_cast<Data*>(Find(uid));
    if (!row) {
        // The first node gives count 1, below completion, so the not-complete event is raised
        // without a test.
        datas.push_back({uid, 1, {resourcesUID}});
        onPortalFragmentNotComplete.Invoke(uid);
        return;
    }
    auto& nodes = row->resourcesUIDs;
    // A repeated node changes nothing and raises no event.
    if (std::find(nodes.begin(), nodes.end(), resourcesUID) != nodes.end()) return;
    nodes.push_back(resourcesUID);
    ++row->fragment;
    // Counts 1 and 2 are not complete, 3 is; a fourth distinct node raises the complete event
    // again.
    if (row->fragment > kCompleteAbove) onPortalFragmentComplete.Invoke(uid);
    else onPortalFragmentNotComplete.Invoke(uid);
}

bool Portal_Fragment::IsFragmentComplete(const std::string& uid) const { return GetFragmentProgress(uid) > kCompleteAbove; }

int Portal_Fragment::GetFragmentProgress(const std::string& uid) const {
    const Data* row = Find(uid);
    return row ? row->fragment : 0;
}

bool Portal_Fragment::GetData(const std::string& uid, const std::string& resourcesUID) const {
    const Data* row = Find(uid);
    return row && std::find(row->resourcesUIDs.begin(), row->resourcesUIDs.end(), resourcesUID) != row->resourcesUIDs.end();
}

}  // namespace game
