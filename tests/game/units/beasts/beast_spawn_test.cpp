// What the spawner makes of its table: which kinds at which discovery, how many of each, and
// where they stand.
#include "game/units/beasts/beast_spawn.h"

#include <gtest/gtest.h>

#include "engine/nav/nav_mesh.h"
#include "game/foundation/game_database.h"
#include "tests/support/map_fixture.h"

namespace {

using game::Beast_Spawn;
using game::Beast_Spawn_List;
using Orders = std::vector<Beast_Spawn::Order>;

constexpr std::array<int, Beast_Spawn::kColumns> kAmounts{6, 4, 3, 2, 2};

// The shipped kinds: boar 1, wolf 2, bear 3, dire wolf 4, cave bear 5.
const game::Game_Database& Db() { return *map_test::ShippedDesign().game_Database; }

Beast_Spawn_List::Data Row(int lv, float percent, std::vector<std::string> mobs) {
    Beast_Spawn_List::Data d;
    d.lv = lv;
    d.targetedExplorePercentage = percent;
    for (std::size_t i = 0; i < mobs.size(); ++i) *d.HuntedMob(static_cast<int>(i)) = mobs[i];
    return d;
}

Beast_Spawn_List Table(std::vector<Beast_Spawn_List::Data> rows) {
    Beast_Spawn_List t;
    t.datas = std::move(rows);
    return t;
}

// The shipped table's shape: level 2 has a wolf and a boar, level 4 a dire wolf and a bear.
Beast_Spawn_List Shipped() { return Db().beast_Spawn_List; }

TEST(BeastSpawnPlan, FillUpTakesTheLevelsTheDiscoveryHasPassed) {
    struct Case {
        const char* name;
        float discovery;
        Orders expected;
    };
    const Case cases[] = {
        {"nothing discovered: only the first row", 0, {{"BEAST_BOAR", 6}}},
        {"exactly level 2's need does not pass it", 0.08f, {{"BEAST_BOAR", 6}}},
        {"past level 2: its wolf in column 1, its boar in column 2", 0.09f,
         {{"BEAST_BOAR", 6}, {"BEAST_WOLF", 6}, {"BEAST_BOAR", 4}}},
        {"past every level", 1,
         {{"BEAST_BOAR", 6}, {"BEAST_WOLF", 6}, {"BEAST_BEAR", 6}, {"BEAST_DIRE_WOLF", 6}, {"BEAST_CAVE_BEAR", 6},
          {"BEAST_BOAR", 4}, {"BEAST_BEAR", 4}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Beast_Spawn::Plan(Shipped(), c.discovery, 0, 0, kAmounts), c.expected) << c.name;
}

TEST(BeastSpawnPlan, ReadsTablesOfAnyLength) {
    EXPECT_TRUE(Beast_Spawn::Plan(Table({}), 1, 0, 0, kAmounts).empty());
    EXPECT_TRUE(Beast_Spawn::Plan(Table({}), 1, 1, 3, kAmounts).empty());
    // Two rows: the second is read once passed, and nothing beyond it is asked for.
    const auto two = Table({Row(1, 0, {"BEAST_BOAR"}), Row(2, 10, {"BEAST_WOLF"})});
    EXPECT_EQ(Beast_Spawn::Plan(two, 1, 0, 0, kAmounts), (Orders{{"BEAST_BOAR", 6}, {"BEAST_WOLF", 6}}));
    // A sixth level is read like the others.
    auto six = Shipped();
    six.datas.push_back(Row(6, 80, {"", "", "BEAST_CAVE_BEAR"}));
    const Orders past = Beast_Spawn::Plan(six, 0.9f, 0, 0, kAmounts);
    EXPECT_EQ(past.back(), (Beast_Spawn::Order{"BEAST_CAVE_BEAR", 3}));
}

// A short hunt's request adds that many of every kind the rows read offer, each kind its own
// count: the first row always, the hunt's level once the discovery has passed it.
TEST(BeastSpawnPlan, AShortHuntGetsThatManyOfEveryKindOfTheRowsRead) {
    struct Case {
        const char* name;
        float discovery;
        int lv, need;
        Orders expected;
    };
    const Case cases[] = {
        {"level 1 lacks three", 0, 1, 3, {{"BEAST_BOAR", 3}}},
        {"level 3, past its threshold", 0.3f, 3, 2, {{"BEAST_BOAR", 2}, {"BEAST_BEAR", 2}}},
        {"level 3, below its threshold: the first row only", 0.1f, 3, 2, {{"BEAST_BOAR", 2}}},
        {"level 4: both of its columns, each the full count", 0.5f, 4, 2,
         {{"BEAST_BOAR", 2}, {"BEAST_DIRE_WOLF", 2}, {"BEAST_BEAR", 2}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Beast_Spawn::Plan(Shipped(), c.discovery, c.lv, c.need, kAmounts), c.expected) << c.name;
}

class BeastSpawnPoints : public map_test::Map_Fixture {};

TEST_F(BeastSpawnPoints, LieOnTheGroundWithinTheirLevelsRing) {
    Beast_Spawn& spawn = world().CreateEntity("spawn").AddComponent<Beast_Spawn>();
    spawn.minRangeLv1 = 5, spawn.maxRangeLv1 = 12;
    spawn.minRangeLv3 = 20, spawn.maxRangeLv3 = 30;
    const eng::NavMesh& nav = world().Service<eng::NavMesh>();
    struct Case {
        int level;
        float min, max;
    };
    // Level 7 and the boss's 99 have no ranges of their own: level 1's.
    for (const Case c : {Case{1, 5, 12}, Case{3, 20, 30}, Case{7, 5, 12}, Case{99, 5, 12}})
        for (int i = 0; i < 40; ++i) {
            const eng::Vec3 p = spawn.GetRandomSpawnPointTransform(c.level);
            eng::NavHit hit;
            EXPECT_TRUE(nav.SamplePosition(p, Beast_Spawn::kOnMesh, hit)) << c.level;
            EXPECT_GE(eng::Vec3::Distance(p, {}), c.min) << c.level;
            EXPECT_LE(std::max(std::abs(p.x), std::abs(p.z)), c.max) << c.level;
        }
}

}  // namespace
