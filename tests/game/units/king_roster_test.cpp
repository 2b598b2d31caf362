// The King's worker capacity from the houses built, the count on the HUD, the roster's lookups
// and where newcomers walk in from.
#include <gtest/gtest.h>

#include <deque>

#include "engine/ui/text.h"
#include "game/units/groups/king_groups.h"
#include "game/units/worker_count.h"
#include "game/units/worker_hurt.h"
#include "game/world/building_upgrade.h"
#include "tests/support/king_fixture.h"

namespace king_test {
namespace {

using game::Object_Resources;
using game::Object_Resources_Data;
using Size = Object_Resources_Data::ObjectSize;
using Kind = Object_Resources_Data::BuildingsType;

class KingCapacity : public King_Fixture {
protected:
    void SetUp() override {
        King_Fixture::SetUp();
        game::GameSettingData& g = Tuning();
        g.isUsingWorkerCapacity = true;
        g.maxWorkerInitial = 5;
        g.smallHouseCapacityLv1 = 2;
        g.smallHouseCapacityLv2 = 3;
        g.smallHouseCapacityLv3 = 4;
        g.largeHouseCapacityLv1 = 6;
        g.largeHouseCapacityLv2 = 7;
        g.largeHouseCapacityLv3 = 8;
        eng::Entity& e = world().CreateEntity("Worker_Count");
        label = &e.AddComponent<eng::Text>();
        e.AddComponent<game::Worker_Count>().txtWorkerCount = label;
    }
    // A builder site the King hears of, built or not.
    Object_Resources& Building(Size size, Kind kind, int tier, bool built) {
        Object_Resources_Data& d = datas.emplace_back();
        d.buildingsType = kind;
        d.objectSize = size;
        eng::Entity& e = world().CreateEntity("building");
        e.transform().SetPosition({static_cast<float>(datas.size()) * 3, 0, 10});
        auto& node = e.AddComponent<Object_Resources>();
        node.worker_Group_Type = game::Worker_Group_Type::Builder;
        node.object_Resources_Data = &d;
        node.maxHp = 10;
        node.damage = built ? 10 : 0;
        e.AddComponent<game::Building_Upgrade>().tier = tier;
        Object_Resources::onResourceSync.Invoke(&node);
        return node;
    }
    void Hired(int regular, int extras) {
        for (int i = 0; i < regular + extras; ++i)
            data().save_Workers.AddWorker(game::Worker_Group_Type::Miner, false, std::to_string(i + 1), "g", false,
                                          i >= regular);
    }

    // A group of the class in the King's roster.
    game::Worker_Group& Rostered(game::Worker_Group_Type type, int members = 1) {
        game::Worker_Group& g = MakeGroup(type, members);
        game::King_Groups::Of(world()).worker_Groups.emplace_back(&g);
        return g;
    }

