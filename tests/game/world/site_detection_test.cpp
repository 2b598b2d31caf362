/*
 * Checks when the land under a building site counts as clean. Each test places a site with a
 * detector, puts nodes, markers or beasts around it, and runs the second set-up phase, in which
 * the detector collects what stands in its range. Ordinary nodes become stumps to be felled and
 * then cleaned, while a treasure hole or a boss takes a separate path with its own event.
 * Colliders must have passed through a physics step before that phase, or the search finds
 * nothing. Counters fed by the detector's events show how often a site was registered or reported
 * clean.
 */
#include "game/world/object_resources_clean_detector.h"

#include "engine/physics/collider.h"
#include "game/world/beast_base.h"
#include "game/world/king_anchor.h"
#include "game/world/object_resources_priority_container.h"
#include "game/world/site_marker.h"
#include "game/world/zone.h"
#include "tests/game/world/fake_site_node.h"
#include "tests/game/world/world_fixture.h"

namespace game::testing_world {
namespace {

// Only notes that it was told not to spawn; the base behaviour is not called, so a test sees the
// request itself.
class Fake_Marker : public Site_Marker {
public:
    bool dead = false;
    void SetAsDeadBeforeItSpawn() override { dead = true; }
};

class SiteDetection : public WorldFixture {
protected:
    // These three point at the site made last. MakeSite overwrites them, so a test with two sites
    // has to keep the first detector itself.
    Fake_Site_Node* site = nullptr;
    Object_Resources_Clean_Detector* det = nullptr;
    Object_Resources_Priority_Container* container = nullptr;
    // registered and cleanedStatic count static events, so they add up over all sites, while
    // cleaned listens to the detectors MakeSite creates.
    int registered = 0;
    int cleaned = 0;
    int cleanedStatic = 0;

