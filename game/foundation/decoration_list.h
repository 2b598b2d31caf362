#pragma once
// The decorations a builder may put up and the bonus each pays.
#include <string>
#include <vector>

namespace game {

struct Decoration_List {
    struct Data {
        int order = 0;
        std::string name;
        std::string uid;
        std::string dropType;  // kept; play code does not read it
        int minDrop = 0;
        int maxDrop = 0;
        float produceTime = 0;
        int bonusGem = 0;
        template <class V> void visit(V& v) {
            v("order", order);
            v("name", name);
            v("uid", uid);
            v("dropType", dropType);
            v("minDrop", minDrop);
            v("maxDrop", maxDrop);
            v("produceTime", produceTime);
            v("bonusGem", bonusGem);
        }
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }
    // The last row of that uid, or null.
    const Data* GetData(const std::string& uid) const {
        for (auto it = datas.rbegin(); it != datas.rend(); ++it)
            if (it->uid == uid) return &*it;
        return nullptr;
    }
};

}  // namespace game
