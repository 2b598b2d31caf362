#pragma once
// Balancing input of the map generator: per map, one row per zone (a sector of the sheet).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

            template <class V> void visit(V& v) {
                v("sector", sector);
                v("radius", radius);
                v("numberOfNodes", numberOfNodes);
                v("minResourceLvTree", minResourceLvTree);
                v("maxResourceLvTree", maxResourceLvTree);
                v("minResourceLvFruit", minResourceLvFruit);
                v("maxResourceLvFruit", maxResourceLvFruit);
                v("minResourceLvStone", minResourceLvStone);
                v("maxResourceLvStone", maxResourceLvStone);
                v("minResourceLvMarble", minResourceLvMarble);
                v("maxResourceLvMarble", maxResourceLvMarble);
                v("totalResources", totalResources);
                v("treeRatio", treeRatio);
                v("fruitsRatio", fruitsRatio);
                v("stoneRatio", stoneRatio);
                v("marbleRatio", marbleRatio);
            }
            int SumRatio() const { return treeRatio + fruitsRatio + stoneRatio + marbleRatio; }
            // Type 0 tree, 1 fruits, 2 stone, 3 marble.
            int Ratio(int type) const;
            int MinLevel(int type) const;
            int MaxLevel(int type) const;
        };
        int mapNumber = 0;
        std::vector<Data> datas;
        template <class V> void visit(V& v) {
            v("mapNumber", mapNumber);
            v("datas", datas);
        }
    };
    std::vector<Map> maps;
    template <class V> void visit(V& v) { v("maps", maps); }
};

struct Map_Generator_Data_Result {
    Map_Generator_Data data;
    std::string error;  // names the map, sector and value at fault
    bool ok() const { return error.empty(); }
};

// Reads and checks the data: every value that would make the generator divide by zero, loop
// without end or lay out an empty or inverted ring is an error.
Map_Generator_Data_Result ParseMapGeneratorData(const std::string& text);
Map_Generator_Data_Result LoadMapGeneratorData(const std::string& path);

}  // namespace game
