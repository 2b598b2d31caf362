// The King's registries and the questions asked of them: which node a request of each class
// takes, what counts as available, the stump search with its dungeon fallback, and the request
// cost table.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/foundation/worker_request.h"
#include "game/units/dungeon_base.h"
#include "game/world/king_map.h"
#include "game/world/map_copper_gatherable.h"
#include "tests/support/king_fixture.h"

namespace king_test {
namespace {

using game::Object_Resources;
using game::Worker_Group_Type;
using Held = std::vector<Object_Resources*>;

class KingFinder : public King_Fixture {
protected:
    Object_Resources* tree() { return nodes[0]; }       // 4 east
    Object_Resources* farTree() { return nodes[1]; }    // sqrt 20 west
    Object_Resources* bush() { return nodes[2]; }       // 5 north
    Object_Resources* rock() { return nodes[3]; }       // sqrt 34 south-east
    static void Fell(Object_Resources* r) { r->damage = r->maxHp; }  // a stump, not yet cleaned
};

TEST_F(KingFinder, NearestResourceOfEachClassFromTheKing) {
    struct Case {
        const char* name;
        Worker_Group_Type type;
        std::vector<int> held;  // indexes into nodes
        int marked;             // index, or -1
        int expected;           // index, or -1 for none
    };
    const Case cases[] = {
        {"woodcutter takes the nearest tree", Worker_Group_Type::Woodcutter, {}, -1, 0},
        {"a held tree is skipped", Worker_Group_Type::Woodcutter, {0}, -1, 1},
        {"a marked tree is skipped", Worker_Group_Type::Woodcutter, {}, 0, 1},
        {"nothing left for the class", Worker_Group_Type::Woodcutter, {0, 1}, -1, -1},
        {"harvester takes the bush", Worker_Group_Type::Harvester, {}, -1, 2},
        {"miner takes the rock", Worker_Group_Type::Miner, {}, -1, 3},
        {"a builder is no cutter", Worker_Group_Type::Builder, {}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Held held;
        for (int i : c.held) held.push_back(nodes[static_cast<std::size_t>(i)]);
        if (c.marked >= 0) nodes[static_cast<std::size_t>(c.marked)]->m_IsMarked(true);
        Object_Resources* got = theKing->GetNearestResource(c.type, held);
        EXPECT_EQ(got, c.expected < 0 ? nullptr : nodes[static_cast<std::size_t>(c.expected)]);
        if (c.marked >= 0) nodes[static_cast<std::size_t>(c.marked)]->m_IsMarked(false);
    }
}

TEST_F(KingFinder, TiesKeepTheNodeRegisteredFirstWhereverTheCallerStands) {
    Object_Resources* twin = SpawnTree({0, 0, -4});  // as far from the King as the first tree
    twin->worker_Group_Type = Worker_Group_Type::Woodcutter;
    EXPECT_EQ(theKing->GetNearestResource(Worker_Group_Type::Woodcutter, {}), tree());
    EXPECT_EQ(theKing->GetNearestStump(nullptr, {}, {0, 0, -30}), nullptr);
    Fell(tree());
    Fell(twin);
    EXPECT_EQ(theKing->GetNearestStump(nullptr, {}, {0, 0, -30}), tree());
    EXPECT_EQ(theKing->GetNearestStump(nullptr, {tree()}, {0, 0, -30}), twin);
}

// Decoration nodes are asked the miners' readiness whichever class a request looks for: a stone
// one latches the King's stone hit though a harvester asks, and a marble one the miners are not
// ready for is not handed out though it stands nearest of its class.
TEST_F(KingFinder, EveryDecorationIsAskedTheMinersReadinessWhicheverClassIsSought) {
    using Data = game::Object_Resources_Data;
    auto decoration = [&](game::Marker_Kind kind, const char* shipped, const char* uid, Data::DecorationType material,
                          eng::Vec3 at) {
        auto& library = world().Service<game::Object_Resources_Data_Library>();
        Data d = *library.Find(shipped);
        d.uid = uid;
        d.buildingsType = Data::BuildingsType::Decoration;
        d.decorationType = material;
        library.Add(d);
        return AddMarker(kind, at, uid).Spawn();
    };
    Object_Resources* stoneTree = decoration(game::Marker_Kind::Tree, "Tree_Lv1", "Stone_Tree", Data::DecorationType::Stone, {0, 0, -2});
    Object_Resources* marbleRock = decoration(game::Marker_Kind::Rock, "Rock_Lv1", "Marble_Rock", Data::DecorationType::Copper, {1, 0, 0});
    game::Save_Workers::Data& miner = data().save_Workers.datas.emplace_back();
    miner.uid = "WORKER_0";
    miner.worker_Group_Type = Worker_Group_Type::Miner;
    game::GameSettingData& g = Tuning();
    data().inventory.stone_Inventory.m_StorageAmount(g.minStoneToPopStoneBuildingRequest);
    data().inventory.copper_Inventory.m_StorageAmount(g.minMarbleToPopMarbleBuildingRequest);
    g.marbleBuild_discoveryPercentage = 0.5f;  // nothing is revealed: above the stock, marble waits

    EXPECT_EQ(theKing->GetNearestResource(Worker_Group_Type::Harvester, {}), bush());
    EXPECT_TRUE(theKing->isStonePercentageHit);
    EXPECT_EQ(theKing->GetNearestResource(Worker_Group_Type::Miner, {}), rock());
    EXPECT_FALSE(theKing->isMarblePercentageHit);
    data().inventory.copper_Inventory.m_StorageAmount(g.minMarbleToPopMarbleBuildingRequest - 1);
    EXPECT_EQ(theKing->GetNearestResource(Worker_Group_Type::Miner, {}), marbleRock);
    EXPECT_EQ(theKing->GetNearestResource(Worker_Group_Type::Woodcutter, {}), stoneTree);
}

TEST_F(KingFinder, AvailabilityOpensTheNextZoneWhenAClassHasNothingLeft) {
    int zoneRequests = 0;
    game::King_Map::onNeedMoreZone.Add([&] { ++zoneRequests; });
    EXPECT_TRUE(theKing->IsHadAvailableCutterResource(Worker_Group_Type::Woodcutter));
    EXPECT_TRUE(theKing->IsHadAvailableStone(Worker_Group_Type::Miner));
    EXPECT_EQ(zoneRequests, 0);
    Fell(tree());
    farTree()->m_IsMarked(true);
    EXPECT_FALSE(theKing->IsHadAvailableCutterResource(Worker_Group_Type::Woodcutter));
    EXPECT_EQ(zoneRequests, 1);
    // No marble on the map: the miners ask for more land; a builder asking never does.
    EXPECT_FALSE(theKing->IsHadAvailableMarble(Worker_Group_Type::Miner));
    EXPECT_EQ(zoneRequests, 2);
    EXPECT_FALSE(theKing->IsHadAvailableStone(Worker_Group_Type::Builder));
    EXPECT_EQ(zoneRequests, 2);
    EXPECT_FALSE(theKing->IsHadAvailableCutterResource(Worker_Group_Type::Builder));
    EXPECT_EQ(zoneRequests, 3);
}

TEST_F(KingFinder, MarbleCountsOnlyWhileItIsGatherable) {
    rock()->isCopper = true;
    game::Map_Copper_Gatherable::isMarbleGatherable = false;
    EXPECT_FALSE(theKing->IsHadAvailableMarble(Worker_Group_Type::Miner));
    EXPECT_EQ(theKing->GetNearestResource(Worker_Group_Type::Miner, {}), nullptr);
    game::Map_Copper_Gatherable::isMarbleGatherable = true;
    EXPECT_TRUE(theKing->IsHadAvailableMarble(Worker_Group_Type::Miner));
    EXPECT_FALSE(theKing->IsHadAvailableStone(Worker_Group_Type::Miner));
    EXPECT_EQ(theKing->GetNearestResource(Worker_Group_Type::Miner, {}), rock());
}

class Fake_Dungeon : public game::Dungeon_Base {
public:
    bool stump = true;
    Object_Resources* node = nullptr;
    bool IsStumpRightNow() const override { return stump; }
    Object_Resources* m_ObjectResources() const override { return node; }
};

// The dungeon is the last place a stump is looked for, and one already held or marked is not
// handed out twice.
TEST_F(KingFinder, StumpFallsBackToAFreeDungeonOnly) {
    Object_Resources* dungeonNode = SpawnTree({10, 0, 10});
    auto& dungeon = dungeonNode->entity().AddComponent<Fake_Dungeon>();
    dungeon.node = dungeonNode;
    dungeonNode->m_IsMarked(true);  // not a cutter target of its own
    Fell(rock());
    EXPECT_EQ(theKing->GetNearestStump(nullptr, {}), rock());
    EXPECT_EQ(theKing->GetNearestStump(nullptr, {rock()}), nullptr);  // marked dungeon
    dungeonNode->m_IsMarked(false);
    dungeonNode->damage = 0;  // alive: not a stump of its own
    EXPECT_EQ(theKing->GetNearestStump(nullptr, {rock()}), dungeonNode);
    EXPECT_EQ(theKing->GetNearestStump(nullptr, {rock(), dungeonNode}), nullptr);
    dungeon.stump = false;
    EXPECT_EQ(theKing->GetNearestStump(nullptr, {rock()}), nullptr);
}

// Far rather than near: each farther find replaces the pick and ends the scan on a draw of 0;
// nothing beyond 1.1 x the farthest revealed distance, held, or of another class is taken.
TEST_F(KingFinder, FarResourceTakesFartherFindsUntilADrawEndsTheScan) {
    data().farestDistance = 10;
    Object_Resources* nine = SpawnTree({0, 0, -9});
    SpawnTree({0, 0, -30});  // beyond the reach of 11
    struct Case {
        const char* name;
        std::vector<int> draws;  // queued for the scan's coin
        Held held;
        Object_Resources* expected;
    };
    const Case cases[] = {
        {"the second find ends the scan", {0}, {}, farTree()},
        {"the scan goes on to the farthest in reach", {1, 1}, {}, nine},
        {"a held node is passed over", {1}, {nine}, farTree()},
        {"nothing of the class is left", {}, {tree(), farTree(), nine}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Random::Global().QueueInts(c.draws);
        EXPECT_EQ(theKing->GetFarResource(nullptr, Worker_Group_Type::Woodcutter, c.held), c.expected);
        eng::Random::Global().ClearQueues();
    }
    EXPECT_EQ(theKing->GetFarResource(nullptr, Worker_Group_Type::Builder, {}), nullptr);
    EXPECT_EQ(theKing->GetFarResource(nullptr, Worker_Group_Type::Miner, {}), rock());
}

TEST(WorkerRequest, FirstRowOfAPricedClassOnly) {
    game::Worker_Request table;
    for (const char* type : {"Miner", "Builder", "Miner", "Hunter", "miner"}) {
        game::Worker_Request::Data row;
        row.id = static_cast<int>(table.datas.size()) + 1;
        row.workerType = type;
        table.datas.push_back(row);
    }
    struct Case {
        Worker_Group_Type type;
        int id;  // 0: none
    };
    const Case cases[] = {{Worker_Group_Type::Miner, 1},    {Worker_Group_Type::Hunter, 4},
                          {Worker_Group_Type::Builder, 0},  {Worker_Group_Type::Woodcutter, 0},
                          {Worker_Group_Type::Explorer, 0}, {Worker_Group_Type::Merchant, 0}};
    for (const Case& c : cases) {
        const game::Worker_Request::Data* row = table.GetData(c.type);
        EXPECT_EQ(row ? row->id : 0, c.id) << game::NameOf(c.type);
    }
}

TEST_F(KingFinder, ShippedCostTableHasARowForEveryPricedClass) {
    const auto& table = design->game_Database->worker_Request;
    for (Worker_Group_Type t : {Worker_Group_Type::Hunter, Worker_Group_Type::Harvester, Worker_Group_Type::Farmer,
                                Worker_Group_Type::Woodcutter, Worker_Group_Type::Miner})
        EXPECT_NE(table.GetData(t), nullptr) << game::NameOf(t);
}

// A hunt takes the nearest living, free beast of its level that the request does not hold yet.
TEST_F(KingFinder, NearestBeastOfTheLevelNotDeadMarkedOrHeld) {
    auto beast = [&](eng::Vec3 at, int level) {
        game::Beast& b = MakeBeast(at, level == 1 ? "BEAST_BOAR" : "BEAST_WOLF");
        theKing->allBeast.emplace_back(&b);
        return &b;
    };
    game::Beast* far = beast({9, 0, 0}, 1);
    game::Beast* near = beast({3, 0, 0}, 1);
    game::Beast* other = beast({1, 0, 0}, 2);
    EXPECT_EQ(theKing->GetNearestBeast(1, {}), near);
    EXPECT_EQ(theKing->GetNearestBeast(2, {}), other);
    EXPECT_EQ(theKing->GetNearestBeast(1, {near}), far);
    near->isMarked = true;
    EXPECT_EQ(theKing->GetNearestBeast(1, {}), far);
    far->hp = 0;
    EXPECT_EQ(theKing->GetNearestBeast(1, {}), nullptr);
    EXPECT_EQ(theKing->GetNearestBeast(3, {}), nullptr);
}

}  // namespace
}  // namespace king_test
