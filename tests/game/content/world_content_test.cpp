// The world layouts against the design data: every template a layout names has its design row,
// and each world's build order asks only for buildings its map has room for.
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "game/scenes/world_template.h"
#include "game/world/world_content_check.h"
#include "game/world/map_marker.h"
#include "tests/game/content/content_fixture.h"

namespace content_check {
namespace {

using game::Site_Kind;
using nlohmann::json;

class WorldContent : public ContentTest {};

// The build order's kind of a site: the village buildings count as houses.
char OrderKind(Site_Kind kind) { return kind == Site_Kind::Farm ? 'F' : kind == Site_Kind::Decoration ? 'D' : 'H'; }

TEST_F(WorldContent, EachBuildOrderFitsItsWorld) {
    for (int w = 0; w < kWorlds; ++w) {
        SCOPED_TRACE("world " + std::to_string(w + 1));
        const game::New_Building_Order& order = db().new_Building_Order[static_cast<std::size_t>(w)];
        std::map<char, int> sites, steps;
        for (const auto& s : content().worlds[static_cast<std::size_t>(w)].sites) ++sites[OrderKind(s.kind)];
        std::set<int> ids;
        for (const auto& row : order.datas) {
            EXPECT_EQ(row.isDecoration + row.isFarm + row.isHouse, 1) << "step " << row.id << " must be of one kind";
            EXPECT_TRUE(ids.insert(row.id).second) << "step " << row.id << " twice";
            ++steps[row.isDecoration ? 'D' : row.isFarm ? 'F' : 'H'];
        }
        const struct {
            char kind;
            const std::vector<game::New_Building_Order::CostData>& costs;
        } kinds[] = {{'H', order.houseData}, {'F', order.farmData}, {'D', order.decorationData}};
        for (const auto& k : kinds) {
            EXPECT_LE(steps[k.kind], sites[k.kind]) << k.kind << ": more steps than sites on the map";
            EXPECT_GE(static_cast<int>(k.costs.size()), steps[k.kind]) << k.kind << ": a building without its own price";
            float cost = 0;
            for (const auto& c : k.costs) {
                // Costs are read as whole numbers; a fraction would be lost on the next import.
                EXPECT_GE(c.cost, std::max(cost, 1.0f)) << k.kind;
                EXPECT_EQ(c.cost, static_cast<float>(static_cast<int>(c.cost))) << k.kind;
                EXPECT_GT(c.timeCost, 0) << k.kind;
                cost = c.cost;
            }
        }
        EXPECT_TRUE(order.datas.empty() || order.datas.front().isHouse) << "the first building gives the workers a bed";
    }
}

TEST_F(WorldContent, BossesAndDecorationsHaveTheirDesignRows) {
    std::set<std::string> decorations;
    for (const json& d : content().database["decoration_List"]["datas"]) {
        const std::string uid = d["uid"];
        EXPECT_TRUE(decorations.insert(uid).second) << uid << " twice";
        EXPECT_LE(d["minDrop"].get<int>(), d["maxDrop"].get<int>()) << uid;
        EXPECT_GT(d["produceTime"].get<float>(), 0) << uid;
    }
    std::set<std::string> laidOut;
    for (const auto& w : content().worlds) {
        for (const auto& b : w.bosses) {
            const game::Beast_Prefab* prefab = nullptr;
            for (const auto& p : db().beastPrefabs)
                if (p.name == b.beast) prefab = &p;
            ASSERT_NE(prefab, nullptr) << "world " << w.world << " boss " << b.name << " is a " << b.beast;
            for (const auto& beast : db().beast_Data)
                if (beast.uid == prefab->beastDataUid) {
                    EXPECT_EQ(beast.level, b.level) << b.beast;
                }
        }
        for (const auto& s : w.sites)
            if (s.kind == Site_Kind::Decoration) {
                laidOut.insert(s.nodeTemplate);
                EXPECT_TRUE(decorations.count(s.nodeTemplate)) << "world " << w.world << " decoration " << s.nodeTemplate;
            }
    }
    for (const std::string& d : decorations) EXPECT_TRUE(laidOut.count(d)) << d << " stands on no map";
}

// World number i creates the template objsWorld[i]: it must be the one built from layout i + 1.
TEST_F(WorldContent, EachWorldNumberCreatesItsOwnLayout) {
    eng::World world;
    game::RegisterWorldTemplates(world, ContentPath("worlds"));
    for (int w = 0; w < kWorlds; ++w) {
        const std::string& name = db().objsWorld[static_cast<std::size_t>(w)];
        ASSERT_TRUE(world.HasTemplate(name)) << "world " << w << " names no template: " << name;
        eng::Entity* root = world.Instantiate(name);
        ASSERT_NE(root, nullptr) << name;
        std::size_t markers = 0;
        for (const auto& z : content().worlds[static_cast<std::size_t>(w)].zones) markers += z.markers.size();
        std::size_t built = 0;
        for (const game::Map_Marker* m : world.FindAll<game::Map_Marker>(true))
            if (&m->transform().root() == &root->transform()) ++built;
        EXPECT_EQ(built, markers) << "world " << w << " (" << name << ") is not built from world" << w + 1 << ".json";
    }
}

// A start builds its world from the layout its content check read rather than reading the file
// again: the first world built takes it (the check's copy is marked: the markers of its first zone
// that has any dropped), the layouts not taken go with it, and the next world built reads its file.
TEST_F(WorldContent, TheFirstWorldBuiltTakesTheLayoutTheCheckRead) {
    auto read = std::make_shared<game::Read_World_Layouts>();
    ASSERT_EQ(game::CheckWorldContent(VILLAGE_CONTENT_DIR, db(), read.get()), "");
    ASSERT_EQ(read->size(), static_cast<std::size_t>(kWorlds));
    std::vector<game::Layout_Zone>& zones = read->at(ContentPath("worlds/world1.json")).zones;
    const auto marked = std::find_if(zones.begin(), zones.end(), [](const auto& z) { return !z.markers.empty(); });
    ASSERT_NE(marked, zones.end());
    const std::size_t dropped = marked->markers.size();
    marked->markers.clear();
    eng::World world;
    game::RegisterWorldTemplates(world, ContentPath("worlds"), read);
    const auto markersUnder = [&world](const eng::Entity& root) {
        std::size_t n = 0;
        for (const game::Map_Marker* m : world.FindAll<game::Map_Marker>(true)) n += &m->transform().root() == &root.transform();
        return n;
    };
    std::size_t markers = 0;
    for (const auto& z : content().worlds.front().zones) markers += z.markers.size();
    const std::string& name = db().objsWorld.front();
    eng::Entity* first = world.Instantiate(name);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(markersUnder(*first), markers - dropped);
    EXPECT_TRUE(read->empty());
    eng::Entity* next = world.Instantiate(name);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(markersUnder(*next), markers);
}

// The node templates, once the world map ships them: every template a layout names exists, with
// the level and worker class of the marker, and every drop it names resolves.
TEST_F(WorldContent, NodeTemplatesCoverEveryLayout) {
    const std::string rel = "design/object_resources_datas.json";
    if (!std::filesystem::exists(ContentPath(rel))) GTEST_SKIP() << rel << " is not shipped yet";
    const json templates = ReadJson(rel);
    ASSERT_TRUE(templates.is_object()) << rel << " is damaged";
    std::map<std::string, json> byUid;
    for (const json& t : templates["datas"]) EXPECT_TRUE(byUid.emplace(t["uid"].get<std::string>(), t).second) << t["uid"] << " twice";
    auto isDrop = [&](const std::string& uid) {
        return uid.empty() || std::any_of(db().resources_Drop_Datas.begin(), db().resources_Drop_Datas.end(),
                                          [&](const auto& d) { return d.uid == uid; });
    };
    for (const auto& [uid, t] : byUid) {
        for (const char* key : {"icon", "tier1", "tier1_2", "tier1_3", "tier2", "tier2_2", "tier2_3", "tier3", "tier3_2", "tier3_3"})
            if (t.contains(key) && !t[key].get<std::string>().empty()) {
                EXPECT_TRUE(IsSprite(t[key])) << uid << "." << key << " " << t[key];
            }
        for (const json& s : t["resources_State_Data"]["resource_State_Datas"]) {
            EXPECT_TRUE(isDrop(s["dropResourceUID"])) << uid << " drops " << s["dropResourceUID"];
            EXPECT_TRUE(isDrop(s["additionalDrop01"])) << uid << " drops " << s["additionalDrop01"];
            EXPECT_GE(s["hitCount"].get<int>(), 1) << uid;
            EXPECT_LE(s["additionalDrop01Chance"].get<float>(), 100) << uid;
            EXPECT_LE(s["setToThisChance"].get<float>(), 100) << uid;
        }
    }
    const std::map<game::Marker_Kind, int> classes = {{game::Marker_Kind::Tree, 1}, {game::Marker_Kind::Bush, 2},
                                                      {game::Marker_Kind::Rock, 0}, {game::Marker_Kind::Copper, 0}};
    // Each marker template with the kind and level its markers give it.
    std::map<std::string, std::pair<game::Marker_Kind, int>> used;
    std::set<std::string> missing;
    for (const auto& w : content().worlds) {
        for (const auto& z : w.zones)
            for (const auto& m : z.markers) {
                auto [it, fresh] = used.emplace(m.nodeTemplate, std::make_pair(m.kind, m.size));
                EXPECT_TRUE(fresh || it->second == std::make_pair(m.kind, m.size)) << m.uid << " is another kind of " << m.nodeTemplate;
            }
        for (const auto& s : w.sites)
            if (!byUid.count(s.nodeTemplate)) missing.insert(s.nodeTemplate);
        for (const auto& s : w.specialPlaces)
            if (!byUid.count(s.nodeTemplate)) missing.insert(s.nodeTemplate);
    }
    for (const auto& [name, kindAndSize] : used) {
        auto it = byUid.find(name);
        if (it == byUid.end()) {
            missing.insert(name);
            continue;
        }
        const json& t = it->second;
        EXPECT_EQ(t["level"].get<int>(), kindAndSize.second + 1) << name;
        EXPECT_EQ(t["resources_State_Data"]["worker_Group_Type"].get<int>(), classes.at(kindAndSize.first)) << name;
        // States are tried in order; a fresh node that took the last one would start as a stump.
        const json& states = t["resources_State_Data"]["resource_State_Datas"];
        EXPECT_GE(states.size(), 2u) << name << " needs a state to work and a stump to clear";
        if (!states.empty()) {
            EXPECT_EQ(states.back()["setToThisChance"].get<float>(), 0) << name;
        }
    }
    for (const std::string& m : missing) ADD_FAILURE() << "no node template " << m;
}

// A new world opens zones 0 to 3: what their nodes yield must pay for the first buildings of the
// build order and the first newcomers, or the first hour stalls before the map opens further.
TEST_F(WorldContent, TheOpeningZonesPayForTheFirstHour) {
    const std::string rel = "design/object_resources_datas.json";
    if (!std::filesystem::exists(ContentPath(rel))) GTEST_SKIP() << rel << " is not shipped yet";
    std::map<std::string, int> yield;
    const json templates = ReadJson(rel);
    for (const json& t : templates["datas"])
        for (const json& s : t["resources_State_Data"]["resource_State_Datas"])
            yield[t["uid"].get<std::string>()] += s["dropQuantity"].get<int>();
    for (int w = 0; w < kWorlds; ++w) {
        SCOPED_TRACE("world " + std::to_string(w + 1));
        int wood = 0, food = 0;
        for (const auto& z : content().worlds[static_cast<std::size_t>(w)].zones) {
            if (z.index > 3) continue;
            for (const auto& m : z.markers) {
                if (m.kind == game::Marker_Kind::Tree) wood += yield[m.nodeTemplate];
                if (m.kind == game::Marker_Kind::Bush) food += yield[m.nodeTemplate];
            }
        }
        const game::New_Building_Order& order = db().new_Building_Order[static_cast<std::size_t>(w)];
        float buildings = order.farmData.at(0).cost + order.decorationData.at(0).cost;
        for (std::size_t h = 0; h < 3; ++h) buildings += order.houseData.at(h).cost;
        int newcomers = 0;
        const json& rows = content().database["new_Worker_Order"][static_cast<std::size_t>(w)]["datas"];
        for (std::size_t n = 0; n < 8 && n < rows.size(); ++n) newcomers += rows[n]["resource_Need"].get<int>();
        // Half of it: requests cost food too, and not every node gets cut in the first hour.
        EXPECT_GE(wood / 2, buildings) << wood << " wood for three houses, a farm and a decoration";
        EXPECT_GE(food / 2, newcomers) << food << " food for eight workers";
    }
}

}  // namespace
}  // namespace content_check
