#pragma once
#include <string>
#include <vector>

namespace game {

// Which beasts a hunt may meet at each level.
struct Beast_Spawn_List {
    struct Data {
        int lv = 0;
        float targetedExplorePercentage = 0;  // of the map discovered, 0 to 100
        std::string huntedMob1, huntedMob2, huntedMob3, huntedMob4, huntedMob5, huntedMob6, huntedMob7;  // beast uids
        int resourcesPerHunter = 0;
        template <class V> void visit(V& v) {
            v("lv", lv);
            v("targetedExplorePercentage", targetedExplorePercentage);
            v("huntedMob1", huntedMob1);
            v("huntedMob2", huntedMob2);
            v("huntedMob3", huntedMob3);
            v("huntedMob4", huntedMob4);
            v("huntedMob5", huntedMob5);
            v("huntedMob6", huntedMob6);
            v("huntedMob7", huntedMob7);
            v("resourcesPerHunter", resourcesPerHunter);
        }
        std::string* HuntedMob(int i) {
            std::string* mobs[] = {&huntedMob1, &huntedMob2, &huntedMob3, &huntedMob4, &huntedMob5, &huntedMob6, &huntedMob7};
            return i >= 0 && i < 7 ? mobs[i] : nullptr;
        }
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    // Of the first row of the level: the share of the map (0 to 1) to discover before its
    // beasts come, and each hunter's yield; 0 without a row.
    float GetDiscoveryPercentageNeedByLevel(int level) const {
        const Data* d = Level(level);
        return d ? d->targetedExplorePercentage / 100 : 0;
    }
    int GetResourcesPerHunterByLevel(int level) const {
        const Data* d = Level(level);
        return d ? d->resourcesPerHunter : 0;
    }

private:
    const Data* Level(int level) const {
        for (const Data& d : datas)
            if (d.lv == level) return &d;
        return nullptr;
    }
};

}  // namespace game
