#pragma once
// Per-world records of the world map (drops, fog, stumps, buildings, farms, bosses, build order,
// bed upgrades): their saved fields with defaults. The world map fills in their operations.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/platform/string_dict.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/base_scriptable_object.h"
#include "game/foundation/drop_keys.h"
#include "game/foundation/shared_types.h"

namespace game {

// Pickups lying on the map; replaced by an empty list at every start, never restored. The
// links to the pickup, its dropper and its claimer live only in the run that made them.
struct Resources_Drop_Inventory {
    struct Data {
        std::string object_Resources;  // key of the dropping node, or ""
        std::string beast;             // key of the dropping beast, or ""
        int amount = 0;
        eng::Vec3 dropPos;
        bool isUsed = false;
        template <class V> void visit(V& v) {
            v("object_Resources", object_Resources);
            v("beast", beast);
            v("amount", amount);
            v("dropPos", dropPos);
            v("isUsed", isUsed);
        }

        // Not saved. Held as components: their types live in the layers above the save.
        eng::Ref<eng::Component> m_Worker;           // the worker that claimed it; null while free
        eng::Ref<eng::Component> m_ResourcesDrop;    // the pickup object, a Resources_Drop
        eng::Ref<eng::Component> m_ObjectResources;  // the dropping node, an Object_Resources
        DropKey GetDictName() const { return DropKeyOf(dropPos); }
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    void AddDropData(const Data& data);
    // Removes the record of the same pickup at the same spot; nothing when absent.
    void Picked(const Data& data);
    // The first free record of that node, or null; all its free records in list order.
    Data* GetDropData(const eng::Component* node);
    std::vector<Data*> GetDropDatas(const eng::Component* node);
    // The same for the loot of the beast with that key.
    Data* GetDropDataOfBeast(const std::string& beastUID);
    std::vector<Data*> GetDropDatasOfBeast(const std::string& beastUID);

private:
    // The rows of each dropping node, ascending: a week's catch-up drops thousands of pickups in
    // one frame and each node's drop asks for its own. Kept by the adds and Picked; a list whose
    // length changed some other way (a load, a clear) is indexed afresh.
    void Reindex();
    std::unordered_map<const eng::Component*, std::vector<std::size_t>> rows_;
    std::size_t indexed_ = 0;  // the list's length rows_ is of
};

struct Fog_Of_War_Inventory {
    struct FoWSaveData {
        std::vector<std::uint8_t> texture2D;  // PNG bytes of a tile mask
        template <class V> void visit(V& v) { v("texture2D", texture2D); }
    };
    using VisibleData = eng::StringDict<bool>;  // revealed uids; the value is always false
    using VisibleFoWSaveData = eng::StringDict<FoWSaveData>;
    VisibleData datas;
    VisibleFoWSaveData fowSaveDatas;
    template <class V> void visit(V& v) {
        v("datas", datas);
        v("fowSaveDatas", fowSaveDatas);
    }

