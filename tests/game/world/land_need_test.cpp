#include "game/world/need_more_land.h"

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/random.h"
#include "game/foundation/unlock_list.h"
#include "game/world/build_step_holder.h"
#include "game/world/king_anchor.h"
#include "game/world/house_healing_upgrade.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/object_resources_invisible_built.h"
#include "game/world/object_resources_priority_container.h"
#include "game/world/resource_priority.h"
#include "tests/game/world/fake_site_node.h"
#include "tests/game/world/world_fixture.h"

namespace game::testing_world {
namespace {

enum class Kind { House, Farm, Decoration };

// A builder as the land need sees one: a body that tells the step its group's request marked.
struct Fake_Builder : Base_Object, Build_Step_Holder {
    int groupStep = -1;
    Site_Node* held = nullptr;  // its group's build target
    int m_BuildIndex() const override { return groupStep; }
    Site_Node* m_BuildTarget() const override { return held; }
    void Hold(Site_Node* site) {
        if (held) held->isBuildTarget = false;
        held = site;
        if (site) site->isBuildTarget = true;
    }
};
using Row = New_Building_Order::Data;
const Row kHouse{1, false, false, true}, kFarm{2, false, true, false}, kDecor{3, true, false, false};

// Sites on the x axis from the King at the origin; a site's land is clean, or still carries a
// standing tree that has to be felled first.
class LandNeed : public WorldFixture {
protected:
    Resource_Priority* priority = nullptr;
    Need_More_Land* land = nullptr;
    GameSettingData& g = settings->gameSettingData;

