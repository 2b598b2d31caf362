#include "game/world/world_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "game/foundation/game_database.h"
#include "game/foundation/save.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/scenes/world_template.h"
#include "game/world/map_marker.h"
#include "game/unit_framework/object_movement.h"
#include "game/world/king_map.h"
#include "game/world/node_key.h"
#include "game/world/node_templates.h"
#include "game/world/object_resources.h"
#include "game/world/world_layout.h"
#include "game/world/zone.h"
#include "support/driver.h"
#include "tests/support/game_holder.h"

using namespace game;
using testing_support::Driver;

namespace {

// Six zones of two markers each.
World_Layout SixZones() {
    World_Layout layout;
    for (int k = 0; k < 6; ++k) {
        Layout_Zone z;
        z.index = k;
        z.name = "zone_" + std::to_string(k);
        z.outerRadius = k * World_Layout::kZoneWidth;
        for (int m = 0; m < 2; ++m) {
            Layout_Marker marker;
            marker.uid = "RES_" + std::to_string(k) + "_" + std::to_string(m);
            marker.position = {static_cast<float>(k * 18 + m), 0, 0};
            marker.nodeTemplate = "Tree_Lv1";
            z.markers.push_back(marker);
        }
        layout.zones.push_back(z);
    }
    return layout;
}

class WorldControllerTest : public ::testing::Test {
protected:
    WorldControllerTest() {
        save->InitializeWorldData(0, 0);
        // Markers become tree nodes.
        auto db = std::make_shared<Game_Database>();
        db->treePrefab = "Tree";
        testing_support::AddHolder(d.world(), save, nullptr, db);
        RegisterNodeTemplates(d.world());
        World_Controller::onZoneSpawnDone.Add([this] { Note("spawnDone"); });
        World_Controller::onResourcesInit.Add([this] { Note("resourcesInit"); });
        World_Controller::onInit.Add([this] { Note("init"); });
        Zone::onInitPhase2.Add([this] { Note("phase2"); });
        Zone::onMaxDistanceChanged.Add(
            [this](float m) { Note("max" + std::to_string(static_cast<int>(m))); });
    }
    void Note(const std::string& what) {
        log.push_back(what + "@" + std::to_string(d.world().time().frameCount));
    }
    void Build(int lastEnabledZone) {
        save->GetWorldData(0)->lastEnabledZone = lastEnabledZone;
        BuildWorldObject(d.world(), SixZones(), "World_0");
        controller = World_Controller::Of(d.world());
    }
    int Nodes(int zone) {
        Zone& z = *controller->zones[zone];
        int nodes = 0;
        for (eng::Transform* child : z.transform().children())
            nodes += child->entity().GetComponent<Map_Marker>() == nullptr && !child->entity().isDestroying();
        return nodes;
    }
    Driver d;
    std::shared_ptr<Save> save = std::make_shared<Save>();
    World_Controller* controller = nullptr;
    std::vector<std::string> log;
};

TEST_F(WorldControllerTest, NewWorldAwaitsZonesBelowTheLastAndSpawnsTheLastOverTime) {
    Build(3);
    EXPECT_EQ(World_Controller::maxResources, 12);
    d.Frames(1);  // the controller starts on its first frame
    EXPECT_FLOAT_EQ(controller->loadTime, 55.0f / 3);
    d.Frames(12);
    EXPECT_FLOAT_EQ(controller->loadTime, 55);
    // Zones 0..2 one after another (each its own marker frame), zone 3 over time, 4 and 5 idle.
    // The start-up resumes before the zone in a frame, so it sees a zone done one frame later.
    const std::vector<std::string> expected = {"phase2@3",    "max0@3",   "phase2@5", "max18@5",
                                               "spawnDone@7", "phase2@7", "max36@7",  "resourcesInit@8",
                                               "init@9",      "max54@9"};
    EXPECT_EQ(log, expected);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Nodes(k), 2) << k;
    for (int k = 4; k < 6; ++k) {
        EXPECT_EQ(Nodes(k), 0) << k;
        EXPECT_EQ(controller->zones[k]->m_Zone(), k);
    }
    EXPECT_EQ(save->GetWorldData(0)->lastEnabledZone, 3);
}

