// One tap on the map, headless on world 1 after the start, as the village grows: on a worker
// with no group (the newcomer's tap) and on a group's request bubble while another request is
// open (so the tap is heard and refused). The argument is the number of extra workers or groups;
// a tap goes to its one receiver, so its cost should not grow with it.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/platform/haptics.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/presentation/touch_tap.h"
#include "game/requests/build_requests.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/groups/king_groups.h"
#include "game/units/groups/worker_group.h"
#include "game/units/unit_templates.h"
#include "scenario/play_run.h"
#include "support/group_bubble.h"
#include "support/temp_data_folder.h"

namespace {

using testing_support::Play_Run;

struct Quiet_Game {
    Quiet_Game() {
        eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
        eng::Haptics::SetPlayer([](eng::Haptics::Pulse) {});
    }
    ~Quiet_Game() {
        eng::Haptics::SetPlayer({});
        eng::Log::SetSink({});
    }
};

void Taps(benchmark::State& state, Play_Run& run, const std::vector<eng::Entity*>& targets) {
    run.driver.Frames(1);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(game::Touch_Tap::TapTagged(*targets[i++ % targets.size()]));
}

void BM_TapNewcomer(benchmark::State& state) {
    Quiet_Game quiet;
    testing_support::TempDataFolder folder;
    Play_Run run;
    if (!run.UntilReady()) return state.SkipWithError("the game never got ready");
    std::vector<eng::Entity*> taps;
    for (int i = 0; i < state.range(0); ++i) {
        eng::Entity* body = run.driver.world().Instantiate(game::kWorkerTemplate);
        taps.push_back(&body->transform().Find("Tap")->entity());
    }
    Taps(state, run, taps);
}
BENCHMARK(BM_TapNewcomer)->Arg(10)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_TapGroupBubble(benchmark::State& state) {
    Quiet_Game quiet;
    testing_support::TempDataFolder folder;
    Play_Run run;
    if (!run.UntilReady()) return state.SkipWithError("the game never got ready");
    eng::World& world = run.driver.world();
    // Another group holds the panel, so every tap is refused once heard.
    game::Worker_Group& busy = game::CreateWorkerGroupObject(world);
    busy.isUsingRequestPanel = true;
    game::King_Groups::Of(world).worker_Groups.emplace_back(&busy);
    std::vector<eng::Entity*> taps;
    for (int i = 0; i < state.range(0); ++i)
        taps.push_back(testing_support::BubbleOf(game::CreateWorkerGroupObject(world))->objTapListener.get());
    Taps(state, run, taps);
}
BENCHMARK(BM_TapGroupBubble)->Arg(10)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
