#pragma once
// A world's record of portal fragments: per fragment uid the nodes cleared for it, complete from
// the third. Saved with every world; the map does not use it yet.
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace game {

struct Portal_Fragment {
    using NoArg = eng::StaticEvent<const std::string&>;  // uid

    struct Data {
        std::string uid;
        int fragment = 0;
        std::vector<std::string> resourcesUIDs;
        template <class V> void visit(V& v) {
            v("uid", uid);
            v("fragment", fragment);
            v("resourcesUIDs", resourcesUIDs);
        }
    };
    static constexpr int kCompleteAbove = 2;

    std::vector<Data> datas;

    static NoArg onPortalFragmentComplete;
    static NoArg onPortalFragmentNotComplete;

    template <class V> void visit(V& v) { v("datas", datas); }

    // Counts resourcesUID once towards the fragment uid and raises whether it is now complete.
    void FragmentCleaned(const std::string& uid, const std::string& resourcesUID);
    bool IsFragmentComplete(const std::string& uid) const;
    int GetFragmentProgress(const std::string& uid) const;
    // Whether the node was counted towards the fragment.
    bool GetData(const std::string& uid, const std::string& resourcesUID) const;

private:
    const Data* Find(const std::string& uid) const;
};

}  // namespace game