// The zones below the last open one keep their markers as data and make their nodes with no
// marker entity: the same nodes, in the same order under the zone, with the same records, as the
// marker entities make. A felled and cleaned record makes no node; a damaged one is restored.
TEST_F(WorldControllerTest, KeptMarkersMakeTheNodesTheirEntitiesWould) {
    const std::string gone = NodeKey("Woodcutter", false, {18, 0, 0});
    const std::string hurt = NodeKey("Woodcutter", false, {37, 0, 0});
    struct Built {
        std::vector<std::string> nodes;  // zone, key, damage and state of each node, in child order
        int maxResources = 0;
        std::size_t markersLeft = 0;
    };
    const auto build = [&](Driver& driver, Save& s, int lastAtBuild) {
        s.InitializeWorldData(0, 0);
        s.GetWorldData(0)->save_Damaged_Resources.StoreDamagedResources(gone, 99, 99);
        s.GetWorldData(0)->save_Damaged_Resources.MarkAsDead(gone);
        s.GetWorldData(0)->save_Damaged_Resources.MarkAsClean(gone);
        s.GetWorldData(0)->save_Damaged_Resources.StoreDamagedResources(hurt, 1, 0);
        s.GetWorldData(0)->lastEnabledZone = lastAtBuild;
        BuildWorldObject(driver.world(), SixZones(), "World_0");
        Built b;
        b.maxResources = World_Controller::maxResources;
        s.GetWorldData(0)->lastEnabledZone = 3;  // as the start-up reads it
        driver.Frames(20);
        World_Controller& wc = *World_Controller::Of(driver.world());
        for (int k = 0; k < 4; ++k)
            for (eng::Transform* child : wc.zones[k]->transform().children())
                if (auto* n = child->entity().GetComponent<Object_Resources>(); n && !child->entity().isDestroying())
                    b.nodes.push_back(std::to_string(k) + " " + n->m_UID() + " " + std::to_string(n->m_Damage()) +
                                      (n->m_IsAlive() ? " alive" : " felled") + (n->m_IsClean() ? " clean" : ""));
        b.markersLeft = driver.world().FindAll<Map_Marker>(true).size();
        return b;
    };
    const Built kept = build(d, *save, 3);
    Driver other;
    auto otherSave = std::make_shared<Save>();
    auto db = std::make_shared<Game_Database>();
    db->treePrefab = "Tree";
    testing_support::AddHolder(other.world(), otherSave, nullptr, db);
    RegisterNodeTemplates(other.world());
    const Built entities = build(other, *otherSave, 0);

    EXPECT_EQ(kept.nodes, entities.nodes);
    EXPECT_EQ(kept.nodes.size(), 7u);
    int restored = 0;
    for (const std::string& node : kept.nodes) {
        EXPECT_EQ(node.find(gone), std::string::npos) << node;
        restored += node.find(hurt + " 1.0") != std::string::npos;
    }
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(kept.maxResources, 12);
    EXPECT_EQ(entities.maxResources, 12);
    EXPECT_EQ(kept.markersLeft, 4u);  // zones 4 and 5 wait as marker entities in both
    EXPECT_EQ(entities.markersLeft, 4u);
}

// Raises a next-zone request from inside a frame, as units do.
struct Requester : eng::Component {
    int countdown = -1;
    eng::StaticEvent<>* request = nullptr;
    void OnUpdate() override {
        if (countdown-- == 0) request->Invoke();
    }
};

TEST_F(WorldControllerTest, NextZoneRequestsOpenOneZoneAndARepeatRestartsItsWait) {
    Build(3);
    d.Frames(20);
    log.clear();
    auto& king = d.world().CreateEntity("king").AddComponent<Requester>();
    auto& unit = d.world().CreateEntity("unit").AddComponent<Requester>();
    king.request = &King_Map::onNeedMoreZone;
    unit.request = &Object_Movement::onNeedToSpawnNextZone;
    d.Frames(1);
    king.countdown = 0;
    d.Frames(1);
    unit.countdown = 0;  // zone 4 still waits for its marker step: the wait begins anew
    d.Frames(1);
    EXPECT_EQ(Nodes(4), 0);
    d.Frames(1);
    EXPECT_EQ(Nodes(4), 2);
    EXPECT_EQ(save->GetWorldData(0)->lastEnabledZone, 4);
    d.Frames(2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].substr(0, 7), "phase2@");
    EXPECT_EQ(log[1].substr(0, 6), "max72@");
    EXPECT_EQ(log[0].substr(7), log[1].substr(6));  // the same frame, one after the markers
}

