/*
 * Checks the fixture and its driver themselves, so that a failure here points at the set-up before
 * the unit tests that build on it. One test compares the spawned nodes with their table, then does
 * so partly again after a scene rebuild. The other sends a tap through camera and surface to an
 * event, then writes a save and reads it back.
 */
#include "tests/support/unit_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_surface.h"
#include "game/foundation/inventory.h"
#include "game/foundation/tags.h"
#include "game/presentation/touch_tap.h"
#include "tests/support/temp_data_folder.h"

namespace {

class UnitFixtureTest : public testing_support::Unit_Fixture {};

TEST_F(UnitFixtureTest, TheKingStandsAtHisPlaceWithAFewShippedNodesAround) {
    ASSERT_EQ(nodes.size(), std::size(kNodes));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // A null must stop the test here, as the next lines dereference the node.
        ASSERT_NE(nodes[i], nullptr) << kNodes[i].nodeTemplate;
        EXPECT_EQ(nodes[i]->transform().position(), kNodes[i].position);
        ASSERT_NE(nodes[i]->m_ObjectResourcesData(), nullptr);
        EXPECT_EQ(nodes[i]->m_ObjectResourcesData()->uid, kNodes[i].nodeTemplate);
    }
    EXPECT_EQ(game::King_Anchor::Of(world()).Position(), kKingPlace);
    EXPECT_TRUE(world().Service<eng::NavMesh>().isBuilt());
    // The holder hands the save to the inventory: gems need no set-up of their own.
    data().inventory.StoreResourcesInStorage(3, game::Currency_Type::Gem);
    EXPECT_EQ(save->gem, 3);

    // The rebuild clears nodes before spawning again, so the count stays 4 and does not become 8;
    // node pointers taken earlier belong to the destroyed scene.
    Reload();  // a new scene on the same save has them all again
    ASSERT_EQ(nodes.size(), std::size(kNodes));
    EXPECT_EQ(game::King_Anchor::Of(world()).Position(), kKingPlace);
}

TEST_F(UnitFixtureTest, TheDriverTapsASceneObjectAndReadsTheSave) {
    eng::Entity& cam = world().CreateEntity("camera");
    cam.SetTag(eng::Camera::kMainTag);
    cam.transform().SetPosition({0, 50, 0});
    auto& surface = world().CreateEntity("tap surface");
    surface.AddComponent<eng::UISurface>();
    surface.AddComponent<game::Touch_Tap>().m_camera = &cam.AddComponent<eng::Camera>();
    // The fixture's King is a bare entity, so the test adds the tag and a collider for the tap to
    // hit.
    king->SetTag(game::Tags::King);
    king->AddComponent<eng::SphereCollider>().SetRadius(1);
    std::vector<std::string> heard;
    game::Touch_Tap::onKingTap.Add([&](eng::Entity* e) { heard.push_back(e->name()); });
    driver->Frames(1);
    ASSERT_TRUE(driver->TapObject(*king));
    EXPECT_EQ(heard, std::vector<std::string>{"King"});

    // Must come before SaveNow: from here files go to a new empty folder, which is why the first
    // read finds no save.
    testing_support::TempDataFolder folder;
    EXPECT_FALSE(driver->ReadSave<game::Save>());
    save->gem = 12;
    ASSERT_TRUE(save->SaveNow());
    std::optional<game::Save> saved = driver->ReadSave<game::Save>();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->gem, 12);
    // World 0 was set up in SetUp and has to survive the round trip too.
    ASSERT_NE(saved->GetWorldData(0), nullptr);
}

}  // namespace
