/*
 * Covers how a built building rises in tier and which building is picked to rise next. The first
 * fixture puts a Building_Upgrade beside a Fake_Site_Node on one entity, drives it with
 * MarkAsUpgradable, SetupTimer and Upgrading, and reads the outcome from the component, its
 * inventory row, the damage record and two event counters. The second fills a build order with
 * matching rows and records and asks Upgrade_Controller for the next building, with a fake King
 * turning uids into nodes. Rows and records are keyed by the node's uid, so the uid must be set
 * before anything is stored.
 */
#include "game/world/building_upgrade.h"

#include "engine/render/sprite_library.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/world/king_map.h"
#include "game/world/house_healing_upgrade.h"
#include "game/world/object_resources_group.h"
#include "game/world/upgrade_controller.h"
#include "tests/game/world/fake_site_node.h"
#include "tests/game/world/world_fixture.h"

namespace game::testing_world {
namespace {

class Upgrades : public WorldFixture {
protected:
    Fake_Site_Node* house = nullptr;
    Building_Upgrade* up = nullptr;
    int upgrades = 0;
    int ownUpgrades = 0;

    void SetUp() override {
        WorldFixture::SetUp();
        auto& e = d.world().CreateEntity("house");
        house = &e.AddComponent<Fake_Site_Node>();
        // The fake counts as alive while damage < hp, so equality, 10 of 10, is already enough.
        house->damage = house->hp;  // built
        up = &e.AddComponent<Building_Upgrade>();
        // The two counters tell the events apart: onUpgradeNonStatic belongs to this component,
        // onUpgrade is static and shared by every instance. Completion at load raises only the
        // static one.
        up->onUpgradeNonStatic.Add([this] { ++ownUpgrades; });
        Building_Upgrade::onUpgrade.Add([this] { ++upgrades; });
        World().building_Inventory.StoreBuildingCost(house->uid, "wood", 10, 200, 1);
    }
    // Looks the row up on each call and dereferences it unchecked, so a row must exist under the
    // house's uid in the world that World() gives at that moment.
    Building_Inventory::Data& Row() { return *World().building_Inventory.GetData(house->uid); }
    int SavedTier() { return World().save_Damaged_Resources.GetData(house->uid)->tier; }
};

TEST_F(Upgrades, FourActionsOfThirtyFinishAnUpgradeOfAHundred) {
    up->MarkAsUpgradable();
    ASSERT_TRUE(up->m_IsNeedUpgrade());
    up->SetupTimer(100);
    // Three actions of 30 leave 10 of 100, hence a fill of 0.9. The fourth takes the timer to -20,
    // which completes the tier; the overshoot stays in the row and is not clamped to zero.
    for (int i = 0; i < 3; ++i) up->Upgrading(30, nullptr);
    EXPECT_EQ(up->m_Tier(), 0);
    EXPECT_EQ(house->barText, "Upgrading");
    EXPECT_NEAR(house->barFill, 0.9, 1e-4);
    EXPECT_FLOAT_EQ(house->barHeight, 3);
    up->Upgrading(30, nullptr);
    EXPECT_EQ(up->m_Tier(), 1);
    EXPECT_FALSE(up->m_IsNeedUpgrade());
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(ownUpgrades, 1);
    EXPECT_FLOAT_EQ(Row().upgradeTimer, -20);
    EXPECT_EQ(SavedTier(), 1);
}

TEST_F(Upgrades, TopTierIsNeverUpgradableAgain) {
    for (int t = 0; t < 2; ++t) {
        up->MarkAsUpgradable();
        // A positive saved timer would be resumed instead of starting anew, so the row is cleared
        // before each round. Two rounds of 10 lift the tier from 0 to 1 and then to 2.
        Row().upgradeTimer = 0;
        up->SetupTimer(10);
        up->Upgrading(10, nullptr);
    }
    EXPECT_EQ(up->m_Tier(), 2);
    up->MarkAsUpgradable();
    EXPECT_FALSE(up->m_IsNeedUpgrade());
}

TEST_F(Upgrades, BegunUpgradeResumesItsSavedTimerFree) {
    // The saved 40 wins over the 100 passed in, while realUpgradeTimeCost still takes the full
    // 100.
    Row().upgradeTimer = 40;
    up->SetupTimer(100);
    EXPECT_FLOAT_EQ(up->m_UpgradeTimer(), 40);
    EXPECT_FLOAT_EQ(up->realUpgradeTimeCost, 100);
}

TEST_F(Upgrades, ReturnOfFocusRestsAtATenthAndTheNextActionCompletes) {
    up->SetupTimer(100);
    // 1000 seconds far exceed the 100 on the timer, yet it stops at 0.1 instead of finishing.
    // Completion is left to the next Upgrading call, where even an action of 1 is enough.
    up->Play_Scene_Controller_onTimePassed(1000, true);
    EXPECT_FLOAT_EQ(up->m_UpgradeTimer(), 0.1f);
    up->Upgrading(1, nullptr);
    EXPECT_EQ(up->m_Tier(), 1);
}

TEST_F(Upgrades, UpgradeThatRanOutWhileAwayCompletesAtLoadWithoutTheInstanceEvent) {
    // 50 seconds left minus 60 passed is below zero, so Load finishes the upgrade itself. Here the
    // row's timer ends at 0, unlike the -20 left by finishing through actions.
    Row().upgradeTimer = 50;
    save->save_Time_Inventory.totalSecondPassed = 60;
    Save_Damaged_Resources::Data rec;
    rec.tier = 0;
    up->Load(rec);
    EXPECT_EQ(up->m_Tier(), 1);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(ownUpgrades, 0);
    EXPECT_FLOAT_EQ(Row().upgradeTimer, 0);
    EXPECT_TRUE(up->m_IsNeedUpgrade());  // tier 1 may rise again
}

TEST_F(Upgrades, FarmBuildingWithMarkedPlotsDoesNotNeedAnUpgrade) {
    auto& farm = d.world().CreateEntity("farm");
    auto& group = farm.AddComponent<Object_Resources_Group>();
    group.isUseSameTier = true;
    // The plot has to be a child of the farm and of the Farmer type before World_onInitPhase2
    // runs, because that is when the group collects its plots.
    auto& plotEntity = d.world().CreateEntity("plot", &farm.transform());
    auto& plot = plotEntity.AddComponent<Fake_Site_Node>();
    plot.type = Worker_Group_Type::Farmer;
    group.World_onInitPhase2();
    up->object_Resources_Group = &group;
    up->MarkAsUpgradable();
    // The mark on the plot only holds the upgrade back. The building stays marked as upgradable,
    // so clearing the plot's mark is enough to make it needed again.
    plot.marked = true;
    EXPECT_FALSE(up->m_IsNeedUpgrade());
    plot.marked = false;
    EXPECT_TRUE(up->m_IsNeedUpgrade());
    up->SetupTimer(1);
    up->Upgrading(1, nullptr);
    EXPECT_EQ(plot.farmTier, 1);
}

TEST_F(Upgrades, TierSpriteFollowsTierBedUpgradesAndTheWorldSkin) {
    Object_Resources_Data& data = house->data;
    data.tier1 = "house_wood";
    data.tier2 = "house_stone";
    // Only tier2_2 of the second skin entry is filled. It is the sprite expected once the current
    // world is 2, the tier is 1 and upgradeCount is 1.
    data.tierSkinDatas.resize(2);
    data.tierSkinDatas[1].tier2_2 = "house_stone_beds";
    for (const char* name : {"house_wood", "house_stone", "house_stone_beds"})
        d.world().Service<eng::SpriteLibrary>().Add(eng::Sprite::FromTexture(std::make_shared<eng::Texture>(2, 2), {}, 100, name));
    auto& renderer = d.world().CreateEntity("tier").AddComponent<eng::SpriteRenderer>();
    up->spriteRenderer = &renderer;
    auto& beds = house->entity().AddComponent<House_Healing_Upgrade>();
    beds.objectResources = house;
    auto shown = [&] { return renderer.sprite ? renderer.sprite->name : std::string("none"); };

    up->VisualizeUpgrade();
    EXPECT_EQ(shown(), "house_wood");
    up->tier = 1;
    // Set before the world changes, because Row() reads the current world. The inventory is then
    // copied into the new world, so the house's row arrives there with this count.
    Row().upgradeCount = 1;
    save->currentWorld = 2;
    save->InitializeWorldData(2, 0);
    World().building_Inventory = save->GetWorldData(0)->building_Inventory;
    up->VisualizeUpgrade();
    EXPECT_EQ(shown(), "house_stone_beds");
    Row().upgradeCount = 3;  // no such variant: the sprite stays
    up->VisualizeUpgrade();
    EXPECT_EQ(shown(), "house_stone_beds");
    house->damage = 0;  // not built: no sprite
    up->VisualizeUpgrade();
    EXPECT_EQ(shown(), "none");
}

// The King's registry of buildings as the world asks it.
class Fake_King_Map : public King_Map {
public:
    std::vector<Site_Node*> buildings;
    Site_Node* GetBuildingWithUID(const std::string& uid) override {
        for (Site_Node* b : buildings)
            if (b->m_UID() == uid) return b;
        return nullptr;
    }
    bool IsCanBuildType(const Site_Node&) override { return true; }
};

// A build order of house, farm, decoration, house, every step built; each building has its row
// (buildingId = the step's id), its damage record and its place in the King's registry.
class NextUpgrade : public WorldFixture {
protected:
    Upgrade_Controller* controller = nullptr;
    std::vector<Fake_Site_Node*> buildings;  // the house, the farm building, the second house

