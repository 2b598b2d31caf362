#pragma once
// A world's frozen layout: zones with their map markers, building sites, farms, the King's place,
// bosses, the copper gate, special places, landmarks, the walkable ground and static obstacles.
// Produced once by the map generator (game/tools) and committed in content/worlds/.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace game {

// What a map marker becomes when its zone spawns.
enum class Marker_Kind { Tree, Bush, Rock, Copper };
enum class Site_Kind { House, Building, Decoration, Farm };
enum class Special_Place_Kind { Dungeon, TreasureHole, MuseumRuin, Portal };
enum class Obstacle_Shape { Circle, Box };

const char* CurrencyName(Marker_Kind kind);    // Wood, Food, Stone, Marble
const char* WorkerTypeName(Marker_Kind kind);  // Woodcutter, Harvester, Miner, Miner
const char* SiteKindName(Site_Kind kind);
const char* SpecialPlaceKindName(Special_Place_Kind kind);
const char* ObstacleShapeName(Obstacle_Shape shape);

struct Layout_Marker {
    std::string uid;
    Marker_Kind kind = Marker_Kind::Tree;
    int size = 0;               // level lv1 0 .. lv5 4
    std::string nodeTemplate;   // design template of the node, e.g. "Tree_Lv3"
    int spritePack = 0;         // 0 small look, 1 large look
    eng::Vec3 position;         // on the ground: y is 0
    bool removeOnAwake = false;
    bool isCannotBeAttack = false;
};

struct Layout_Zone {
    int index = 0;
    std::string name;           // "zone_" + index
    float innerRadius = 0;      // markers keep at least this far from the origin
    float outerRadius = 0;      // index x 18
    std::vector<Layout_Marker> markers;
};

struct Layout_Detector {
    eng::Vec3 center;
    float range = 1;
};

struct Layout_Site {
    std::string uid;            // a Builder node; "_B" for a farm's invisible-until-built site
    std::string name;
    Site_Kind kind = Site_Kind::House;
    std::string nodeTemplate;
    eng::Vec3 position;
    Layout_Detector detector;
    bool isNotStoreStump = false;
    std::string farm;           // name of the farm a Farm site builds
};

struct Layout_Plot {
    std::string uid;            // a Farmer node
    eng::Vec3 position;
};

struct Layout_Farm {
    std::string uid;            // "G_RES_..."
    std::string name;
    eng::Vec3 position;
    std::vector<Layout_Plot> plots;
};

struct Layout_Boss {
    std::string name;
    std::string beast;          // beast template
    int level = 99;             // a boss's design level is above 98
    eng::Vec3 position;
};

struct Layout_Copper_Gate {
    eng::Vec3 center;
    float detectRange = 0;      // edge of the gate's cube
};

struct Layout_Special_Place {
    std::string uid;            // an Explorer node
    std::string name;
    Special_Place_Kind kind = Special_Place_Kind::TreasureHole;
    std::string nodeTemplate;
    eng::Vec3 position;
    bool hasDetector = false;   // dungeons and portals clear their spot
    Layout_Detector detector;
};

struct Layout_Landmark {
    std::string name;
    std::string sprite;
    eng::Vec3 position;
};

struct Layout_Obstacle {
    std::string name;
    Obstacle_Shape shape = Obstacle_Shape::Circle;
    eng::Vec3 center;
    float radius = 0;           // circles
    eng::Vec2 halfExtents;      // boxes: x and z
};

struct Layout_Ground {
    float radius = 0;           // walkable disc around the origin
    std::string tile;           // ground sprite of the world
};

struct World_Layout {
    static constexpr int kFormat = 1;
    static constexpr float kZoneWidth = 18;  // zone k reaches k x 18 from the origin
    static constexpr float kMaxGroundRadius = 1000;  // the fog and the mesh are sized by it

    int format = kFormat;
    int world = 1;
    int mapNumber = 0;          // entry of the map design data, from 0
    std::uint64_t seed = 0;
    Layout_Ground ground;
    eng::Vec3 king;
    std::vector<eng::Vec3> unloadPlaces;
    std::vector<Layout_Zone> zones;
    std::vector<Layout_Site> sites;
    std::vector<Layout_Farm> farms;
    std::vector<Layout_Boss> bosses;
    Layout_Copper_Gate copperGate;
    std::vector<Layout_Special_Place> specialPlaces;
    std::vector<Layout_Landmark> landmarks;
    std::vector<Layout_Obstacle> obstacles;
};

struct World_Layout_Result {
    World_Layout layout;
    std::string error;          // empty when the layout is good
    bool ok() const { return error.empty(); }
};

// Reads a layout and checks its structure and node keys (each stored key must be the key of its
// position, and no two nodes may share one). Never throws; a damaged file gives an error text.
World_Layout_Result ParseWorldLayout(const std::string& text);
World_Layout_Result LoadWorldLayout(const std::string& path);
std::string WorldLayoutToJson(const World_Layout& layout);

}  // namespace game
