// A farm's tier reaches its plots: the upgrade of its building changes their look and their hit
// points at once, and a restart brings them back at the saved tier.
#include <gtest/gtest.h>

#include <string>

#include "game/world/building_upgrade.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_enable_when_targeted.h"
#include "game/world/site_objects.h"
#include "game/world/world_controller.h"
#include "game/world/world_layout.h"
#include "game/world/zone.h"
#include "tests/support/map_fixture.h"

using namespace game;
using map_test::Map_Fixture;

namespace {

// Tests call BuildFarm first, and again after Reload, because plots and site point into the world
// that stands at that time.
class FarmTier : public Map_Fixture {
protected:
    // The plots lie one unit to either side of the farm, and the site three units in front of it.
    // The site names its farm by "farm_0", the farm's second string, while BuildFarm looks both
    // entities up by their uids.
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
        site.farm = "farm_0";
        layout.sites.push_back(site);
        return layout;
    }
    // Builds the farm and its site as a world start does.
    void BuildFarm() {
        eng::Entity& root = world().CreateEntity("World_0");
        BuildSitesOfLayout(world(), root, OneFarm(), {});
        // A test may build twice; without this the second pass would append to the old world's
        // pointers and the count of two would fail.
        plots.clear();
        for (eng::Transform* child : world().FindEntity("G_RES_10_0_0")->transform().children())
            if (auto* plot = child->entity().GetComponent<Object_Resources>()) plots.push_back(plot);
        site = world().FindEntity("RES_Builder_B_10_0_-3")->GetComponent<Object_Resources>();
        // The two start events are raised by hand, resources first and zones second, once the
        // entities exist to hear them.
        World_Controller::onResourcesInit.Invoke();
        Zone::onInitPhase2.Invoke();
    }
    // A missing sprite reads as "none", so a comparison fails with a readable name instead of a
    // null dereference.
    std::string Look(Object_Resources& n) { return n.spriteRenderer->sprite ? n.spriteRenderer->sprite->name : "none"; }
    // Tiers count from 0 but the settings from level 1: tier 1 takes the Lv2 multiplier and tier 2
    // the Lv3 one. Any other tier would also get Lv3, so pass only 1 or 2.
    int Multiplier(int tier) {
        const auto& s = design->game_Settings->gameSettingData;
        return tier == 1 ? s.farmLv2MaxHPMultiplier : s.farmLv3MaxHPMultiplier;
    }

    std::vector<Object_Resources*> plots;
    Object_Resources* site = nullptr;
};

TEST_F(FarmTier, TheUpgradeChangesThePlotsLookAndHitPointsAndARestartKeepsIt) {
    BuildFarm();
    ASSERT_EQ(plots.size(), 2u);
    ASSERT_NE(site, nullptr);
    // Taken before any upgrade and kept across the restart. Both tiers are measured against it, so
    // tier 2 is the base times the Lv3 multiplier alone, not on top of tier 1's.
    const float baseHp = plots[0]->m_MaxHp();
    ASSERT_GT(baseHp, 0);
    EXPECT_EQ(Look(*plots[0]), "plot_empty");
    site->Gathering(site->m_MaxHp(), nullptr);  // the farm building is built
    ASSERT_FALSE(site->m_IsAlive());
    plots[1]->Gathering(1, nullptr);  // some growth, lost to the upgrade

    auto* upgrade = site->entity().GetComponent<Building_Upgrade>();
    ASSERT_NE(upgrade, nullptr);
    for (int tier = 1; tier <= 2; ++tier) {
        // One pass is one whole upgrade: the work of 10 meets the timer of 10, so the tier rises
        // by exactly one.
        upgrade->MarkAsUpgradable();
        upgrade->SetupTimer(10);
        upgrade->Upgrading(10, nullptr);
        ASSERT_EQ(upgrade->m_Tier(), tier);
        const std::string look = tier == 1 ? "plot_empty_stone" : "plot_empty_marble";
        for (Object_Resources* p : plots) {
            EXPECT_EQ(p->upgradeTier, tier);
            EXPECT_EQ(Look(*p), look) << tier;
            EXPECT_FLOAT_EQ(p->m_MaxHp(), baseHp * static_cast<float>(Multiplier(tier))) << tier;
            EXPECT_FLOAT_EQ(p->m_Damage(), 0);
        }
    }

    Reload();  // a restart on the same save
    BuildFarm();
    ASSERT_EQ(plots.size(), 2u);
    for (Object_Resources* p : plots) {
        EXPECT_EQ(p->upgradeTier, 2);
        EXPECT_EQ(Look(*p), "plot_empty_marble");
        EXPECT_FLOAT_EQ(p->m_MaxHp(), baseHp * static_cast<float>(Multiplier(2)));
    }
}

TEST_F(FarmTier, ARestoredPlotStartsOverWithItsTargetedPartsShown) {
    BuildFarm();
    Object_Resources& plot = *plots[0];
    eng::Entity& sign = world().CreateEntity("sign", &plot.transform());
    auto& targeted = plot.entity().AddComponent<Object_Resources_Enable_When_Targeted>();
    targeted.objToEnable = {&sign};
    // Hidden first, so that finding the sign active at the end shows Initialize turned it on.
    targeted.TurnOnOff(false);
    data().save_Damaged_Resources.StoreDamagedResources(plot.m_UID(), 2, 0);
    auto* record = data().save_Damaged_Resources.GetData(plot.m_UID());
    // With a damage of 2 and one drop on record, the zeros below can only come from Initialize,
    // which gets the same record to write back to.
    record->currentDropped = 1;
    plot.Initialize(record->damage, record);
    EXPECT_FLOAT_EQ(plot.m_Damage(), 0);
    EXPECT_EQ(record->currentDropped, 0);
    EXPECT_TRUE(sign.activeSelf());
}

}  // namespace