    std::deque<Object_Resources_Data> datas;  // stable addresses for the nodes
    eng::Text* label = nullptr;
};

TEST_F(KingCapacity, BuiltHousesAddBySizeAndTierAndTheCacheWaitsForTheirEvents) {
    Building(Size::Small, Kind::Building, 0, true);    // +2
    Building(Size::Large, Kind::Building, 2, true);    // +8
    Building(Size::Small, Kind::Building, 1, false);   // a site: nothing yet
    Building(Size::Medium, Kind::Building, 0, true);   // medium adds nothing
    Building(Size::Small, Kind::Decoration, 0, true);  // nor does a decoration
    EXPECT_EQ(theKing->GetCurrentMaxWorkersCount(), 15);
    Object_Resources& late = Building(Size::Small, Kind::Building, 2, false);
    late.damage = late.maxHp;
    EXPECT_EQ(theKing->GetCurrentMaxWorkersCount(), 15);  // cached until the house is heard of
    Object_Resources::onDead.Invoke(&late);
    EXPECT_EQ(theKing->GetCurrentMaxWorkersCount(), 19);
    late.entity().GetComponent<game::Building_Upgrade>()->tier = 1;
    game::Building_Upgrade::onUpgrade.Invoke();
    EXPECT_EQ(theKing->GetCurrentMaxWorkersCount(), 18);
}

TEST_F(KingCapacity, CountWithoutExtrasAndFullnessOnTheHud) {
    std::vector<bool> fullness;
    game::King::onWorkerCapacityChange.Add([&](bool full) { fullness.push_back(full); });
    Building(Size::Large, Kind::Building, 0, true);  // 5 + 6 = 11
    Hired(10, 2);
    theKing->UpdateWorkerCount();
    EXPECT_EQ(label->text, "10<size=65%><color=#D8AD83>/11");
    EXPECT_FALSE(theKing->IsWorkersFull());
    Hired(1, 0);
    theKing->UpdateWorkerCount();
    EXPECT_TRUE(theKing->IsWorkersFull());
    EXPECT_FALSE(theKing->IsWorkersFullCapacity());
    EXPECT_EQ(fullness, (std::vector<bool>{false, true}));
    Tuning().isUsingWorkerCapacity = false;
    theKing->UpdateWorkerCount();
    EXPECT_EQ(label->text, "11");
    EXPECT_EQ(theKing->GetCurrentMaxWorkersCount(), game::King::kUnlimitedWorkers);
}

// Ten regular workers and two bought extras in groups, capacity 12: the plain tests count the
// record without extras, the spawn tests every member.
TEST_F(KingCapacity, TheSpawnChecksCountEveryGroupMemberBoughtExtrasToo) {
    Building(Size::Large, Kind::Building, 0, true);  // 5 + 6 = 11
    Tuning().maxWorkerInitial = 6;                   // 12, once the cache is dropped
    theKing->ResetMaxWorkersCalculateStatus();
    Hired(10, 2);
    Rostered(game::Worker_Group_Type::Miner, 6);
    Rostered(game::Worker_Group_Type::Miner, 6);
    EXPECT_FALSE(theKing->IsWorkersFull());
    EXPECT_TRUE(theKing->IsWorkersFullForSpawnCheck());
    EXPECT_TRUE(theKing->IsWorkersNearlyFull());  // a capacity of 12 with no room left
    Tuning().maxWorkerInitial = 20;               // 26: room for 14 more
    theKing->ResetMaxWorkersCalculateStatus();
    EXPECT_FALSE(theKing->IsWorkersFullForSpawnCheck());
    EXPECT_FALSE(theKing->IsWorkersNearlyFull());
    Tuning().maxWorkerInitial = 1;  // 7: a small village is nearly full whatever its count
    theKing->ResetMaxWorkersCalculateStatus();
    EXPECT_TRUE(theKing->IsWorkersNearlyFull());
}

class KingRoster : public KingCapacity {};

TEST_F(KingRoster, GetWorkerGroupSkipsRaidedPanelHiddenAndHurtGroupsAsAsked) {
    using T = game::Worker_Group_Type;
    game::Worker_Group& raided = Rostered(T::Builder);
    raided.isCurrentlyRaidByAggressiveBeast = true;
    game::Worker_Group& onPanel = Rostered(T::Builder);
    onPanel.isUsingRequestPanel = true;
    game::Worker_Group& bubble = Rostered(T::Builder);
    bubble.isBubbleShown = [] { return true; };
    game::Worker_Group& hurt = Rostered(T::Builder);
    hurt.workers.front()->m_WorkerHurt()->isHurt = true;
    game::Worker_Group& free = Rostered(T::Builder);
    Rostered(T::Miner);
    EXPECT_EQ(game::King::GetWorkerGroup(world(), T::Builder, false, false), &bubble);
    EXPECT_EQ(game::King::GetWorkerGroup(world(), T::Builder, false, true), &hurt);
    EXPECT_EQ(game::King::GetWorkerGroup(world(), T::Builder, true, true), &free);
    EXPECT_EQ(game::King::GetWorkerGroup(world(), T::Farmer, false, false), nullptr);
    EXPECT_EQ(theKing->GetHurtWorkerGroupCount(), 1);
    // A destroyed group met in the roster is dropped from it.
    world().Destroy(bubble.entity());
    driver->Frames(1);
    EXPECT_EQ(game::King::GetWorkerGroup(world(), T::Builder, false, false), &hurt);
    EXPECT_EQ(game::King_Groups::Of(world()).worker_Groups.size(), 5u);
}

// Without a cutter node the newcomer walks in from a beast's place, not from under the King.
TEST_F(KingRoster, NewcomersWalkInFromABeastWhenNoCutterNodeIsLeft) {
    theKing->allCutterResource.clear();
    EXPECT_EQ(theKing->GetRandomSpawnPointTransform(), theKing->transform().position());
    game::Beast& boar = MakeBeast({20, 0, 0});
    theKing->allBeast.emplace_back(&boar);
    EXPECT_EQ(theKing->GetRandomSpawnPointTransform(), eng::Vec3(20, 0, 0));
    theKing->allCutterResource.emplace_back(nodes[0]);
    EXPECT_EQ(theKing->GetRandomSpawnPointTransform(), nodes[0]->transform().position());
}

}  // namespace
}  // namespace king_test
