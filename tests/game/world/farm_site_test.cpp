// A farm built from its layout: its site and plots with their stand slots, the building that
// stands in the way once built and shows its tier; the farm's tier reaches its plots (the
// upgrade changes their look and hit points at once, a restart brings them back at that tier).
#include <gtest/gtest.h>

#include <string>

#include "game/unit_framework/base_object.h"
#include "game/world/building_upgrade.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_action_position.h"
#include "game/world/object_resources_enable_when_targeted.h"
#include "game/world/object_resources_obstacle.h"
#include "game/world/site_objects.h"
#include "game/world/world_controller.h"
#include "game/world/world_layout.h"
#include "game/world/zone.h"
#include "game/units/build_units.h"
#include "game/units/groups/worker_group.h"
#include "game/units/worker_command.h"
#include "support/orders.h"
#include "tests/support/unit_fixture.h"

using namespace game;

namespace {

// Builds the farm through BuildSitesOfLayout, so real nodes, plots and upgrades are under test.
// The pointers in plots and site belong to the current world, so after Reload a test must call
// BuildFarm again before using them.
class FarmSite : public testing_support::Unit_Fixture {
protected:
    static World_Layout OneFarm() {
        World_Layout layout;
        Layout_Farm farm{"G_RES_10_0_0", "farm_0", {10, 0, 0}, {}};
        farm.plots = {{"plot_a", {9, 0, 1}}, {"plot_b", {11, 0, 1}}};
        layout.farms.push_back(farm);
        Layout_Site site;
        site.uid = "RES_Builder_B_10_0_-3";
        site.name = "farm_site_0";
        site.kind = Site_Kind::Farm;
        site.nodeTemplate = "Farm";
        site.position = {10, 0, -3};
        site.detector = {{10, 0, -3}, 0.5f};
        // Refers to the farm by its name, the second field above, and not by its uid.
        site.farm = "farm_0";
        layout.sites.push_back(site);
        return layout;
    }
    // Builds the farm and its site as a world start does.
    void BuildFarm() {
        eng::Entity& root = world().CreateEntity("World_0");
        BuildSitesOfLayout(world(), root, OneFarm(), {});
        // BuildFarm may run again after Reload, and the pointers gathered earlier belong to the
        // former world.
        plots.clear();
        for (eng::Transform* child : world().FindEntity("G_RES_10_0_0")->transform().children())
            if (auto* plot = child->entity().GetComponent<Object_Resources>()) plots.push_back(plot);
        site = world().FindEntity("RES_Builder_B_10_0_-3")->GetComponent<Object_Resources>();
        // Both events come after the nodes exist, resources first and the second phase after them,
        // so that listeners find the site and its plots in place.
        World_Controller::onResourcesInit.Invoke();
        Zone::onInitPhase2.Invoke();
    }
    std::string Look(Object_Resources& n) { return n.spriteRenderer->sprite ? n.spriteRenderer->sprite->name : "none"; }
    // Meant for tiers 1 and 2 only: tier 1 takes the Lv2 setting and any other value the Lv3 one.
    // Tier 0 has no multiplier, as plots then have their base hit points.
    int Multiplier(int tier) {
        const auto& s = design->game_Settings->gameSettingData;
        return tier == 1 ? s.farmLv2MaxHPMultiplier : s.farmLv3MaxHPMultiplier;
    }

