/*
 * Drives the map generator on small hand-built ring tables and checks its counts, grids and
 * markers, then feeds bad values to the data parser and the settings check. A generator takes a
 * map, settings and a seed; some tests call a single stage, others the whole run, with special
 * locations and blocked ground set beforehand. Log output is captured, and several tests read it
 * to learn whether the generator had to fall back or leave markers out.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/tools/map_generator.h"
#include "game/tools/map_generator_data.h"
#include "game/world/node_key.h"
#include "support/log_capture.h"

using namespace game;
using Data = Map_Generator_Data::Map::Data;
using testing_support::LogCapture;

namespace {

// One ring of the map. The four kinds share the level range lo to hi and differ in their ratios
// alone, which keeps the expected counts easy to work out by hand.
Data Row(int sector, float radius, float nodes, int lo, int hi, int tree, int fruits, int stone, int marble) {
    Data d;
    d.sector = sector;
    d.radius = radius;
    d.numberOfNodes = nodes;
    d.minResourceLvTree = d.minResourceLvFruit = d.minResourceLvStone = d.minResourceLvMarble = lo;
    d.maxResourceLvTree = d.maxResourceLvFruit = d.maxResourceLvStone = d.maxResourceLvMarble = hi;
    d.treeRatio = tree;
    d.fruitsRatio = fruits;
    d.stoneRatio = stone;
    d.marbleRatio = marble;
    return d;
}

Map_Generator_Data::Map MapOf(std::vector<Data> rows) { return {1, std::move(rows)}; }

TEST(MapGenerator, CountsSplitTheNodesByRatioAndLevel) {
    Map_Generator gen(MapOf({Row(0, 1, 30, 1, 3, 4, 3, 2, 1)}), {}, 1);
    gen.CalculateZoneData();
    // Indexed by kind, in the order tree, fruit, stone, marble, and then by level minus 1. Levels
    // 4 and 5 lie above the row's range of 1 to 3 and stay 0.
    const auto& c = gen.zoneData(0).counts;
    EXPECT_EQ(c[0], (std::array<int, 5>{4, 4, 4, 0, 0}));  // ceil(30 / 3 / 10 x 4)
    EXPECT_EQ(c[1], (std::array<int, 5>{3, 3, 3, 0, 0}));
    EXPECT_EQ(c[2], (std::array<int, 5>{2, 2, 2, 0, 0}));
    EXPECT_EQ(c[3], (std::array<int, 5>{1, 1, 1, 0, 0}));
    EXPECT_FALSE(Map_Generator::IsLevelAvailable(Row(0, 1, 30, 1, 3, 4, 3, 2, 1), 1, 4));
}

TEST(MapGenerator, GridStepsXByTheGapAndYByTheRoundedGap) {
    Map_Generator_Settings s;
    // Settings radius is the walk unit that row radii are multiplied by. At 1, a row radius of 3
    // means three world units.
    s.radius = 1;
    Map_Generator gen(MapOf({Row(0, 3, 0, 1, 1, 1, 1, 1, 1)}), s, 1);
    gen.CalculateGrid(0);
    const auto& g = gen.zoneData(0).gridsSpacing1;
    ASSERT_EQ(g.size(), 16u);
    // x steps by the raw gap of 1.6 from -3 and stops at 1.8, since 3.4 would pass the edge at 3.
    // y steps by 1.6 rounded to 2 and lands exactly on 3.
    const float xs[] = {-3, -1.4f, 0.2f, 1.8f}, ys[] = {-3, -1, 1, 3};
    for (int i = 0; i < 16; ++i) {
        // The points run column by column, so with four per column i / 4 picks x and i % 4 picks
        // y: point 6 is (-1.4, 1).
        EXPECT_FLOAT_EQ(g[static_cast<size_t>(i)].x, xs[i / 4]);
        EXPECT_FLOAT_EQ(g[static_cast<size_t>(i)].y, ys[i % 4]);
    }
    // 2.6 rounds to 3 and 3.4 to 3: columns of -3, 0, 3.
    EXPECT_EQ(gen.zoneData(0).gridsSpacing2.size(), 3u * 3u);
    // The raw gap sets the columns here too: 2.6 gives x of -3, -0.4 and 2.2, while 3.4 gives -3
    // and 0.4. Both have three rows, at y of -3, 0 and 3.
    EXPECT_EQ(gen.zoneData(0).gridsSpacing3.size(), 2u * 3u);
}

TEST(MapGenerator, MarkersStayInsideTheirRing) {
    Map_Generator_Settings s;
    s.radius = 1;
    const std::vector<Data> rows = {Row(0, 3, 4, 1, 1, 1, 1, 1, 1), Row(1, 5, 0, 1, 1, 1, 1, 1, 1), Row(2, 9, 12, 1, 1, 1, 1, 1, 1)};
    LogCapture log;
    Map_Generator gen(MapOf(rows), s, 42);
    gen.GenerateResourcesAllZone();
    ASSERT_EQ(gen.zones().size(), 3u);
    // The inner bound is the previous ring's radius plus 1.8: 0, 3 and 5 become 1.8, 4.8 and 6.8.
    // The outer bounds are the squares of 3, 5 and 9, to match SqrLength.
    const float inner[] = {1.8f, 4.8f, 6.8f}, outerSq[] = {9, 25, 81};
    for (int z = 0; z < 3; ++z) {
        // The middle ring asks for 0 nodes and may be empty. The other two must hold markers, or
        // the loop below would check nothing.
        if (z != 1) {
            ASSERT_FALSE(gen.zones()[static_cast<size_t>(z)].markers.empty()) << "zone " << z;
        }
        for (const auto& m : gen.zones()[static_cast<size_t>(z)].markers) {
            // The ground plane is x and z, so z takes the place of the flat vector's y.
            eng::Vec2 p{m.position.x, m.position.z};
            EXPECT_GE(p.Length(), inner[z] - 1e-4f) << m.uid;
            EXPECT_LE(p.SqrLength(), outerSq[z] + 1e-3f) << m.uid;
            EXPECT_EQ(m.position.y, 0) << "markers lie on the ground";
            EXPECT_EQ(m.isCannotBeAttack, z == 2) << "only the outermost zone is a border";
        }
    }
    // The tight rings cannot keep the gaps, and a small pool falls back to the whole grid.
    EXPECT_TRUE(log.Contains("Use full size grid spacing"));
}

TEST(MapGenerator, SameSeedSameLayoutAndEveryKeyUnique) {
    // Radius 4 and gap 1.6 put columns at -0.8 and 0.8, which truncate to the same key.
    Map_Generator_Settings s;
    s.radius = 1;
    const std::vector<Data> rows = {Row(0, 4, 40, 1, 5, 1, 1, 1, 1), Row(1, 9, 60, 1, 5, 1, 1, 1, 1)};
    // Builds a fresh generator per call, so two runs have nothing in common but the rows, the
    // settings and the seed.
    auto run = [&](std::uint64_t seed) {
        LogCapture quiet;
        Map_Generator gen(MapOf(rows), s, seed);
        gen.GenerateResourcesAllZone();
        std::vector<std::string> keys;
        for (const auto& z : gen.zones())
            for (const auto& m : z.markers) {
                // The uid must be exactly the key of the marker's position, so two markers that
                // would share a key cannot be told apart by a suffix; one needs another place.
                EXPECT_EQ(m.uid, NodeKey(WorkerTypeName(m.kind), false, m.position));
                keys.push_back(m.uid);
            }
        return keys;
    };
    std::vector<std::string> a = run(5), b = run(5), c = run(6);
    // Comparing the vectors checks the order of the markers as well as their keys.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // A set drops repeats, so equal sizes mean no key occurs twice, across both zones.
    EXPECT_EQ(std::set<std::string>(a.begin(), a.end()).size(), a.size());
}

TEST(MapGenerator, MarkersKeepAwayFromSpecialLocationsAndBlockedGround) {
    Map_Generator_Settings s;
    s.radius = 18;
    LogCapture quiet;
    // The first row is an empty zone of radius 0, so the second takes the ground out to 18 units.
    Map_Generator gen(MapOf({Row(0, 0, 0, 1, 1, 1, 1, 1, 1), Row(1, 1, 12, 1, 5, 1, 1, 1, 1)}), s, 9);
    // Both restrictions are set before the markers are generated, since they have to steer where
    // these are placed.
    gen.SetSpecialLocations({{8, 8}});
    gen.SetBlocked([](eng::Vec2 p) { return p.x < 0; });
    gen.GenerateResourcesAllZone();
    // Enough markers to make the loop below a real test of both restrictions.
    ASSERT_GT(gen.zones()[1].markers.size(), 10u);
    EXPECT_FALSE(quiet.Contains("specialLocationMinGap"));
    for (const auto& m : gen.zones()[1].markers) {
        EXPECT_GE(m.position.x, 0) << m.uid;
        EXPECT_GE(eng::Vec2::Distance({m.position.x, m.position.z}, {8, 8}), s.specialLocationMinGap) << m.uid;
    }
}

TEST(MapGenerator, MarkersWithoutRoomAreLeftOutNotPiledAtTheOrigin) {
    Map_Generator_Settings s;
    s.radius = 1;
    LogCapture log;
    // With these settings a radius of 3 gives the finest grid 16 points, as the grid test shows,
    // so 200 trees cannot find room.
    Map_Generator gen(MapOf({Row(0, 3, 200, 1, 1, 1, 0, 0, 0)}), s, 3);
    gen.GenerateResourcesAllZone();
    EXPECT_TRUE(log.Contains("Error not have enought grid Lv.2"));
    EXPECT_TRUE(log.Contains("left out"));
    std::set<std::string> keys;
    // insert reports false for a key already in the set, so markers piled on one spot would fail
    // here.
    for (const auto& m : gen.zones()[0].markers) EXPECT_TRUE(keys.insert(m.uid).second) << m.uid;
}

TEST(MapGeneratorData, BadValuesAreNamedErrors) {
    auto map = [](const std::string& rows) { return R"({"maps":[{"mapNumber":1,"datas":[)" + rows + "]}]}"; };
    // Radius and node count are passed as raw JSON text, so that a case can put a string or a
    // negative number in their place.
    auto row = [](int sector, const std::string& radius, const std::string& nodes, int lo, int hi, const std::string& ratios) {
        return R"({"sector":)" + std::to_string(sector) + R"(,"radius":)" + radius + R"(,"numberOfNodes":)" + nodes +
               R"(,"minResourceLvTree":)" + std::to_string(lo) + R"(,"maxResourceLvTree":)" + std::to_string(hi) +
               R"(,"minResourceLvFruit":1,"maxResourceLvFruit":1,"minResourceLvStone":1,"maxResourceLvStone":1,)"
               R"("minResourceLvMarble":1,"maxResourceLvMarble":1,)" + ratios + "}";
    };
    const std::string ok = R"("treeRatio":1,"fruitsRatio":1,"stoneRatio":1,"marbleRatio":1)";
    const std::string zero = R"("treeRatio":0,"fruitsRatio":0,"stoneRatio":0,"marbleRatio":0)";
    const struct {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"sector keyed from 1", map(row(1, "1", "10", 1, 1, ok)), "Map1 sector 0.sector: is 1"},
        {"ring inside the previous one", map(row(0, "2", "10", 1, 1, ok) + "," + row(1, "2", "10", 1, 1, ok)),
         "Map1 sector 1.radius: is 2, which leaves no ring"},
        {"negative node count", map(row(0, "1", "-5", 1, 1, ok)), "numberOfNodes: must be 0 or more, got -5"},
        {"levels upside down", map(row(0, "1", "10", 4, 2, ok)), "got 4 and 2"},
        {"level 0 of a present kind", map(row(0, "1", "10", 0, 2, ok)), "minResourceLvTree"},
        {"nodes but no ratio", map(row(0, "1", "10", 1, 1, zero)), "ratios add up to 0"},
        {"radius as text", map(row(0, "\"far\"", "10", 1, 1, ok)), "Map1 sector 0.radius: is not a number"},
        {"no sector", map(""), "has no sector"},
        {"not json", "{maps", "not valid JSON"},
    };
    for (const auto& c : cases) {
        Map_Generator_Data_Result r = ParseMapGeneratorData(c.text);
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.name << ": " << r.error;
    }
    // The counterpart to the cases above: level 0 and ratios adding up to 0 are accepted in a zone
    // without nodes, and a first ring of radius 0 is valid.
    EXPECT_TRUE(ParseMapGeneratorData(map(row(0, "0", "0", 0, 0, zero) + "," + row(1, "1", "10", 1, 1, ok))).ok());
}

TEST(MapGeneratorSettings, ValuesThatWouldHangAreRefused) {
    const struct {
        const char* name;
        // Changes one field of otherwise default settings. The lambdas capture nothing, which lets
        // them convert to a plain function pointer.
        void (*set)(Map_Generator_Settings&);
        const char* expected;
    } cases[] = {
        {"zero gap", [](Map_Generator_Settings& s) { s.gridGapLv1 = 0; }, "gridGapLv1 must be 1 or more, got 0"},
        {"gap rounding to 0", [](Map_Generator_Settings& s) { s.gridGapLv2 = 0.4f; }, "gridGapLv2 must be 1 or more, got 0.4"},
        {"zero walk unit", [](Map_Generator_Settings& s) { s.radius = 0; }, "radius (the walk unit) must be above 0"},
        {"negative gap", [](Map_Generator_Settings& s) { s.bushVsOtherMinGap = -1; }, "bushVsOtherMinGap must be 0 or more"},
    };
    for (const auto& c : cases) {
        Map_Generator_Settings s;
        c.set(s);
        // Check is called without generating anything. A step of 0 would not advance the grid
        // walk, and 0.4 is as bad as 0 because y steps by the rounded gap.
        Map_Generator gen(MapOf({Row(0, 1, 10, 1, 1, 1, 1, 1, 1)}), s, 1);
        EXPECT_NE(gen.Check().find(c.expected), std::string::npos) << c.name << ": " << gen.Check();
    }
    Map_Generator huge(MapOf({Row(0, 1000, 10, 1, 1, 1, 1, 1, 1)}), {}, 1);
    EXPECT_NE(huge.Check().find("is beyond"), std::string::npos) << huge.Check();
    // An empty string means accepted. The defaults pass with this same map, so each case above
    // fails through its one changed field.
    EXPECT_EQ(Map_Generator(MapOf({Row(0, 1, 10, 1, 1, 1, 1, 1, 1)}), {}, 1).Check(), "");
}

}  // namespace
