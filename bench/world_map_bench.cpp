// World map: a committed world from its layout to world-ready (its open zones' markers made into
// nodes, restored from a save that has a record for each; goal: under a second), and the felling
// of one tree that pays its pickups on a map where many already lie (goal: under a millisecond).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_library.h"
#include "game/foundation/design_data.h"
#include "game/foundation/save.h"
#include "game/scenes/world_template.h"
#include "game/unit_framework/base_object.h"
#include "game/world/layout_navigation.h"
#include "game/world/object_resources.h"
#include "game/world/resources_drop.h"
#include "game/world/world_controller.h"
#include "game/world/world_layout.h"
#include "game/world/world_map_objects.h"
#include "support/driver.h"
#include "support/game_holder.h"

using namespace game;

namespace {

const eng::AtlasResult& Art() {
    static const eng::AtlasResult art = eng::SpriteAtlas::Load(eng::SpriteLibrary::DefaultAtlasPath());
    return art;
}
const Design_Data& Design() {
    static std::string error;
    static const std::shared_ptr<Design_Data> d = Design_Data::Load(Design_Data::DefaultFolder(), error);
    return *d;
}
const std::string kWorldOnePath = std::string(VILLAGE_CONTENT_DIR) + "/worlds/world1.json";
const World_Layout& WorldOne() {
    static const World_Layout w = LoadWorldLayout(kWorldOnePath).layout;
    return w;
}

struct Map_Scene {
    testing_support::Driver driver;
    bool ready = false;

    explicit Map_Scene(std::shared_ptr<Save> save) {
        eng::World& w = driver.world();
        testing_support::AddHolder(w, std::move(save), std::make_shared<Game_Settings>(*Design().game_Settings),
                                   std::make_shared<Game_Database>(*Design().game_Database));
        for (const eng::SpritePtr& s : Art().sprites) w.Service<eng::SpriteLibrary>().Add(s);
        BuildWorldMapObjects(w);
        World_Controller::onInit.Add([this] { ready = true; });
        // With the tiles shipped beside the layout, as the world's template reads them on travel.
        BuildWorldObject(w, WorldOne(), "World_0", {}, ShippedNavTilesPath(kWorldOnePath));
        while (!ready) driver.Frames(1);
    }
};

std::shared_ptr<Save> NewSave() {
    auto save = std::make_shared<Save>(Save::Shipped());
    save->InitializeWorldData(0, 0);
    return save;
}

void BM_WorldToWorldReady(benchmark::State& state) {
    const bool restore = state.range(0) != 0;
    std::shared_ptr<Save> played = NewSave();
    if (restore) Map_Scene first(played);  // every cutter node now has its record
    std::size_t nodes = 0;
    for (auto _ : state) {
        auto save = std::make_shared<Save>(*played);
        Map_Scene scene(save);
        nodes = scene.driver.world().FindAll<Object_Resources>().size();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_WorldToWorldReady)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FellTreeAmongPickups(benchmark::State& state) {
    Map_Scene scene(NewSave());
    eng::World& w = scene.driver.world();
    Base_Object& worker = w.CreateEntity("WORKER_1").AddComponent<Base_Object>();
    auto trees = w.FindAll<Object_Resources>();
    std::size_t next = 0;
    for (auto _ : state) {
        Object_Resources* tree = trees[next++ % trees.size()];
        if (!tree->m_IsAlive()) {
            state.PauseTiming();
            tree->Initialize(0, nullptr);
            state.ResumeTiming();
        }
        tree->Gathering(tree->m_MaxHp(), &worker);
    }
    state.counters["pickups"] = static_cast<double>(scene.driver.world().FindAll<Resources_Drop>().size());
}
BENCHMARK(BM_FellTreeAmongPickups)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