TEST_F(WorldControllerTest, EdgesOfTheZoneCount) {
    struct Case {
        int lastEnabledZone;
        float loadTime;
        int spawnedZones;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{6, 55, 6}}) {
        Driver fresh;
        auto s = std::make_shared<Save>();
        s->InitializeWorldData(0, 0);
        s->GetWorldData(0)->lastEnabledZone = c.lastEnabledZone;
        testing_support::AddHolder(fresh.world(), s);
        BuildWorldObject(fresh.world(), SixZones(), "World_0");
        World_Controller* wc = World_Controller::Of(fresh.world());
        fresh.Frames(20);
        EXPECT_FLOAT_EQ(wc->loadTime, c.loadTime) << c.lastEnabledZone;
        int spawned = 0;
        for (auto& z : wc->zones) spawned += z->m_IsSpawned();
        EXPECT_EQ(spawned, c.spawnedZones) << c.lastEnabledZone;
        King_Map::onNeedMoreZone.Invoke();  // nothing left to open at 6
        fresh.Frames(3);
        for (auto& z : wc->zones) spawned -= z->m_IsSpawned();
        EXPECT_EQ(spawned, c.lastEnabledZone == 6 ? 0 : -1) << c.lastEnabledZone;
    }
}

TEST_F(WorldControllerTest, SpawnOnASpawnedZoneOnlyClearsTheFlag) {
    Build(3);
    d.Frames(20);
    Zone& z0 = *controller->zones[0];
    z0.m_IsSpawning(true);
    z0.Spawn();
    EXPECT_FALSE(z0.m_IsSpawning());
    d.Frames(3);
    EXPECT_EQ(Nodes(0), 2);
}

// The open zones' node obstacles reach the navigation together at world-ready, not zone by zone
// (a tile two zones touch is rebuilt once); a query on the way still finds them.
TEST_F(WorldControllerTest, NodeObstaclesReachTheNavigationTogetherAtWorldReady) {
    eng::NavMesh& mesh = d.world().Service<eng::NavMesh>();
    ASSERT_TRUE(mesh.BuildFlat({-100, -100, 200, 200}));
    Build(3);
    const auto built = mesh.version();
    std::vector<int> carvedAtInit;
    World_Controller::onInit.Add([&] { carvedAtInit.push_back(mesh.carvedObstacleCount()); });
    d.Frames(8);  // up to resourcesInit: zones 0 to 3 stand
    EXPECT_EQ(Nodes(3), 2);
    EXPECT_EQ(mesh.version(), built);
    EXPECT_EQ(mesh.carvedObstacleCount(), 0);
    d.Frames(1);
    EXPECT_EQ(carvedAtInit, std::vector<int>{8});
    EXPECT_EQ(mesh.version(), built + 1);

    // A world left part way through its start lets go of the navigation.
    Driver fresh;
    auto s = std::make_shared<Save>();
    s->InitializeWorldData(0, 0);
    s->GetWorldData(0)->lastEnabledZone = 3;
    auto db = std::make_shared<Game_Database>();
    db->treePrefab = "Tree";
    testing_support::AddHolder(fresh.world(), s, nullptr, db);
    RegisterNodeTemplates(fresh.world());
    eng::NavMesh& other = fresh.world().Service<eng::NavMesh>();
    ASSERT_TRUE(other.BuildFlat({-100, -100, 200, 200}));
    BuildWorldObject(fresh.world(), SixZones(), "World_0");
    fresh.Frames(4);
    fresh.world().Destroy(World_Controller::Of(fresh.world())->entity());
    fresh.Frames(2);
    EXPECT_GT(other.carvedObstacleCount(), 0);
}

}  // namespace
