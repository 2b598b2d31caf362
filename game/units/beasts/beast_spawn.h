#pragma once
// Wild beasts come onto the map here: at world-ready and at each accepted hunt the map is filled
// up to the amounts of the levels the discovery has reached, and when a hunt lacks prey the
// dealer asks for the beasts it lacks. Spawn points are drawn on the ground around the world's
// origin, farther out for higher levels.
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/beast_spawn_list.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Beast;
class Game_Database;

class Beast_Spawn : public eng::Component, public Holder_Access, public eng::WorldInstance<Beast_Spawn> {
public:
    static constexpr int kColumns = 5;        // table columns that spawn (6 and 7 never do)
    static constexpr int kPointTries = 300;   // redraws before a point is taken unchecked
    static constexpr float kOnMesh = 0.01f;   // how near the mesh a spawn point must lie

    // One kind to spawn and how many of it.
    struct Order {
        std::string uid;
        int amount = 0;
        bool operator==(const Order&) const = default;
    };

    eng::Ref<eng::Entity> toParent;  // parent of the beasts made here
    int lv1InitialSpawnMaxAmount = 0, lv2InitialSpawnMaxAmount = 0, lv3InitialSpawnMaxAmount = 0,
        lv4InitialSpawnMaxAmount = 0, lv5InitialSpawnMaxAmount = 0;
    float minRangeLv1 = 0, minRangeLv2 = 0, minRangeLv3 = 0, minRangeLv4 = 0, minRangeLv5 = 0;
    float maxRangeLv1 = 0, maxRangeLv2 = 0, maxRangeLv3 = 0, maxRangeLv4 = 0, maxRangeLv5 = 0;

    void OnCreate() override;

    // lv 0 and needAmount 0: fill the map up to each column's amount for every level the
    // discovery has passed. A positive needAmount: that many more beasts of every kind of the
    // rows read (the first row, and level lv's once discovered).
    void Generate(int lv, int needAmount);
    // A point on the ground for a beast of that level (levels without ranges of their own use
    // level 1's).
    eng::Vec3 GetRandomSpawnPointTransform(int level);

    // What Generate makes, as kind and count, before it counts what the map already holds: each
    // column's amount per kind in a fill-up, else needAmount of each kind.
    static std::vector<Order> Plan(const Beast_Spawn_List& table, float discovery, int lv, int needAmount,
                                   const std::array<int, kColumns>& columnAmounts);

    std::array<int, kColumns> ColumnAmounts() const;
    int CountOfKind(const std::string& uid);  // on the map, living and dead, made or registered

private:
    Beast* Create(const std::string& uid, Game_Database& db);
    std::vector<eng::Ref<Beast>> spawned_;  // every beast made here, registered or not yet
};

}  // namespace game
