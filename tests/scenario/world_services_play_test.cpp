// The controllers of one world are services of that world: a second world alive beside the
// play scene sees none of them, and a reload of the play scene (the portal's way to travel)
// replaces them, so nothing of the old scene is reached through the new one. No program-wide
// reset is involved in either.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"
#include "game/exploration/museum_inside.h"
#include "game/foundation/relogin_reorder.h"
#include "game/requests/deck_step_runner.h"
#include "game/scenes/scenes.h"
#include "game/units/beasts/aggressive_beast_controller.h"
#include "game/units/beasts/beast_spawn.h"
#include "game/units/exploration_places.h"
#include "game/units/healing_no_house_queue.h"
#include "game/units/idle_position.h"
#include "game/units/king.h"
#include "game/units/king_unload_positions.h"
#include "game/units/worker_count.h"
#include "game/visitors/dailyman_controller.h"
#include "game/visitors/emergency_fund.h"
#include "game/visitors/review_man_controller.h"
#include "game/visitors/rewarded_request_controller.h"
#include "game/visitors/speed.h"
#include "game/visitors/wandering_worker.h"
#include "game/visitors/wiseman_controller.h"
#include "game/visitors/wiseman_healing_controller.h"
#include "game/visitors/wiseman_speed_controller.h"
#include "game/world/drop_resources_containers.h"
#include "game/world/fog_of_war_shade.h"
#include "game/world/need_more_land.h"
#include "game/world/resource_priority.h"
#include "game/world/upgrade_controller.h"
#include "game/world/world_controller.h"
#include "scenario/play_run.h"

namespace {

using testing_support::Play_Run;

// Checks that each listed controller is found through the world that holds it and through no
// other. Each entry of a shared table pairs a name for failure messages with a function that asks
// a given world for one controller type. The test takes the play scene's controllers, asks a
// second world for the same types, then loads the loading scene and waits for the play scene to
// return. The order matters: the references taken at the start are compared while the scene lives
// and must be empty once it has gone.
struct Controller {
    const char* name;
    std::function<eng::Component*(const eng::World&)> of;
};

template <class T>
Controller Of(const char* name) {
    // The lambda captures nothing and asks the world anew at each call, so one entry serves any
    // world, before and after a reload. Its return type converts each T pointer to the common
    // base, which lets different controllers share one table.
    return {name, [](const eng::World& w) -> eng::Component* { return T::Of(w); }};
}

const std::vector<Controller>& Controllers() {
    using namespace game;
    // Built once and in fixed order, so index i here and before[i] in the test mean the same
    // controller.
    static const std::vector<Controller> all = {
        Of<King>("King"), Of<King_Map>("King_Map"), Of<World_Controller>("World_Controller"),
        Of<Deck_Step_Runner>("Deck_Step_Runner"), Of<Beast_Spawn>("Beast_Spawn"),
        Of<Aggressive_Beast_Controller>("Aggressive_Beast_Controller"), Of<Resource_Priority>("Resource_Priority"),
        Of<Need_More_Land>("Need_More_Land"), Of<Fog_Of_War_Shade>("Fog_Of_War_Shade"),
        Of<Drop_Resources_Containers>("Drop_Resources_Containers"), Of<Upgrade_Controller>("Upgrade_Controller"),
        Of<Museum_Base>("Museum_Base"), Of<Museum_Inside>("Museum_Inside"), Of<ReLogin_ReOrder>("ReLogin_ReOrder"),
        Of<Idle_Position>("Idle_Position"), Of<King_Unload_Positions>("King_Unload_Positions"),
        Of<Worker_Count>("Worker_Count"), Of<Healing_No_House_Queue>("Healing_No_House_Queue"),
        Of<Dailyman_Controller>("Dailyman_Controller"), Of<ReviewManController>("ReviewManController"),
        Of<Rewarded_Request_Controller>("Rewarded_Request_Controller"), Of<Wiseman_Controller>("Wiseman_Controller"),
        Of<Wiseman_Healing_Controller>("Wiseman_Healing_Controller"),
        Of<Wiseman_Speed_Controller>("Wiseman_Speed_Controller"), Of<Wandering_Worker>("Wandering_Worker"),
        Of<Emergency_Fund>("Emergency_Fund"), Of<Speed>("Speed"),
    };
    return all;
}

TEST(WorldServicesPlay, AnotherWorldAndAReloadedSceneSeeNoneOfTheOldControllers) {
    Play_Run run;
    run.session->skipTermsGate = true;  // the loading scene goes on to the play scene
    ASSERT_TRUE(run.UntilReady());
    std::vector<eng::Ref<eng::Component>> before;
    for (const Controller& c : Controllers()) {
        eng::Component* mine = c.of(run.world());
        // A null here must be reported at once: an empty reference would pass both the comparison
        // and the "outlived" check below. EXPECT lets the loop go on, so before keeps one entry
        // per controller.
        EXPECT_NE(mine, nullptr) << c.name << " is part of the play scene";
        before.emplace_back(mine);
    }

    {
        eng::World other;
        for (const Controller& c : Controllers())
            EXPECT_EQ(c.of(other), nullptr) << c.name << " of the play scene seen from another world";
    }
    // Runs after the other world is destroyed, so neither its making nor its end may have changed
    // what the play scene's world answers.
    for (std::size_t i = 0; i < Controllers().size(); ++i)
        EXPECT_EQ(Controllers()[i].of(run.world()), before[i].get()) << Controllers()[i].name;

    // As the portal travels: the loading scene, which brings the play scene back.
    run.world().scenes().Load(game::kLoadingSceneName);
    // One frame only: the old scene must be gone by then, and the play scene not yet back, or the
    // null check below would fail.
    run.driver.Frames(1);
    for (std::size_t i = 0; i < Controllers().size(); ++i) {
        EXPECT_FALSE(before[i]) << Controllers()[i].name << " outlived its scene";
        EXPECT_EQ(Controllers()[i].of(run.world()), nullptr) << Controllers()[i].name << " seen from the loading scene";
    }
    // Stops at the first frame with a King, or after 1800 frames, when the assertion below ends
    // the test.
    for (int i = 0; i < 1800 && !game::King::Of(run.world()); ++i) run.driver.Frames(1);
    ASSERT_NE(game::King::Of(run.world()), nullptr) << "the play scene came back";
    // The wait above looks for the King alone; the other controllers get two more frames to
    // appear.
    run.driver.Frames(2);
    for (const Controller& c : Controllers()) EXPECT_NE(c.of(run.world()), nullptr) << c.name << " of the new scene";
}

}  // namespace