    bool IsHadData(const std::string& uid) const { return datas.Contains(uid); }
    void AddData(const std::string& uid);
    // The revealed uids that are not a beast's: counted once over the keys, then moved by each
    // add, and counted again only if the keys changed some other way (a load, a reset).
    int RevealedPlaces() const;
    const FoWSaveData* GetFoWSaveData(const std::string& uid) const;
    void UpdateFoWSaveData(const std::string& uid, std::vector<std::uint8_t> texture2D);

private:
    mutable std::uint64_t countedRevision_ = 0;  // the keys' revision the count is of
    mutable int revealedPlaces_ = 0;
};

struct Stump_Inventory {
    struct Data {
        std::string uid;
        Worker_Group_Type worker_Group_Type = Worker_Group_Type::Miner;
        template <class V> void visit(V& v) {
            v("uid", uid);
            v("worker_Group_Type", worker_Group_Type);
        }
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    static eng::StaticEvent<> onCleaned;  // once per record removed; nothing listens
    // Keeps the first record of a uid, whatever type a later call gives.
    void AddData(const std::string& uid, Worker_Group_Type worker_Group_Type);
    void Clean(const std::string& uid);
    bool IsHadUncleanStump() const { return !datas.empty(); }
    bool IsHadUncleanStumpSpecificType(Worker_Group_Type worker_Group_Type) const;
    // The first record of that uid filed under that type, or null.
    Data* GetData(const std::string& uid, Worker_Group_Type worker_Group_Type);
};

struct Invisible_Built_Inventory {
    std::vector<std::string> builtObjects;
    template <class V> void visit(V& v) { v("builtObjects", builtObjects); }
};

struct Building_Inventory {
    struct Data {
        std::string uid;
        std::string currencyType;  // every writer stores "wood"
        int buildingId = 0;
        float cost = 0;
        float timeCost = 0;
        float builtTimer = 0;
        float upgradeTimer = 0;
        float repairTimer = 0;
        int upgradeCount = 0;
        int upgradeCountSaveNonReset = 0;
        template <class V> void visit(V& v) {
            v("uid", uid);
            v("currencyType", currencyType);
            v("buildingId", buildingId);
            v("cost", cost);
            v("timeCost", timeCost);
            v("builtTimer", builtTimer);
            v("upgradeTimer", upgradeTimer);
            v("repairTimer", repairTimer);
            v("upgradeCount", upgradeCount);
            v("upgradeCountSaveNonReset", upgradeCountSaveNonReset);
        }
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    // The first row with this uid gets the values; with none a row is appended.
    void StoreBuildingCost(const std::string& uid, const std::string& currencyType, float cost, float timeCost,
                           int buildingId);
    // First match, or null.
    Data* GetData(const std::string& uid);
    Data* GetData(int buildingId);
    // Nothing when the uid has no row.
    void StoreBuiltTimer(const std::string& uid, float builtTimer);
    void StoreUpgradeTimer(const std::string& uid, float upgradeTimer);
    void StoreRepairTimer(const std::string& uid, float repairTimer);
    // Time away at a returning start: every running construction loses it, floor 0.
    void TimePass(float second);
};

struct Farm_Inventory {
    std::vector<std::string> builtFarms;
    template <class V> void visit(V& v) { v("builtFarms", builtFarms); }
};

struct Map_Boss_Inventory {
    struct Data {
        int worldIndex = 0;
        int bossIndex = 0;
        template <class V> void visit(V& v) {
            v("worldIndex", worldIndex);
            v("bossIndex", bossIndex);
        }
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    Data* GetData(int worldIndex);
    void BossKilled(int worldIndex);
};

struct Build_Order_Inventory {
    struct Data {
        bool isBuilt = false;
        bool isMark = false;
        template <class V> void visit(V& v) {
            v("isBuilt", isBuilt);
            v("isMark", isMark);
        }
    };
    std::vector<Data> datas;  // one step per row of the world's build order
    int decorationBuiltCount = 0;
    int farmBuiltCount = 0;
    int houseBuiltCount = 0;
    template <class V> void visit(V& v) {
        v("datas", datas);
        v("decorationBuiltCount", decorationBuiltCount);
        v("farmBuiltCount", farmBuiltCount);
        v("houseBuiltCount", houseBuiltCount);
    }
    bool IsAllOrderBuilt() const;
    // The first step not built; with all built the last index, -1 for an empty order.
    int GetCurrentBuildOrderIndex() const;
    bool IsMarked(int index) const { return IsMark(index); }
    // Steps outside the order are left alone, so an empty order's -1 is harmless.
    void Mark(int index);
    void Built(int index);
    void UnmarkAsMark(int index);
    void UnmarkAsBuilt(int index);
    // Out-of-range steps count as neither built nor marked.
    bool IsBuilt(int index) const { return InRange(index) && datas[static_cast<std::size_t>(index)].isBuilt; }
    bool IsMark(int index) const { return InRange(index) && datas[static_cast<std::size_t>(index)].isMark; }
    bool InRange(int index) const { return index >= 0 && static_cast<std::size_t>(index) < datas.size(); }
    // Marks left by requests of an earlier run are cleared at start-up.
    void UnmarkAll() {
        for (Data& d : datas) d.isMark = false;
    }
};

struct Builder_Upgrade_Inventory {
    std::string uid;  // workerUID followed by resourceUID
    std::string workerUID;
    std::string resourceUID;
    float upgradeTimer = 0;
    template <class V> void visit(V& v) {
        v("uid", uid);
        v("workerUID", workerUID);
        v("resourceUID", resourceUID);
        v("upgradeTimer", upgradeTimer);
    }
};

}  // namespace game