    std::vector<Object_Resources*> plots;
    Object_Resources* site = nullptr;
};

TEST_F(FarmSite, TheUpgradeChangesThePlotsLookAndHitPointsAndARestartKeepsIt) {
    BuildFarm();
    ASSERT_EQ(plots.size(), 2u);
    ASSERT_NE(site, nullptr);
    // Taken at tier 0 as the yardstick for both tiers: each multiplies this base, not the hit
    // points of the tier before.
    const float baseHp = plots[0]->m_MaxHp();
    ASSERT_GT(baseHp, 0);
    EXPECT_EQ(Look(*plots[0]), "plot_empty");
    site->Gathering(site->m_MaxHp(), nullptr);  // the farm building is built
    ASSERT_FALSE(site->m_IsAlive());
    plots[1]->Gathering(1, nullptr);  // some growth, lost to the upgrade

    auto* upgrade = site->entity().GetComponent<Building_Upgrade>();
    ASSERT_NE(upgrade, nullptr);
    for (int tier = 1; tier <= 2; ++tier) {
        upgrade->MarkAsUpgradable();
        // A timer of 10 and one action of 10 finish the tier in a single call.
        upgrade->SetupTimer(10);
        upgrade->Upgrading(10, nullptr);
        ASSERT_EQ(upgrade->m_Tier(), tier);
        const std::string look = tier == 1 ? "plot_empty_stone" : "plot_empty_marble";
        for (Object_Resources* p : plots) {
            EXPECT_EQ(p->upgradeTier, tier);
            EXPECT_EQ(Look(*p), look) << tier;
            EXPECT_FLOAT_EQ(p->m_MaxHp(), baseHp * static_cast<float>(Multiplier(tier))) << tier;
            // Holds for the second plot as well, which had taken a strike before the first
            // upgrade.
            EXPECT_FLOAT_EQ(p->m_Damage(), 0);
        }
    }

    // Only the save carries over, so the tier, look and hit points checked below have to be
    // restored from it. baseHp is a plain number and stays usable.
    Reload();  // a restart on the same save
    BuildFarm();
    ASSERT_EQ(plots.size(), 2u);
    for (Object_Resources* p : plots) {
        EXPECT_EQ(p->upgradeTier, 2);
        EXPECT_EQ(Look(*p), "plot_empty_marble");
        EXPECT_FLOAT_EQ(p->m_MaxHp(), baseHp * static_cast<float>(Multiplier(2)));
    }
}

// An upgraded plot takes more work and pays for it: its carrots grow with its hit points.
TEST_F(FarmSite, APlotWorkedToItsHarvestPaysItsCarrotsTimesTheTiersMultiplier) {
    BuildFarm();
    site->Gathering(site->m_MaxHp(), nullptr);
    auto* upgrade = site->entity().GetComponent<Building_Upgrade>();
    ASSERT_NE(upgrade, nullptr);
    Base_Object& farmer = world().CreateEntity("WORKER_F").AddComponent<Base_Object>();
    Object_Resources& plot = *plots[0];
    const int carrots = plot.m_ObjectResourcesData()->m_MaxDrop();
    ASSERT_GT(carrots, 0);
    // Indexed by tier, with 1 for a farm not yet upgraded. The checks that follow demand rising
    // multipliers, since equal ones could not show that the tier affects the harvest.
    const int perTier[] = {1, Tuning().farmLv2DropMultiplier, Tuning().farmLv3DropMultiplier};
    ASSERT_GT(perTier[1], 1);
    ASSERT_GT(perTier[2], perTier[1]);
    for (int tier = 0; tier <= 2; ++tier) {
        // Tier 0 is harvested without an upgrade. In later rounds the upgrade also sets the
        // harvested plot's damage back to 0, so it is alive and can be worked again.
        if (tier > 0) {
            upgrade->MarkAsUpgradable();
            upgrade->SetupTimer(10);
            upgrade->Upgrading(10, nullptr);
            ASSERT_EQ(plot.upgradeTier, tier);
        }
        // Emptied each round so that the count below holds this harvest alone; each carrot is one
        // entry.
        data().resources_Drop_Inventory.datas.clear();
        // Strikes of 1 work the plot through its whole growth. The limit of 1000 ends the loop if
        // the plot never finishes, and the next check then reports it.
        for (int hit = 0; plot.m_IsAlive() && hit < 1000; ++hit) plot.Gathering(1, &farmer);
        ASSERT_FALSE(plot.m_IsAlive()) << "tier " << tier;
        EXPECT_EQ(static_cast<int>(data().resources_Drop_Inventory.datas.size()), carrots * perTier[tier])
            << "tier " << tier;
    }
}

TEST_F(FarmSite, ARestoredPlotStartsOverWithItsTargetedPartsShown) {
    BuildFarm();
    Object_Resources& plot = *plots[0];
    eng::Entity& sign = world().CreateEntity("sign", &plot.transform());
    auto& targeted = plot.entity().AddComponent<Object_Resources_Enable_When_Targeted>();
    targeted.objToEnable = {&sign};
    // Hidden first, so that finding the sign active at the end proves that Initialize showed it.
    targeted.TurnOnOff(false);
    // The record holds 2 damage and, below, one drop already paid. Initialize receives both and
    // must still bring the plot back with neither.
    data().save_Damaged_Resources.StoreDamagedResources(plot.m_UID(), 2, 0);
    auto* record = data().save_Damaged_Resources.GetData(plot.m_UID());
    record->currentDropped = 1;
    plot.Initialize(record->damage, record);
    EXPECT_FLOAT_EQ(plot.m_Damage(), 0);
    EXPECT_EQ(record->currentDropped, 0);
    EXPECT_TRUE(sign.activeSelf());
}

TEST_F(FarmSite, TheSiteAndItsPlotsHaveStandSlotsAndTheBuildingStandsInTheWayOnceBuilt) {
    BuildUnits(world());  // the bars' pool
    BuildFarm();
    for (Object_Resources* n : {site, plots[0], plots[1]}) {
        auto* slots = n->entity().GetComponent<Object_Resources_Action_Position>();
        ASSERT_NE(slots, nullptr) << n->m_UID();
        EXPECT_GE(slots->standOffsets.size(), 2u);
        // A slot index is 0 or more; a negative answer means no slot was taken.
        EXPECT_GE(slots->TakeStandPoint(), 0) << n->m_UID();
    }
    Object_Resources_Obstacle* body = site->object_Resources_Obstacle.get();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->IsOn());  // a site blocks nobody
    auto* tier = site->entity().GetComponent<Building_Upgrade>()->spriteRenderer.get();
    // One frame passes before the check, so the tier sprite has had an update in which to hide on
    // the unbuilt site.
    driver->Frames(1);
    EXPECT_FALSE(tier->enabled());
    site->ShowActionTimer("Building", 0.9f);
    ASSERT_TRUE(site->IsActionTimerShown());
    site->Gathering(site->m_MaxHp(), nullptr);
    EXPECT_FALSE(site->IsActionTimerShown());  // the bar goes with the site
    EXPECT_TRUE(body->IsOn());
    const eng::NavShape shape = body->navMeshObstacles.front()->WorldShape();
    const auto* siteSlots = site->action_Position.get();
    // Each slot must lie farther from the centre than half the obstacle's width, or a builder
    // would stand inside the finished building.
    for (int i = 0; i < static_cast<int>(siteSlots->standOffsets.size()); ++i)  // builders stand clear of it
        EXPECT_GT(eng::Vec3::Distance(siteSlots->StandPointAt(i), site->transform().position()), shape.size.x / 2);
    EXPECT_TRUE(tier->enabled());
    ASSERT_NE(tier->sprite, nullptr);
    EXPECT_EQ(tier->sprite->name, "farm_wood");
}

