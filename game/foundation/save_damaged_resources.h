#pragma once
// Damage of a world's map nodes, beasts and buildings by their key. Stored values only rise,
// unless a caller forces them.
#include <string>

#include "engine/platform/string_dict.h"

namespace game {

class Save_Damaged_Resources {
public:
    struct Data {
        float damage = 0;          // for a beast: the hit points it has lost
        float damageCleaning = 0;  // cleaning progress of a felled node
        int currentDropped = 0;
        int tier = 0;              // upgrade tier of a building
        bool isDead = false;
        bool isClean = false;
        bool isGemStumpRandomize = false;

        template <class V> void visit(V& v) {
            v("damage", damage);
            v("damageCleaning", damageCleaning);
            v("currentDropped", currentDropped);
            v("tier", tier);
            v("isDead", isDead);
            v("isClean", isClean);
            v("isGemStumpRandomize", isGemStumpRandomize);
        }
        bool isDeadAndClean() const { return isDead && isClean; }
        bool operator==(const Data&) const = default;
    };
    using DamagedResources = eng::StringDict<Data>;

    template <class V> void visit(V& v) { v("dictDamagedRes", dictDamagedRes); }

    const DamagedResources& m_DictDamagedRes() const { return dictDamagedRes; }
    bool IsHadKey(const std::string& uid) const { return dictDamagedRes.Contains(uid); }
    // The node's and the beast's overloads come with those classes; they store through these.
    void StoreDamagedResources(const std::string& uid, float damage, float damageCleaning, bool isForceUpdate = false);
    void StoreDamagedNode(const std::string& uid, float damage, float damageCleaning, int currentDropped);
    // A boss's loss only grows; once killed it stays killed.
    void StoreDamagedBeast(const std::string& uid, float damage, bool isDead);
    void StoreDamagedUpgrade(const std::string& uid, int tier);
    Data* GetData(const std::string& uid) { return dictDamagedRes.Find(uid); }
    void MarkAsDead(const std::string& uid);
    void MarkAsClean(const std::string& uid);
    void UnmarkAsDead(const std::string& uid);

    static constexpr float kFull = 99999;  // a building or a cheat counts as fully hit and cleaned

private:
    DamagedResources dictDamagedRes;
};

}  // namespace game