    void SetUp() override {
        WorldFixture::SetUp();
        // The king stays at the origin, and the container's distance is measured from there.
        King_Anchor::Of(d.world()).king = &d.world().CreateEntity("king");
        Object_Resources_Clean_Detector::onPriorityInit.Add([this](Object_Resources_Priority_Container*) { ++registered; });
        Object_Resources_Clean_Detector::onCleanedStatic.Add([this] { ++cleanedStatic; });
    }
    void MakeSite(eng::Vec3 pos, Object_Resources_Data::BuildingsType type = Object_Resources_Data::BuildingsType::Building) {
        auto& e = d.world().CreateEntity("site");
        e.transform().SetPosition(pos);
        site = &e.AddComponent<Fake_Site_Node>();
        site->data.buildingsType = type;
        container = &e.AddComponent<Object_Resources_Priority_Container>();
        det = &e.AddComponent<Object_Resources_Clean_Detector>();
        det->detector = &e;
        // A range of 2 takes in the nodes the tests put 0.5 to 1 away and leaves out the one 10
        // away.
        det->detectRange = 2;
        det->onCleaned.Add([this] { ++cleaned; });
    }
    Fake_Site_Node& Node(eng::Vec3 pos, Worker_Group_Type type = Worker_Group_Type::Woodcutter) {
        auto& e = d.world().CreateEntity("node");
        e.transform().SetPosition(pos);
        auto& n = e.AddComponent<Fake_Site_Node>();
        n.type = type;
        // Three hit points let a single Gathering(3) fell the node.
        n.hp = 3;
        // The collider sits on a child entity, so the detector has to get from the collider it
        // hits to the node on the parent. Markers carry theirs on their own entity.
        auto& col = d.world().CreateEntity("col", &e.transform());
        col.AddComponent<eng::SphereCollider>().SetRadius(0.4f);
        return n;
    }
    Fake_Marker& Marker(eng::Vec3 pos) {
        auto& e = d.world().CreateEntity("marker");
        e.transform().SetPosition(pos);
        e.AddComponent<eng::SphereCollider>().SetRadius(0.4f);
        return e.AddComponent<Fake_Marker>();
    }
    void Phase2() {
        d.Frames(1);  // colliders are read by the physics step
        // Called on this one detector instead of raising the zone event, so no other site is set
        // up by it.
        det->World_onInitPhase2();
    }
};

TEST_F(SiteDetection, BlockingNodesAreFelledThenCleanedBeforeTheLandIsClean) {
    MakeSite({10, 0, 0});
    Fake_Site_Node& a = Node({10.5f, 0, 0});
    Fake_Site_Node& b = Node({9.5f, 0, 0.5f});
    Fake_Site_Node& rock = Node({10, 0, 1}, Worker_Group_Type::Miner);
    Node({20, 0, 0});  // out of range
    Phase2();
    ASSERT_TRUE(det->m_IsInit());
    EXPECT_EQ(det->stumps.size(), 3u);
    EXPECT_FALSE(a.cannotBeAttack);
    EXPECT_EQ(registered, 1);
    EXPECT_FALSE(det->m_IsReadyToClean());
    // Felling and cleaning are separate stages: once all three are felled the site is ready to
    // clean, but it is not clean until each stump has been cleaned as well.
    for (Fake_Site_Node* n : {&a, &b, &rock}) n->Gathering(3, nullptr);
    EXPECT_TRUE(det->m_IsReadyToClean());
    EXPECT_FALSE(det->m_IsCleaned());
    a.Cleaning(1, nullptr);
    b.Cleaning(1, nullptr);
    // Two of three stumps are clean, so nothing is reported yet; the rock is the one remaining,
    // and cleaning it fires both events once.
    EXPECT_EQ(cleaned, 0);
    EXPECT_EQ(det->GetStumpRemaining(), &rock);
    rock.Cleaning(1, nullptr);
    EXPECT_EQ(cleaned, 1);
    EXPECT_EQ(cleanedStatic, 1);
    EXPECT_TRUE(det->m_IsCleaned());
    det->World_onInitPhase2();  // set up only once
    EXPECT_EQ(registered, 1);
}

TEST_F(SiteDetection, DecorationKeepsItsBlockersUnattackableAndSiteNodesAreNotBlockers) {
    MakeSite({0, 0, 5}, Object_Resources_Data::BuildingsType::Decoration);
    Fake_Site_Node& tree = Node({0.5f, 0, 5});
    // Builder, farmer and explorer nodes are within range too but do not count as blockers, which
    // leaves the tree as the only stump.
    Node({-0.5f, 0, 5}, Worker_Group_Type::Builder);
    Node({0, 0, 5.5f}, Worker_Group_Type::Farmer);
    Node({0, 0, 4.5f}, Worker_Group_Type::Explorer);
    Phase2();
    ASSERT_EQ(det->stumps.size(), 1u);
    EXPECT_TRUE(tree.cannotBeAttack);
}

TEST_F(SiteDetection, UnopenedZoneMarkerPostponesUntilItSpawns) {
    MakeSite({30, 0, 0});
    Fake_Marker& marker = Marker({30.5f, 0, 0});
    Phase2();
    EXPECT_FALSE(det->m_IsInit());
    EXPECT_EQ(registered, 0);
    // The marker turns into a node while the zone spawns over time; no further zone opens.
    d.world().Destroy(marker.entity());
    Node({30.5f, 0, 0});
    // Phase two is not called again: the detector itself has to look once more within this time
    // and find the node in the marker's place.
    d.Seconds(1.5);
    EXPECT_TRUE(det->m_IsInit());
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(det->stumps.size(), 1u);
}

TEST_F(SiteDetection, TreasureHoleMustBeDugFirst) {
    MakeSite({0, 0, -5});
    Fake_Site_Node& hole = Node({0.5f, 0, -5}, Worker_Group_Type::Miner);
    hole.treasureHole = true;
    int special = 0;
    Object_Resources_Clean_Detector::onPrioritySpecialInit.Add([&](Object_Resources_Clean_Detector*) { ++special; });
    Phase2();
    EXPECT_EQ(special, 1);
    // The hole is not kept among the stumps, yet it still holds the site back. Felling it is
    // enough, with no cleaning stage after it.
    EXPECT_TRUE(det->stumps.empty());
    EXPECT_FALSE(det->m_IsCleaned());
    EXPECT_FALSE(det->m_IsReadyToClean());
    hole.Gathering(3, nullptr);
    EXPECT_TRUE(det->m_IsCleaned());
}

// A boss on the land guards it: the site is not clean until the boss is beaten; a wild beast
// standing there does not.
TEST_F(SiteDetection, BossOnTheLandMustBeBeatenFirst) {
    MakeSite({-5, 0, 0});
    // The two beasts differ in level alone, apart from where they stand, so the level is what
    // makes the first a boss. Beasts keep the address of their data, not a copy.
    Beast_Data bossData, boarData;
    bossData.level = 99;
    boarData.level = 1;
    auto beast = [&](eng::Vec3 pos, const Beast_Data& data) -> Beast_Base& {
        auto& e = d.world().CreateEntity("beast");
        e.transform().SetPosition(pos);
        e.AddComponent<eng::SphereCollider>().SetRadius(0.5f);
        auto& b = e.AddComponent<Beast_Base>();
        b.beast_Data = &data;
        b.hp = b.maxHp = 10;
        return b;
    };
    Beast_Base& boss = beast({-5.5f, 0, 0}, bossData);
    beast({-4.5f, 0, 0}, boarData);
    int special = 0;
    Object_Resources_Clean_Detector::onPrioritySpecialInit.Add([&](Object_Resources_Clean_Detector*) { ++special; });
    Phase2();
    ASSERT_TRUE(det->m_IsInit());
    EXPECT_EQ(special, 1);
    EXPECT_EQ(det->boss.size(), 1u);
    EXPECT_FALSE(det->m_IsCleaned());
    EXPECT_FALSE(det->m_IsReadyToClean());
    // Health is set directly and no event is raised, so both answers must come from the boss's
    // state at the time of asking.
    boss.hp = 0;
    EXPECT_TRUE(det->m_IsCleaned());
    EXPECT_TRUE(det->m_IsReadyToClean());
}

TEST_F(SiteDetection, PortalSpotClearsItsLandAndItsUnspawnedMarkers) {
    MakeSite({0, 0, 9});
    site->portal = true;
    // A portal spot does not wait for workers: during phase two its tree is felled and cleaned and
    // its marker told not to spawn, and the site is never registered.
    site->type = Worker_Group_Type::Explorer;
    Fake_Site_Node& tree = Node({0.5f, 0, 9});
    Fake_Marker& marker = Marker({-0.5f, 0, 9});
    Phase2();
    EXPECT_TRUE(marker.dead);
    EXPECT_FALSE(tree.m_IsAlive());
    EXPECT_TRUE(tree.m_IsClean());
    EXPECT_EQ(registered, 0);
    EXPECT_TRUE(det->m_IsCleaned());
}

TEST_F(SiteDetection, NotStoringSiteIsCleanAtOnceAndRegistered) {
    MakeSite({5, 0, 5});
    det->isNotStoreStump = true;
    Node({5.5f, 0, 5});
    Phase2();
    EXPECT_TRUE(det->m_IsCleaned());
    EXPECT_EQ(cleaned, 1);
    EXPECT_EQ(registered, 1);
    // From the king at the origin to (5, 0, 5) is the square root of 50, about 7.07.
    EXPECT_NEAR(container->m_Distance(), 7.07, 0.01);
}

TEST_F(SiteDetection, ZoneSpawnedOverTimeSetsUpItsOwnSitesWhilePhaseTwoReachesTheRest) {
    int phase2 = 0;
    Zone::onInitPhase2.Add([&] { ++phase2; });
    auto& folder = d.world().CreateEntity("zone_3");
    auto& zone = folder.AddComponent<Zone>();
    zone.zone = 3;
    MakeSite({50, 0, 0});
    // Hanging the site under the zone's folder is what lets the zone find it as its own; the
    // second site has no such parent and must wait for the event.
    site->entity().transform().SetParent(&folder.transform());
    Object_Resources_Clean_Detector* own = det;
    MakeSite({10, 0, 0});  // under no zone folder
    zone.ForceSpawnOvertime();
    d.Frames(3);
    EXPECT_TRUE(own->m_IsInit());
    EXPECT_FALSE(det->m_IsInit());
    EXPECT_EQ(phase2, 0);
    Zone::onInitPhase2();  // a further zone opens
    EXPECT_TRUE(det->m_IsInit());
    EXPECT_EQ(registered, 2);  // each site once
}

}  // namespace
}  // namespace game::testing_world
