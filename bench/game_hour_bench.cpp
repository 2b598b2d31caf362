// The hour's fast-forward: a new world-1 game left to automatic ordering for a whole game hour,
// headless and undrawn, started as `village --headless --simulate 3600 --auto-order` starts it
// (the first scene, no terms gate, the intro left to play, the shared random generator on its
// default seed). CPU time per game hour.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "game/foundation/design_data.h"
#include "game/foundation/game_settings.h"
#include "game/scenes/scenes.h"
#include "support/driver.h"
#include "support/temp_data_folder.h"

namespace {

constexpr double kHour = 3600;

void BM_GameHourAutoOrder(benchmark::State& state) {
    eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<testing_support::TempDataFolder>();
        auto driver = std::make_unique<testing_support::Driver>();
        auto session = std::make_shared<game::Game_Session>();
        session->skipTermsGate = true;
        std::string error;
        session->design = game::Design_Data::Load(game::Design_Data::DefaultFolder(), error);
        session->design->game_Settings->gameSettingData.isAutomaticOrder = true;
        game::RegisterScenes(driver->world(), session);
        driver->world().scenes().Load(0);
        state.ResumeTiming();
        driver->Frames(1);
        driver->Seconds(kHour);
        state.PauseTiming();  // the teardown is no part of the hour
        driver.reset();
        folder.reset();
        state.ResumeTiming();
    }
    eng::Log::SetSink({});
    state.SetLabel("CPU per game hour: a whole hour of a new world-1 game, --auto-order, undrawn");
}
BENCHMARK(BM_GameHourAutoOrder)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime();

}  // namespace
