#pragma once
// A small world for the world-map tests: the shipped design data and art, a save with world 0, a
// flat walkable ground, the pickup index and the puff pool, the node templates and one zone
// folder to put markers in. Reload() starts a new scene on the same save, as a restart would;
// a fixture built on this one adds its own objects in OnSceneBuilt.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/nav/nav_mesh.h"
#include "engine/render/sprite_library.h"
#include "game/foundation/design_data.h"
#include "game/world/world_controller.h"
#include "game/foundation/save.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/world/drop_resources_containers.h"
#include "game/world/map_marker.h"
#include "game/world/node_templates.h"
#include "game/world/world_map_objects.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_data_library.h"
#include "game/world/state_change_particle_pooling.h"
#include "tests/support/driver.h"
#include "tests/support/game_holder.h"

namespace map_test {

// Four states of 2 hits each but the last, whose 3 hits clear the stump; each state passed pays
// one wood pickup; a fresh node always starts at the first state.
inline game::Object_Resources_Data TestTree(const std::string& uid = "Test_Tree") {
    game::Object_Resources_Data d;
    d.uid = uid;
    d.spritePack = 1;
    for (int i = 0; i < 4; ++i) {
        game::Resource_State_Data s;
        const bool last = i == 3;
        s.hitCount = last ? 3 : 2;
        s.dropResourceUID = last ? "" : "DROP_WOOD";
        s.dropQuantity = last ? 0 : 1;
        s.setToThisChance = i == 0 ? 100 : 0;
        d.resources_State_Data.resource_State_Datas.push_back(s);
    }
    return d;
}

// The shipped art and design data, read once for all tests.
inline const eng::AtlasResult& ShippedArt() {
    static const eng::AtlasResult art = eng::SpriteAtlas::Load(eng::SpriteLibrary::DefaultAtlasPath());
    return art;
}
inline const game::Design_Data& ShippedDesign() {
    static std::string error;
    static const std::shared_ptr<game::Design_Data> design = game::Design_Data::Load(game::Design_Data::DefaultFolder(), error);
    EXPECT_TRUE(design) << error;
    return *design;
}

class Map_Fixture : public testing::Test {
protected:
    void SetUp() override {
        // Each test may change the settings (the fog switch), so it takes its own copies.
        design = std::make_shared<game::Design_Data>();
        design->game_Settings = std::make_shared<game::Game_Settings>(*ShippedDesign().game_Settings);
        design->game_Database = std::make_shared<game::Game_Database>(*ShippedDesign().game_Database);
        ASSERT_TRUE(ShippedArt().ok()) << ShippedArt().error;
        save->InitializeWorldData(0, 0);
        Reload();
    }

    eng::World& world() { return driver->world(); }
    game::Save::Data& data() { return *save->GetWorldData(); }

    // A new scene on the same save.
    void Reload() {
        driver.reset();
        driver = std::make_unique<testing_support::Driver>();
        eng::World& w = world();
        holder = &testing_support::AddHolder(w, save, design->game_Settings, design->game_Database);
        for (const eng::SpritePtr& sprite : ShippedArt().sprites) w.Service<eng::SpriteLibrary>().Add(sprite);
        w.Service<eng::NavMesh>().BuildFlat({-40, -40, 80, 80});
        game::BuildWorldMapObjects(w);
        puffs = game::State_Change_Particle_Pooling::Of(w);
        w.Service<game::Object_Resources_Data_Library>().Add(TestTree());
        zone = &w.CreateEntity("zone_1");
        OnSceneBuilt();
    }
    virtual void OnSceneBuilt() {}

    game::Map_Marker& AddMarker(game::Marker_Kind kind, eng::Vec3 pos, const std::string& nodeTemplate = "Test_Tree") {
        eng::Entity& e = world().CreateEntity("marker", &zone->transform());
        e.transform().SetPosition(pos);
        auto& m = e.AddComponent<game::Map_Marker>();
        m.marker.kind = kind;
        m.marker.nodeTemplate = nodeTemplate;
        m.marker.position = pos;
        return m;
    }
    game::Object_Resources* SpawnTree(eng::Vec3 pos) { return AddMarker(game::Marker_Kind::Tree, pos).Spawn(); }

    std::shared_ptr<game::Design_Data> design;
    std::shared_ptr<game::Save> save = std::make_shared<game::Save>(game::Save::Shipped());
    std::unique_ptr<testing_support::Driver> driver;
    game::Scriptable_Object_Holder* holder = nullptr;
    game::State_Change_Particle_Pooling* puffs = nullptr;
    // Puffs shown and not yet back in the pool.
    std::size_t PuffsPlaying() const { return puffs->inUsed.size(); }
    eng::Entity* zone = nullptr;
};

}  // namespace map_test
