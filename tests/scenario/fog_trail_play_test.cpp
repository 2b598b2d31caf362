// The fog a hired worker clears on its way stays cleared after a restart, in the real play scene
// on world 1: the worker's trail carries no key in the fog record, so only the fog tiles' saved
// masks bring it back; ground nobody walked stays dark. A visitor's passing revealer clears the
// fog picture where it goes as well.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/nav/nav_mesh.h"
#include "game/foundation/save.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/fog_of_war_shade.h"
#include "game/world/fog_of_war_temporary_revealer_container.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"

namespace {

using testing_support::Play_Run;

constexpr std::uint64_t kSeed = 5353;

// A point on the walkable ground, nearest the origin first, turning from the given angle, that
// the fog covers with 4 units of fog round it.
eng::Vec3 UnderTheFog(eng::World& world, float from) {
    const game::Fog_Of_War_Shade* shade = game::Fog_Of_War_Shade::Of(world);
    const auto fogged = [shade](eng::Vec3 p) {
        for (eng::Vec3 o : {eng::Vec3{0, 0, 0}, eng::Vec3{4, 0, 0}, eng::Vec3{-4, 0, 0}, eng::Vec3{0, 0, 4}, eng::Vec3{0, 0, -4}})
            if (shade->AlphaAt(p + o) < 0.5f) return false;
        return true;
    };
    eng::NavHit hit;
    for (float d = 10; d < 60; d += 2)
        for (float a = from; a < from + 3.14f; a += 0.1f) {
            const eng::Vec3 p{d * std::cos(a), 0, d * std::sin(a)};
            if (world.Service<eng::NavMesh>().SamplePosition(p, 0.05f, hit) && fogged(hit.position)) return hit.position;
        }
    ADD_FAILURE() << "no fogged ground";
    return {};
}

float Fog(eng::World& world, eng::Vec3 p) { return game::Fog_Of_War_Shade::Of(world)->AlphaAt(p); }

TEST(FogTrailPlayTest, GroundAHiredWorkerClearedIsStillClearAfterARestart) {
    testing_support::TempDataFolder folder;
    eng::Random::Global().Seed(kSeed);
    eng::Vec3 walked, untouched;
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        walked = UnderTheFog(run.driver.world(), 0);
        untouched = UnderTheFog(run.driver.world(), 3.14f);
        game::King* king = game::King::Of(run.world());
        game::Worker* w =
            king->AddWorker(game::Worker_Group_Type::Woodcutter, walked, nullptr, {.isIAPBought = true});
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->fog_Of_War_Revealer.get(), nullptr);
        // Where it stands at its fog step, its revealer clears the ground round it.
        w->transform().SetPosition(walked);
        w->fog_Of_War_Revealer->RevealWhereItStands();
        ASSERT_LT(Fog(run.world(), walked), 0.05f);
        ASSERT_GT(Fog(run.world(), untouched), 0.5f);
        run.driver.Seconds(2);  // the fog tiles take it in on their once-a-second refresh
        run.driver.Quit();
        run.driver.Frames(1);
        EXPECT_GT(run.save().GetWorldData()->fog_Of_War_Inventory.fowSaveDatas.size(), 0u);
    }
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    EXPECT_LT(Fog(run.world(), walked), 0.05f) << "the trail stays clear";
    EXPECT_GT(Fog(run.world(), untouched), 0.5f) << "ground nobody walked stays dark";
}

TEST(FogTrailPlayTest, APassingVisitorsRevealerClearsTheFogPictureOnItsWay) {
    testing_support::TempDataFolder folder;
    eng::Random::Global().Seed(kSeed);
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    const eng::Vec3 at = UnderTheFog(run.driver.world(), 1.5f);
    eng::Entity& actor = run.driver.world().CreateEntity("passer-by");
    actor.transform().SetPosition(at);
    game::Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(actor, true, 0, false);
    run.driver.Seconds(2.5);
    EXPECT_LT(Fog(actor.world(), at), 0.05f);
}

}  // namespace