TEST_F(FarmSite, ABuilderWalksToAStandSlotOfTheSiteAndSetsToWork) {
    BuildFarm();
    Worker& builder = MakeWorker({4, 0, -6}, Worker_Group_Type::Builder, &Group());
    builder.m_ObjectCommand()->OrderToAction(site, nullptr);
    ASSERT_TRUE(Until([&] { return builder.m_ObjectState().m_State() == Object_State::State::Action; }, 15));
    // The command keeps the index of the slot it holds, which lets the test measure the builder's
    // distance to that very slot, not just to the site.
    const int slot = builder.m_ObjectCommand()->m_HeldStandPoint();
    ASSERT_GE(slot, 0);
    EXPECT_EQ(builder.m_ObjectCommand()->m_ActionPositions(), site->action_Position.get());
    EXPECT_LT(eng::Vec3::Distance(builder.transform().position(), site->action_Position->StandPointAt(slot)), 0.15f);
}

// Farmers holding a plot keep the farm from its upgrade: an upgrade taken then, or broken off when a
// plot is taken mid-work, stays the builders' paid job. They wait at home and upgrade the farm once
// the plot is let go; the job ends only then.
TEST_F(FarmSite, AnUpgradeKeptFromItsFarmByAWorkedPlotIsDoneOnceThePlotIsLetGo) {
    enum class Taken { BeforeTheAccept, WhileUpgrading };
    // The cases share one save and each adds a tier: the first goes from 0 to 1, the second from 1
    // to 2. As 2 is the top tier, a third case would have nothing to upgrade.
    for (Taken when : {Taken::BeforeTheAccept, Taken::WhileUpgrading}) {
        SCOPED_TRACE(static_cast<int>(when));
        Reload();
        BuildFarm();
        // In the second case the save may bring the building back finished, so it is struck only
        // while still alive.
        if (site->m_IsAlive()) site->Gathering(site->m_MaxHp(), nullptr);  // the farm building is built
        auto* upgrade = site->entity().GetComponent<Building_Upgrade>();
        const int from = upgrade->m_Tier();  // a restart keeps the tier the case before reached
        upgrade->MarkAsUpgradable();
        upgrade->SetupTimer(4);
        Worker_Group& builders = MakeGroup(Worker_Group_Type::Builder);
        Worker& builder = *builders.WorkerAt(0);
        builder.transform().SetPosition({4, 0, -6});
        // The mark is in place before the order is queued, so the farm already refuses its upgrade
        // when the builders accept.
        if (when == Taken::BeforeTheAccept) plots[0]->m_IsMarked(true);
        Order order = testing_support::OrderOn(&builders, {site});
        order.isUpgrading = true;
        order.request.tier = from;
        builders.AddQueueList(order, Accept_Marker::Shown);
        // Waiting for the Action state puts the interruption in the middle of the work, not on the
        // walk there.
        if (when == Taken::WhileUpgrading) {
            ASSERT_TRUE(Until([&] { return builder.m_ObjectState().m_State() == Object_State::State::Action; }, 20));
            plots[0]->m_IsMarked(true);
        }
        // Gives the held-up job time to go wrong: the tier must not move, and the job must not be
        // reported done.
        driver->Seconds(10);
        EXPECT_EQ(upgrade->m_Tier(), from);
        EXPECT_FALSE(builders.m_IsJobDone());
        plots[0]->m_IsMarked(false);
        // The limits are upper bounds, as Until returns once its condition holds. The tier is
        // awaited first, because the job may end only after the upgrade.
        ASSERT_TRUE(Until([&] { return upgrade->m_Tier() == from + 1; }, 60));
        EXPECT_TRUE(Until([&] { return builders.m_IsJobDone(); }, 30));
    }
}

}  // namespace
