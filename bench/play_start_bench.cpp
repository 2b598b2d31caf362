// Start-up to world-ready on the first shipped world: the save loaded (none yet), the first world
// set up, its open zones spawned into nodes, and the frames of a spawned world afterwards.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/log.h"
#include "game/foundation/design_data.h"
#include "game/scenes/scenes.h"
#include "game/world/world_controller.h"
#include "support/driver.h"
#include "support/temp_data_folder.h"

namespace {

struct Started {
    testing_support::TempDataFolder folder;
    testing_support::Driver driver;
    bool ready = false;

    Started() {
        std::string error;
        auto session = std::make_shared<game::Game_Session>();
        session->design = game::Design_Data::Load(game::Design_Data::DefaultFolder(), error);
        game::RegisterScenes(driver.world(), session);
        game::World_Controller::onInit.Add([this] { ready = true; });
        driver.world().scenes().Load(game::kPlaySceneName);
    }
    void UntilReady() {
        while (!ready) driver.Frames(1);
    }
};

void BM_StartUpToWorldReady(benchmark::State& state) {
    eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
    for (auto _ : state) {
        Started run;
        run.UntilReady();
        benchmark::DoNotOptimize(run.ready);
    }
    eng::Log::SetSink({});
}
BENCHMARK(BM_StartUpToWorldReady)->Unit(benchmark::kMillisecond);

void BM_SpawnedWorldFrame(benchmark::State& state) {
    eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
    Started run;
    run.UntilReady();
    run.driver.Frames(5);
    for (auto _ : state) run.driver.Frames(1);
    state.SetLabel("per frame, zones 0 to 3 open");
    eng::Log::SetSink({});
}
BENCHMARK(BM_SpawnedWorldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
