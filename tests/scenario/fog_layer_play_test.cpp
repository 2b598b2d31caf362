// Every fog object of world 1 sits on the fog layer: a worker's once-a-second reveal and the
// passing revealers of visitors and raiders look on that layer only, so one put elsewhere would
// never show.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/foundation/tags.h"
#include "game/units/beasts/beast.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/object_resources.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"

namespace {

TEST(FogLayerPlayTest, EveryFogObjectOfTheMapIsOnTheFogLayer) {
    testing_support::TempDataFolder folder;
    eng::Random::Global().Seed(77);
    testing_support::Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    eng::World& world = run.driver.world();
    ASSERT_NE(world.Instantiate("Beast_Boar"), nullptr);
    run.driver.Frames(2);
    int nodes = 0, beasts = 0;
    using Fog = game::Fog_Of_War_Object_SetActive;
    for (const Fog* fog : world.FindAll<Fog>(true)) {
        const eng::Entity& e = fog->entity();
        EXPECT_EQ(e.layer(), game::Layers::FogObject) << e.name();
        nodes += e.GetComponent<game::Object_Resources>() != nullptr;
        beasts += e.GetComponent<game::Beast>() != nullptr;
    }
    EXPECT_GT(nodes, 0);
    EXPECT_GT(beasts, 0);
}

}  // namespace
