/*
 * Tests the reading, writing and checking of world layouts, first on the worlds in the content
 * folder and then on a small layout built as JSON text. Text or a path goes to the parser or
 * loader, which returns a result with an error or a layout. A parsed layout then goes to the
 * checker, which returns a list of problem texts, empty when it finds none. Faults in the text are
 * expected in the parser's error, while a readable layout with a marker in a bad place must get
 * past the parser and fail in the checker.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/tools/map_generator_data.h"
#include "game/world/world_layout.h"
#include "game/world/world_layout_check.h"

using namespace game;

namespace {

std::string ContentPath(const std::string& rel) { return std::string(VILLAGE_CONTENT_DIR) + "/" + rel; }

// The committed worlds are what players' saves are keyed on: they must load and pass every check.
class CommittedWorld : public testing::TestWithParam<int> {};

TEST_P(CommittedWorld, LoadsAndPassesEveryCheck) {
    const int world = GetParam();
    World_Layout_Result r = LoadWorldLayout(ContentPath("worlds/world" + std::to_string(world) + ".json"));
    // Stops here on a failed load, because the checks below read the layout.
    ASSERT_TRUE(r.ok()) << r.error;
    const World_Layout& w = r.layout;
    EXPECT_EQ(w.world, world);
    // One failure per problem, so a single run shows the whole list.
    for (const std::string& problem : CheckWorldLayout(w)) ADD_FAILURE() << problem;

    Map_Generator_Data_Result data = LoadMapGeneratorData(ContentPath("design/maps.json"));
    ASSERT_TRUE(data.ok()) << data.error;
    // Keeps the index on the next line below the end of the design maps.
    ASSERT_LT(w.mapNumber, static_cast<int>(data.data.maps.size()));
    EXPECT_EQ(w.zones.size(), data.data.maps[static_cast<size_t>(w.mapNumber)].datas.size());

    // Every zone beyond the centre holds every kind it is meant to; a new world opens zones 0 to 3.
    ASSERT_GE(w.zones.size(), 4u);
    // Starts at 1 to leave the centre out. The test is a plain count: 41 markers pass, 40 fail.
    for (size_t z = 1; z < w.zones.size(); ++z) EXPECT_GT(w.zones[z].markers.size(), 40u) << w.zones[z].name;
    // Stops before the outermost zone, whose markers must carry the opposite flag. With four zones
    // this covers 0, 1 and 2, and the loop after it covers 3.
    for (size_t z = 0; z + 1 < w.zones.size(); ++z)
        for (const auto& m : w.zones[z].markers) EXPECT_FALSE(m.isCannotBeAttack) << m.uid;
    for (const auto& m : w.zones.back().markers) EXPECT_TRUE(m.isCannotBeAttack) << m.uid;

    // What later systems need from every world.
    std::set<Special_Place_Kind> kinds;
    for (const auto& s : w.specialPlaces) kinds.insert(s.kind);
    // The set drops repeats, so four different kinds are needed however many places there are.
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_FALSE(w.bosses.empty());
    EXPECT_FALSE(w.farms.empty());
    EXPECT_EQ(w.unloadPlaces.size(), 3u);
    for (const auto& b : w.bosses) EXPECT_GT(b.level, 98) << b.name;
    // Sites must be registrable in a new world: their land lies in the zones opened at start.
    for (const auto& s : w.sites)
        EXPECT_LE(eng::Vec2(s.position.x, s.position.z).Length() + s.detector.range, 3 * World_Layout::kZoneWidth) << s.name;
}

// A further world file is covered once its number is added here. The lambda ends the test name
// with, for example, world2 instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Worlds, CommittedWorld, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) { return "world" + std::to_string(info.param); });

// A small layout in the file format, to be damaged by the cases below.
std::string SmallLayout(const std::string& markers, const std::string& obstacles = "[]") {
    // Both arguments are pasted in as they stand, so each must be the text of a whole JSON array;
    // the markers land in zone 1, whose ring runs from 1.8 to 18.
    return R"({"format":1,"world":1,"mapNumber":0,"seed":7,"ground":{"radius":40,"tile":"ground_w1"},
      "king":[0,0,0],"unloadPlaces":[{"position":[0,0,-2.5]}],
      "zones":[{"index":0,"name":"zone_0","innerRadius":1.8,"outerRadius":0,"markers":[]},
               {"index":1,"name":"zone_1","innerRadius":1.8,"outerRadius":18,"markers":)" +
           markers + R"(}],
      "sites":[{"uid":"RES_Builder_B_10_0_4","name":"farm_site_0","kind":"Farm","template":"Farm",
                "position":[10.5,0,4.5],"detector":{"center":[10.5,0,4.5],"range":3.5},"farm":"farm_0"}],
      "farms":[{"uid":"G_RES_10_0_4","name":"farm_0","position":[10.5,0,4.5],
                "plots":[{"uid":"RES_Farmer_9_0_3","position":[9.5,0,3.5]}]}],
      "bosses":[{"name":"boss_0","beast":"Boss_Boar","level":99,"position":[20,0,20]}],
      "copperGate":{"center":[0,0,0],"detectRange":24},
      "specialPlaces":[{"uid":"RES_Explorer_-12_0_5","name":"portal","kind":"Portal","template":"Portal",
                        "position":[-12.3,0,5.2],"detector":{"center":[-12.3,0,5.2],"range":3}}],
      "landmarks":[],"obstacles":)" +
           obstacles + "}";
}

// The numbers in the uid are the position cut toward zero: 12.7 gives 12 and -7.9 gives -7, not
// -8. The tree stands about 15 units from the centre, inside zone 1's ring.
const std::string kTree = R"({"uid":"RES_Woodcutter_12_0_-7","currency":"Wood","size":0,"template":"Tree_Lv1","spritePack":0,"position":[12.7,0,-7.9]})";

TEST(WorldLayout, ReadsAndWritesTheSameLayout) {
    World_Layout_Result r = ParseWorldLayout(SmallLayout("[" + kTree + "]"));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.layout.zones[1].markers[0].uid, "RES_Woodcutter_12_0_-7");
    EXPECT_EQ(r.layout.sites[0].kind, Site_Kind::Farm);
    EXPECT_TRUE(r.layout.specialPlaces[0].hasDetector);
    World_Layout_Result again = ParseWorldLayout(WorldLayoutToJson(r.layout));
    ASSERT_TRUE(again.ok()) << again.error;
    // Compares two written texts, so the spacing of the hand-made input does not matter.
    EXPECT_EQ(WorldLayoutToJson(again.layout), WorldLayoutToJson(r.layout));
    // The base layout must raise no problem itself, or the cases that vary it would prove nothing.
    EXPECT_TRUE(CheckWorldLayout(r.layout).empty());
}

TEST(WorldLayout, DamagedFilesGiveAClearError) {
    const std::string rock08 = R"({"uid":"RES_Miner_0_0_5","currency":"Stone","size":0,"template":"Rock_Lv1","spritePack":0,"position":[0.8,0,5]})";
    // Cutting toward zero folds both sides of an axis together: x of 0.8 and -0.8 both give 0, and
    // z of 5 and 5.5 both give 5, so two separate rocks share one key.
    const std::string rockM08 = R"({"uid":"RES_Miner_0_0_5","currency":"Stone","size":0,"template":"Rock_Lv1","spritePack":0,"position":[-0.8,0,5.5]})";
    // The eleventh marker faulty, its path written where ten shorter ones were.
    std::string tenThenShort = "[";
    // These fill indexes 0 to 9, which puts the faulty marker at 10. They all share one key, yet
    // the case expects the short position to be reported, not the repeat.
    for (int i = 0; i < 10; ++i) tenThenShort += kTree + ",";
    tenThenShort += R"({"uid":"x","currency":"Wood","size":0,"template":"T","spritePack":0,"position":[1,0]}])";
    // Expected is a fragment of the error, not the whole text. The nesting cases lie on both sides
    // of the depth limit: 600 open brackets must be refused for depth, while 40 cut short must
    // count as plain bad JSON.
    const struct {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"not json", "{\"format\":1,", "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"nested too deep", std::string(600, '[') + std::string(600, ']'), "nests deeper than any layout"},
        {"nested too deep, cut short", "{\"format\":" + std::string(600, '['), "nests deeper than any layout"},
        {"nested deep, cut short", "{\"format\":" + std::string(40, '['), "not valid JSON"},
        {"wrong format", "{\"format\":2}", "this game reads 1"},
        {"missing field", R"({"format":1,"world":1})", "mapNumber: is missing"},
        {"two markers, one key", SmallLayout("[" + rock08 + "," + rockM08 + "]"), "is also used by"},
        {"key of another place", SmallLayout(R"([{"uid":"RES_Woodcutter_1_0_1","currency":"Wood","size":0,"template":"Tree_Lv1","spritePack":0,"position":[12.7,0,-7.9]}])"),
         "does not match its position"},
        {"unknown currency", SmallLayout(R"([{"uid":"x","currency":"Gem","size":0,"template":"T","spritePack":0,"position":[1,0,1]}])"),
         "unknown value 'Gem'"},
        {"size out of range", SmallLayout(R"([{"uid":"x","currency":"Wood","size":7,"template":"T","spritePack":0,"position":[1,0,1]}])"),
         "must be 0 to 4"},
        {"point with two values", SmallLayout(R"([{"uid":"x","currency":"Wood","size":0,"template":"T","spritePack":0,"position":[1,0]}])"),
         "zones[1].markers[0].position"},
        {"eleventh marker", SmallLayout(tenThenShort), "zones[1].markers[10].position: "},
        {"text for a number", SmallLayout("[" + kTree + "]", R"([{"name":"l","shape":"Circle","center":[5,0,5],"radius":"big"}])"),
         "obstacles[0].radius: is not a number"},
    };
    // Uses EXPECT, so one failing case does not hide the rest; the name tells them apart.
    for (const auto& c : cases) {
        World_Layout_Result r = ParseWorldLayout(c.text);
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.name << ": " << r.error;
    }
    EXPECT_NE(LoadWorldLayout("/nonexistent/world9.json").error.find("cannot open"), std::string::npos);
}

TEST(WorldLayout, CheckFindsMarkersOffTheWalkableGround) {
    // The uid must agree with the position, or the parser refuses the layout before the checker
    // sees it.
    auto marker = [](const char* uid, const char* pos) {
        return std::string(R"({"uid":")") + uid + R"(","currency":"Wood","size":0,"template":"Tree_Lv1","spritePack":0,"position":)" + pos + "}";
    };
    // Four walls closing a pocket around (10, 10), a lake at (-10, 0).
    const std::string walls = R"([{"name":"n","shape":"Box","center":[10,0,13],"halfExtents":[4,0.5]},
        {"name":"s","shape":"Box","center":[10,0,7],"halfExtents":[4,0.5]},
        {"name":"e","shape":"Box","center":[13,0,10],"halfExtents":[0.5,4]},
        {"name":"w","shape":"Box","center":[7,0,10],"halfExtents":[0.5,4]},
        {"name":"lake","shape":"Circle","center":[-10,0,0],"radius":3}])";
    // The walls leave a pocket from 7.5 to 12.5 on both axes. The lake marker is 0.5 from a centre
    // of radius 3, and the third lies 30 out where the ring ends at 18.
    const struct {
        const char* name;
        std::string marker;
        const char* expected;
    } cases[] = {
        {"walled in", marker("RES_Woodcutter_10_0_10", "[10,0,10]"), "cannot be reached from the King"},
        {"in the lake", marker("RES_Woodcutter_-10_0_0", "[-10,0,0.5]"), "inside a static obstacle"},
        {"outside its ring", marker("RES_Woodcutter_0_0_-30", "[0,0,-30]"), "outside its ring"},
        {"in the air", marker("RES_Woodcutter_5_2_5", "[5,2,5]"), "not on the ground"},
    };
    for (const auto& c : cases) {
        World_Layout_Result r = ParseWorldLayout(SmallLayout("[" + c.marker + "]", walls));
        ASSERT_TRUE(r.ok()) << c.name << ": " << r.error;
        std::vector<std::string> problems = CheckWorldLayout(r.layout);
        ASSERT_FALSE(problems.empty()) << c.name;
        // Looks at the first problem alone, so a marker must not trip another check ahead of the
        // one it is meant for.
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << c.name << ": " << problems[0];
    }
    // A worker works a node from beside it: one at the lake's shore, off the mesh's margin, is fine.
    World_Layout_Result shore = ParseWorldLayout(SmallLayout("[" + marker("RES_Woodcutter_-10_0_3", "[-10,0,3.2]") + "]", walls));
    // The marker is 3.2 from the lake's centre, 0.2 beyond its edge.
    ASSERT_TRUE(shore.ok()) << shore.error;
    for (const std::string& problem : CheckWorldLayout(shore.layout)) ADD_FAILURE() << problem;

    World_Layout_Result r = ParseWorldLayout(SmallLayout("[" + kTree + "]"));
    ASSERT_TRUE(r.ok());
    // Changed after parsing, so the complaint comes from the checker. The ring was 18 wide at its
    // outer edge.
    r.layout.zones[1].outerRadius = 20;
    ASSERT_FALSE(CheckWorldLayout(r.layout).empty());
    EXPECT_NE(CheckWorldLayout(r.layout)[0].find("reaches 20"), std::string::npos);
}

// A pocket around (0, 12) whose west wall leaves a gap: a worker (radius 0.4) passes 2 units, not 0.6.
TEST(WorldLayout, ReachMeansAWorkerFitsThroughTheGap) {
    const std::string node = R"([{"uid":"RES_Woodcutter_0_0_12","currency":"Wood","size":0,"template":"Tree_Lv1","spritePack":0,"position":[0,0,12]}])";
    auto pocket = [](float gap) {
        // The gap is centred on z = 12: a gap of 2 runs from 11 to 13, one of 0.6 from 11.7 to
        // 12.3.
        const float lo = 12 - gap / 2, hi = 12 + gap / 2;
        auto box = [](float x, float z, float hx, float hz) {
            return R"({"name":"wall","shape":"Box","center":[)" + std::to_string(x) + ",0," + std::to_string(z) +
                   R"(],"halfExtents":[)" + std::to_string(hx) + "," + std::to_string(hz) + "]}";
        };
        // The west side is two boxes, from 8.5 up to lo and from hi up to 15.5. With a gap of 2
        // their centres are at 9.75 and 14.25, both with a half length of 1.25.
        return "[" + box(0, 15, 3.5f, 0.5f) + "," + box(0, 9, 3.5f, 0.5f) + "," + box(3, 12, 0.5f, 3.5f) + "," +
               box(-3, (8.5f + lo) / 2, 0.5f, (lo - 8.5f) / 2) + "," + box(-3, (hi + 15.5f) / 2, 0.5f, (15.5f - hi) / 2) + "]";
    };
    // A worker is 0.8 across, so 0.6 is too narrow and 2.0 leaves 1.2 to spare.
    const struct {
        float gap;
        bool reachable;
    } cases[] = {{0.6f, false}, {2.0f, true}};
    for (const auto& c : cases) {
        World_Layout_Result r = ParseWorldLayout(SmallLayout(node, pocket(c.gap)));
        ASSERT_TRUE(r.ok()) << r.error;
        std::vector<std::string> problems = CheckWorldLayout(r.layout);
        // The node is the same in both cases, so the gap alone decides the outcome. The message
        // tests for an empty list first because problems[0] does not exist when the node is
        // reached.
        EXPECT_EQ(problems.empty(), c.reachable) << "gap " << c.gap << (problems.empty() ? "" : ": " + problems[0]);
    }
}

}  // namespace
