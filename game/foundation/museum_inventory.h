#pragma once
// The museum's record of one world: the artifacts collected, in the order they came, those
// already presented on their altar, and whether the ruins' take-down has been ordered.
#include <string>
#include <vector>

namespace game {

struct Museum_Inventory {
    std::vector<std::string> artifactUIDs;
    std::vector<std::string> seenArtifactUIDs;
    bool isOrderToBuild = false;

    // Each appends the uid unless it is already there.
    void CollectArtifact(const std::string& uid);
    void SeenArtifact(const std::string& uid);
    bool IsNotHadArtifact(const std::string& uid) const;
    bool IsSeenArtifact(const std::string& uid) const;
    // Something collected waits to be presented.
    bool IsHadUnseenArtifact() const { return artifactUIDs.size() != seenArtifactUIDs.size(); }
    // The first collected uid not yet presented; null when none.
    const std::string* GetUnseenArtifactUID() const;
    bool isMuseumBuilding() const { return isOrderToBuild; }

    template <class V> void visit(V& v) {
        v("artifactUIDs", artifactUIDs);
        v("seenArtifactUIDs", seenArtifactUIDs);
        v("isOrderToBuild", isOrderToBuild);
    }
};

}  // namespace game
