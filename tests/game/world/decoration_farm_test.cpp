/*
 * Covers what a built decoration produces over time and how a farm's plots are kept at one tier.
 * The decoration tests advance the clock, watch the look, icons and bubble of Decoration_Bonus,
 * and collect through the Touch_Tap events, with the pay read from the food in the inventory. The
 * farm tests hang plots under a group, run its second init phase and ask which plots lag behind.
 * Decorations must have their data, node and icons wired before SetUp is called on the bonus.
 */
#include "game/foundation/decoration_list.h"
#include "game/presentation/touch_tap.h"
#include "game/world/decoration_bonus.h"
#include "game/world/map_feedback.h"
#include "game/world/object_resources_group.h"
#include "game/world/resource_scale_animation.h"
#include "tests/game/world/fake_site_node.h"
#include "tests/game/world/world_fixture.h"

namespace game::testing_world {
namespace {

class Decorations : public WorldFixture {
protected:
    BonusDecoration_Data looks;
    Fake_Site_Node* node = nullptr;
    Decoration_Bonus* bonus = nullptr;
    int kingTaps = 0;

    void SetUp() override {
        WorldFixture::SetUp();
        // Four looks split the 30 seconds into three steps of 10; the last look is reached when
        // the period ends and an icon appears.
        looks.datas.resize(4);
        Decoration_List::Data row;
        // The node's data carries the same uid, which ties the decoration to this row.
        row.uid = "deco";
        row.minDrop = 2;
        row.maxDrop = 4;
        row.produceTime = 30;
        db->decoration_List.datas.push_back(row);
        auto& e = d.world().CreateEntity("deco");
        node = &e.AddComponent<Fake_Site_Node>();
        node->data.uid = "deco";
        node->damage = node->hp;  // built
        bonus = &e.AddComponent<Decoration_Bonus>();
        bonus->decoration_Data = &looks;
        bonus->decorRenderer = &e.AddComponent<eng::SpriteRenderer>();
        bonus->objBubble = &d.world().CreateEntity("bubble");
        bonus->objBubble->AddComponent<Decoration_Bonus_Tap_Listener>().decoration_Bonus = bonus;
        for (int i = 0; i < 3; ++i) {
            eng::Entity& icon = d.world().CreateEntity("icon");
            icon.AddComponent<Resource_Scale_Animation>().animationLength = 1;
            bonus->resource_Scale_Animations.emplace_back(&icon);
        }
        Map_Feedback::playKingTap = [this] { ++kingTaps; };
    }
    int Food() { return World().inventory.GetStorageAmount(Currency_Type::Food); }
};

TEST_F(Decorations, LooksDivideThePeriodAndIconsPileUpUntilCollected) {
    bonus->SetUp();
    // 9.9 and then 0.2 seconds straddle the first change at 10, and the later checks fall at 20.1
    // and 30.1.
    d.Seconds(9.9);
    EXPECT_EQ(bonus->currentState, 0);
    d.Seconds(0.2);
    EXPECT_EQ(bonus->currentState, 1);  // 20 s left
    d.Seconds(10);
    EXPECT_EQ(bonus->currentState, 2);  // 10 s left
    d.Seconds(10);
    EXPECT_EQ(bonus->currentState, 3);
    EXPECT_TRUE(bonus->objBubble->activeSelf());
    EXPECT_EQ(bonus->ShownIcons(), 1);
    // This brings the total to 95.1 seconds, just past the periods ending at 30, 60 and 90, so
    // three icons wait.
    d.Seconds(65);
    EXPECT_EQ(bonus->ShownIcons(), 3);
    const int before = Food();
    Touch_Tap::onDecorationBonusTap(bonus->objBubble.get());  // not the decoration's own object
    EXPECT_EQ(bonus->ShownIcons(), 3);
    Touch_Tap::onDecorationBonusBubbleTap(bonus->objBubble.get());
    const int paid = Food() - before;
    // Each icon pays 2 to 4 food, so three pay between 6 and 12.
    EXPECT_GE(paid, 6);
    EXPECT_LE(paid, 12);
    EXPECT_EQ(kingTaps, 1);
    EXPECT_EQ(bonus->ShownIcons(), 0);
    EXPECT_EQ(bonus->currentState, 0);
    EXPECT_FALSE(bonus->objBubble->activeSelf());
}

// A pick-up icon grows in each time it shows, the first period's and those after a collection.
TEST_F(Decorations, EachPickUpIconGrowsInAsItShows) {
    bonus->SetUp();
    eng::Entity& first = *bonus->resource_Scale_Animations[0];
    // The second round shows that an icon already grown to full size starts small again when it
    // reappears.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first period" : "after a collection");
        d.Seconds(30.05);
        ASSERT_TRUE(first.activeSelf());
        EXPECT_LT(first.transform().localScale().x, 0.5f) << "small as it appears";
        d.Seconds(1.1);
        EXPECT_FLOAT_EQ(first.transform().localScale().x, 1) << "full size once grown";
        Touch_Tap::onDecorationBonusBubbleTap(bonus->objBubble.get());
        ASSERT_FALSE(first.activeSelf());
        d.Seconds(0.05);
    }
}

TEST_F(Decorations, TapWithoutIconsPaysNothingAndRestartsThePeriod) {
    bonus->SetUp();
    // The tap comes 5 seconds before the period would end. Another 25 seconds therefore give
    // nothing, and the icon shows only by 31 seconds after the tap.
    d.Seconds(25);
    Touch_Tap::onDecorationBonusTap(&bonus->entity());
    EXPECT_EQ(Food(), 0);
    EXPECT_EQ(kingTaps, 0);
    d.Seconds(25);
    EXPECT_EQ(bonus->ShownIcons(), 0);  // a full new period
    d.Seconds(6);
    EXPECT_EQ(bonus->ShownIcons(), 1);
}

TEST_F(Decorations, UnbuiltDecorationProducesNothingUntilItsConstructionCompletes) {
    node->damage = 0;
    bonus->SetUp();
    d.Seconds(40);
    EXPECT_EQ(bonus->ShownIcons(), 0);
    // One strike of the full hit points makes the fake raise its sprite change. The 40 seconds
    // before it do not count: 31 more give a single icon.
    node->Gathering(node->hp, nullptr);  // completion changes its sprite
    d.Seconds(31);
    EXPECT_EQ(bonus->ShownIcons(), 1);
}

class FarmPlots : public WorldFixture {
protected:
    Object_Resources_Group* farm = nullptr;
    std::vector<Fake_Site_Node*> plots;
    void SetUp() override {
        WorldFixture::SetUp();
        auto& e = d.world().CreateEntity("farm");
        // The fractions matter for the uid checked below: -1.5 and 20.9 are cut toward zero to -1
        // and 20, where rounding down would give -2.
        e.transform().SetPosition({-1.5f, 0, 20.9f});
        farm = &e.AddComponent<Object_Resources_Group>();
        farm->isUseSameTier = true;
        for (int s : {2, 1, 3}) {
            auto& p = d.world().CreateEntity("plot", &e.transform()).AddComponent<Fake_Site_Node>();
            p.type = Worker_Group_Type::Farmer;
            p.sector = s;
            plots.push_back(&p);
        }
        // A child of another worker type, which the group must leave out: it holds three
        // resources, not four.
        d.world().CreateEntity("tree", &e.transform()).AddComponent<Fake_Site_Node>().type = Worker_Group_Type::Woodcutter;
    }
};

TEST_F(FarmPlots, PlotsAdvanceTogetherFromTheSlowest) {
    farm->World_onInitPhase2();
    // Running the phase twice must not enter the plots twice.
    farm->World_onInitPhase2();
    ASSERT_EQ(farm->m_Resources().size(), 3u);
    EXPECT_EQ(plots[0]->group, farm);
    EXPECT_EQ(farm->m_TargetFarmingTier(), 1);
    ASSERT_EQ(farm->GetAllObjectResourceUnsameTier(), std::vector<Site_Node*>{plots[1]});
    // The sectors are now 2, 2 and 3, so the lowest is 2 and the first two plots share it.
    // IsFarmAllSameTier is called after each change so that the target is worked out before it is
    // read.
    plots[1]->sector = 2;
    farm->IsFarmAllSameTier();
    EXPECT_EQ(farm->GetAllObjectResourceUnsameTier(), (std::vector<Site_Node*>{plots[0], plots[1]}));
    // With no plot left alive there is no tier to aim for, which the group reports as -1 and an
    // empty list.
    for (Fake_Site_Node* p : plots) p->damage = p->hp;
    farm->IsFarmAllSameTier();
    EXPECT_EQ(farm->m_TargetFarmingTier(), -1);
    EXPECT_TRUE(farm->GetAllObjectResourceUnsameTier().empty());
    EXPECT_EQ(farm->m_UID(), "G_RES_-1_0_20");
}

TEST_F(FarmPlots, FarmWithoutTheEvenRuleIsNeverSetUp) {
    farm->isUseSameTier = false;
    farm->World_onInitPhase2();
    EXPECT_TRUE(farm->m_Resources().empty());
    int raised = 0;
    farm->onFarmWorking.Add([&](bool) { ++raised; });
    // Repeating the same value raises the event again, even on a group that holds no plots.
    farm->SetFarmWorking(false);
    farm->SetFarmWorking(false);
    EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace game::testing_world
