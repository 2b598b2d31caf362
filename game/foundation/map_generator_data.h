#pragma once
// Balancing input of the map generator: per map, one row per zone (a sector of the sheet).
#include <vector>

namespace game {

struct Map_Generator_Data {
    struct Map {
        struct Data {
            int sector = 0;
            float radius = 0;          // outer radius in walk units
            float numberOfNodes = 0;
            int minResourceLvTree = 0, maxResourceLvTree = 0;
            int minResourceLvFruit = 0, maxResourceLvFruit = 0;
            int minResourceLvStone = 0, maxResourceLvStone = 0;
            int minResourceLvMarble = 0, maxResourceLvMarble = 0;
            float totalResources = 0;  // stored; the generator does not use it
            int treeRatio = 0, fruitsRatio = 0, stoneRatio = 0, marbleRatio = 0;

            int SumRatio() const { return treeRatio + fruitsRatio + stoneRatio + marbleRatio; }
            // Type 0 tree, 1 fruits, 2 stone, 3 marble.
            int Ratio(int type) const;
            int MinLevel(int type) const;
            int MaxLevel(int type) const;
        };
        int mapNumber = 0;
        std::vector<Data> datas;
    };
    std::vector<Map> maps;

    // The generator reads the maps from their own file (design/maps.json, LoadMapGeneratorData);
    // the database's slot for them stays empty.
    template <class V> void visit(V&) {}
};

}  // namespace game