    void SetUp() override {
        WorldFixture::SetUp();
        controller = &d.world().CreateEntity("upgrades").AddComponent<Upgrade_Controller>();
        auto& king = d.world().CreateEntity("King").AddComponent<Fake_King_Map>();
        // In each step the first flag marks a decoration, the second a farm and the third a house.
        Order().datas = {{1, false, false, true}, {2, false, true, false}, {3, true, false, false}, {4, false, false, true}};
        World().build_Order_Inventory.datas.resize(4);
        for (int i = 0; i < 4; ++i) World().build_Order_Inventory.Built(i);
        // Step 3, the decoration, gets no node, row or record, so indices 0, 1 and 2 of buildings
        // stand for steps 1, 2 and 4.
        for (int id : {1, 2, 4}) {
            auto& node = d.world().CreateEntity("building").AddComponent<Fake_Site_Node>();
            node.uid = "RES_Builder_" + std::to_string(id) + "_0_0";
            node.damage = node.hp;
            World().building_Inventory.StoreBuildingCost(node.uid, "wood", 10, 100, id);
            World().save_Damaged_Resources.StoreDamagedUpgrade(node.uid, 0);
            king.buildings.push_back(&node);
            buildings.push_back(&node);
        }
        save->unlockedFeatures.push_back(Unlock_List::NameOf(Unlock_List::Unlock_Type::miner));
    }
    void Tier(int building, int tier) {
        World().save_Damaged_Resources.StoreDamagedUpgrade(buildings[static_cast<std::size_t>(building)]->uid, tier);
    }
};

TEST_F(NextUpgrade, FirstBuildingBelowTheTopTierThatNobodyWorksOnInBuildOrder) {
    // At tier 2 the first house has nothing left to gain, so the farm building comes next. Marking
    // that one passes the choice on to the second house.
    Tier(0, 2);
    EXPECT_EQ(controller->GetNextUpgrade(), buildings[1]);
    buildings[1]->marked = true;
    EXPECT_EQ(controller->GetNextUpgrade(), buildings[2]);
    Tier(2, 2);
    EXPECT_EQ(controller->GetNextUpgrade(), nullptr);
}

TEST_F(NextUpgrade, WalkEndsWithoutMinersAtAnUnbuiltStepOrAMissingRecord) {
    Tier(0, 2);
    save->unlockedFeatures.clear();
    EXPECT_EQ(controller->GetNextUpgrade(), nullptr);
    save->unlockedFeatures.push_back(Unlock_List::NameOf(Unlock_List::Unlock_Type::miner));
    // Built and UnmarkAsBuilt count from 0, so this is the farm's step.
    World().build_Order_Inventory.UnmarkAsBuilt(1);
    EXPECT_EQ(controller->GetNextUpgrade(), nullptr);  // the second house is never reached
    World().build_Order_Inventory.Built(1);
    // Renumbering the row leaves step 2 without one. The walk stops there too, although the second
    // house could still be upgraded.
    World().building_Inventory.GetData(2)->buildingId = 9;
    EXPECT_EQ(controller->GetNextUpgrade(), nullptr);
}

}  // namespace
}  // namespace game::testing_world