    void SetUp() override {
        WorldFixture::SetUp();
        King_Anchor::Of(d.world()).king = &d.world().CreateEntity("king");
        priority = &d.world().CreateEntity("priority").AddComponent<Resource_Priority>();
        land = &d.world().CreateEntity("land").AddComponent<Need_More_Land>();
        World().farestDistance = 30;
    }
    void Orders(std::vector<Row> rows) {
        Order().datas = std::move(rows);
        World().build_Order_Inventory.datas.resize(Order().datas.size());
    }
    Fake_Site_Node& Site(float x, Kind kind, bool clean = true) {
        auto& e = d.world().CreateEntity("site");
        e.transform().SetPosition({x, 0, 0});
        auto& node = e.AddComponent<Fake_Site_Node>();
        node.uid = "RES_Builder_" + std::to_string(static_cast<int>(x)) + "_0_0";
        if (kind == Kind::Decoration) node.data.buildingsType = Object_Resources_Data::BuildingsType::Decoration;
        if (kind == Kind::Farm) e.AddComponent<Object_Resources_Invisible_Built>();
        e.AddComponent<Object_Resources_Priority_Container>();
        auto& det = e.AddComponent<Object_Resources_Clean_Detector>();
        if (!clean) {
            auto& tree = d.world().CreateEntity("tree").AddComponent<Fake_Site_Node>();
            tree.type = Worker_Group_Type::Woodcutter;
            det.stumps.emplace_back(&tree);
        }
        det.World_onInitPhase2();
        return node;
    }
    Fake_Builder& Builder() { return d.world().CreateEntity("builder").AddComponent<Fake_Builder>(); }
    // Three house rows looked ahead two at a time, and clean house sites at 2, 5 and 9, sorted.
    std::tuple<Fake_Site_Node&, Fake_Site_Node&, Fake_Site_Node&> ThreeHouses() {
        Orders({kHouse, kHouse, kHouse});
        g.waterFallOrderBuildMax = 2;
        Fake_Site_Node& a = Site(2, Kind::House);
        Fake_Site_Node& b = Site(5, Kind::House);
        Fake_Site_Node& c = Site(9, Kind::House);
        Sorted();
        return {a, b, c};
    }
    void Sorted() { d.Seconds(Resource_Priority::kSortWait + 0.1); }
    void UnlockMiners() { save->unlockedFeatures.push_back(Unlock_List::NameOf(Unlock_List::Unlock_Type::miner)); }
};

TEST_F(LandNeed, NoSiteIsHandedOutUntilTwoSecondsAfterTheLastRegistration) {
    Orders({kHouse});
    Fake_Site_Node& far = Site(8, Kind::House);
    Base_Object& w = Builder();
    d.Seconds(1.5);
    Fake_Site_Node& near = Site(3, Kind::House);  // restarts the wait
    d.Seconds(1.5);
    EXPECT_FALSE(Resource_Priority::isSorted.get());
    EXPECT_EQ(land->RequestNeedMoreLand(&w), nullptr);
    EXPECT_TRUE(land->needMoreLandRequestLists.empty());
    EXPECT_TRUE(land->IsBuilderNotHadInList(&w));
    d.Seconds(0.6);
    ASSERT_TRUE(Resource_Priority::isSorted.get());
    EXPECT_EQ(priority->datas.front()->m_ObjectResource(), &near);
    EXPECT_EQ(priority->datas.back()->m_ObjectResource(), &far);
    EXPECT_EQ(land->RequestNeedMoreLand(&w), &near);
    EXPECT_FALSE(land->IsBuilderNotHadInList(&w));
}

TEST_F(LandNeed, LookAheadReachesANextRowOnlyAsFarAsTheWaterfallAllows) {
    struct Case {
        int waterFall;
        const char* expected;
    };
    for (Case c : {Case{1, "farm"}, Case{0, "house needing land"}}) {
        SCOPED_TRACE(c.waterFall);
        Orders({kHouse, kFarm});
        g.waterFallOrderBuildMax = c.waterFall;
        Fake_Site_Node& house = Site(4, Kind::House, false);
        Fake_Site_Node& farm = Site(6, Kind::Farm);
        Sorted();
        Site_Node* got = land->RequestNeedMoreLand(&Builder());
        EXPECT_EQ(got, c.waterFall == 1 ? static_cast<Site_Node*>(&farm) : &house) << c.expected;
        // The next test case starts from a fresh scene of sites.
        for (auto* n : {&house, &farm}) d.world().Destroy(n->entity());
        land->needMoreLandRequestLists.clear();
        priority->datas.clear();
        d.Frames(1);
    }
}

TEST_F(LandNeed, BuildersGetTheirOwnSitesAndANewOneOnceTheirsIsTaken) {
    auto [a, b, c] = ThreeHouses();
    Base_Object& first = Builder();
    Base_Object& second = Builder();
    EXPECT_EQ(land->RequestNeedMoreLand(&first), &a);
    EXPECT_EQ(land->RequestNeedMoreLand(&second), &b);
    EXPECT_EQ(land->RequestNeedMoreLand(&first), &a);  // kept
    a.marked = true;  // an accepted request took it
    EXPECT_EQ(land->RequestNeedMoreLand(&first), &c);
    EXPECT_EQ(land->needMoreLandRequestLists.size(), 2u);
    EXPECT_EQ(land->m_AlreadyTargetList(), (std::vector<Site_Node*>{&b, &c}));
}

// A declined build leaves the builder's group holding its site, which marks it for everybody: the
// site stays that builder's (kept, or taken up again once its entry is gone) and no one else's,
// until a request marks it.
TEST_F(LandNeed, TheSiteABuildersOwnGroupHoldsStaysItsOwnAndNobodyElses) {
    auto [a, b, c] = ThreeHouses();
    Fake_Builder& first = Builder();
    Fake_Builder& second = Builder();
    ASSERT_EQ(land->RequestNeedMoreLand(&first), &a);
    first.Hold(&a);  // its quote was declined
    EXPECT_EQ(land->RequestNeedMoreLand(&first), &a);
    EXPECT_EQ(land->RequestNeedMoreLand(&second), &b);
    land->needMoreLandRequestLists.clear();  // as after the builder's entry went
    EXPECT_EQ(land->RequestNeedMoreLand(&second), &b);
    EXPECT_EQ(land->RequestNeedMoreLand(&first), &a);
    second.Hold(&a);  // another group's hold is no claim of first's
    first.held = nullptr;
    EXPECT_EQ(land->RequestNeedMoreLand(&first), &c);
    second.Hold(nullptr);
    first.Hold(&a);
    a.marked = true;  // an accepted request took it
    land->needMoreLandRequestLists.clear();
    EXPECT_EQ(land->RequestNeedMoreLand(&first), &b);
}

TEST_F(LandNeed, CyclingBuilderGivesUpAPendingStoneDecorationAndItsStep) {
    Orders({kDecor, kDecor});
    g.isBuilderCanCyclingRequest = true;
    g.chanceToBuildStoneOrMarbleDecoration = 100;
    UnlockMiners();
    Fake_Site_Node& stone = Site(3, Kind::Decoration);
    stone.data.decorationType = Site_Node::DecorationType::Stone;
    Sorted();
    Fake_Builder& w = Builder();
    ASSERT_EQ(land->RequestNeedMoreLand(&w), &stone);
    // The step the builder's group remembers; the site's own (none until a request takes it)
    // is another here, to tell the two apart.
    w.groupStep = 1;
    stone.buildIndex = 0;
    World().build_Order_Inventory.Mark(0);
    World().build_Order_Inventory.Mark(1);

    EXPECT_EQ(land->RequestNeedMoreLand(&w, false), &stone);  // panels keep it
    EXPECT_TRUE(World().build_Order_Inventory.IsMark(1));
    eng::Random::Global().QueueInts({50});  // the fresh draw keeps it out at a chance of 40
    g.chanceToBuildStoneOrMarbleDecoration = 40;
    EXPECT_EQ(land->RequestNeedMoreLand(&w, true), nullptr);
    EXPECT_FALSE(World().build_Order_Inventory.IsMark(1));
    EXPECT_TRUE(World().build_Order_Inventory.IsMark(0));
    EXPECT_TRUE(land->IsBuilderNotHadInList(&w));
}

TEST_F(LandNeed, StoneAndCopperDecorationsWaitForMinersAndPassTheChanceDraw) {
    Orders({kDecor});
    Fake_Site_Node& copper = Site(2, Kind::Decoration);
    copper.data.decorationType = Site_Node::DecorationType::Copper;
    Fake_Site_Node& wood = Site(6, Kind::Decoration);
    Sorted();
    struct Case {
        bool miners;
        float chance;
        int draw;
        Site_Node* expected;
    };
    const Case cases[] = {
        {false, 100, 0, &wood},   // miners locked
        {true, 100, 99, &copper}, // 100 never skips
        {true, 0, 1, &wood},
        {true, 0, 0, &copper},    // 0 passes only on a draw of 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.miners << " " << c.chance << " " << c.draw);
        save->unlockedFeatures.clear();
        if (c.miners) UnlockMiners();
        g.chanceToBuildStoneOrMarbleDecoration = c.chance;
        eng::Random::Global().QueueInts({c.draw});
        auto* got = priority->GetDataForNeedMoreLandOnlyReadyToBuildAndInRange(false, true, {});
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->m_ObjectResource(), c.expected);
        eng::Random::Global().ClearQueues();
    }
}

TEST_F(LandNeed, RevealRangeEndsTwoUnitsBeyondTheFarthestRevealedDistance) {
    World().farestDistance = 10;
    EXPECT_FALSE(priority->IsTargetLocatedOutsideRevealRange({12, 0, 0}));
    EXPECT_TRUE(priority->IsTargetLocatedOutsideRevealRange({0, 0, 12.01f}));
    Orders({kHouse});
    Site(13, Kind::House);
    Sorted();
    EXPECT_EQ(land->RequestNeedMoreLand(&Builder()), nullptr);
}

TEST_F(LandNeed, CutterWalkPassesAtMostFiveMoreBuiltSitesThanTheRowKindHasBuilt) {
    Orders({kFarm});
    World().build_Order_Inventory.farmBuiltCount = 2;
    Site(1, Kind::House);  // another kind is never counted
    std::vector<Fake_Site_Node*> farms;
    for (int i = 0; i < 8; ++i) farms.push_back(&Site(2.0f + static_cast<float>(i), Kind::Farm, false));
    Sorted();
    for (int i = 0; i < 3; ++i) farms[static_cast<std::size_t>(i)]->damage = 10;
    EXPECT_EQ(priority->GetDataForCutter(), farms[3]);
    for (int i = 3; i < 7; ++i) farms[static_cast<std::size_t>(i)]->damage = 10;
    EXPECT_EQ(priority->GetDataForCutter(), nullptr);
}

TEST_F(LandNeed, CuttersClearABuilderSiteWhenTheCurrentRowHasNoSiteLeft) {
    Orders({kHouse, kFarm});
    Fake_Site_Node& house = Site(3, Kind::House, false);
    Sorted();
    ASSERT_EQ(land->RequestNeedMoreLand(&Builder()), &house);
    EXPECT_EQ(land->m_GetNextTargetForCutter(), &house);  // the house row's nearest living site
    World().build_Order_Inventory.Built(0);               // the farm row has no site at all
    EXPECT_EQ(priority->GetDataForCutter(), nullptr);
    EXPECT_EQ(land->m_GetNextTargetForCutter(), &house);  // the builder's site, whose land is not clean
    house.entity().GetComponent<Object_Resources_Clean_Detector>()->m_IsCleaned(true);
    EXPECT_EQ(land->m_GetNextTargetForCutter(), nullptr);
}

TEST_F(LandNeed, EmptyBuildOrderServesNobodyWithoutIndexingBeforeTheFirstStep) {
    Site(3, Kind::House);
    Sorted();
    EXPECT_EQ(land->RequestNeedMoreLand(&Builder()), nullptr);
    EXPECT_EQ(priority->GetDataForCutter(), nullptr);
    Order().datas = {kHouse};  // a saved order shorter than the design's
    World().build_Order_Inventory.datas.clear();
    EXPECT_NE(land->RequestNeedMoreLand(&Builder()), nullptr);
}

}  // namespace
}  // namespace game::testing_world
