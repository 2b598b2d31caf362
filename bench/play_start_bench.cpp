// Start-up to world-ready on each shipped world: the save loaded, the world set up, its open zones
// spawned into nodes, and the frames of a spawned world afterwards. A start with its world's
// navigation tiles kept in the data folder (every start after the first) and a first start
// without them. And the frames of opening one of the outer zones of world 1 (its markers spawned
// into nodes in one frame).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "game/foundation/design_data.h"
#include "game/foundation/save.h"
#include "game/scenes/scenes.h"
#include "game/world/object_resources.h"
#include "game/world/world_controller.h"
#include "game/world/zone.h"
#include "support/driver.h"
#include "support/temp_data_folder.h"

namespace {

using Files_Of = std::map<std::string, std::string>;

struct Started {
    testing_support::TempDataFolder folder;
    testing_support::Driver driver;
    std::shared_ptr<game::Game_Session> session = std::make_shared<game::Game_Session>();
    bool ready = false;

    explicit Started(const Files_Of& files = {}) {
        for (const auto& [name, text] : files) folder.files().WriteText(name, text);
        std::string error;
        session->design = game::Design_Data::Load(game::Design_Data::DefaultFolder(), error);
        game::RegisterScenes(driver.world(), session);
        game::World_Controller::onInit.Add([this] { ready = true; });
        driver.world().scenes().Load(game::kPlaySceneName);
    }
    void UntilReady() {
        while (!ready) driver.Frames(1);
    }
    Files_Of Left() {
        Files_Of out;
        for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = "/" + e.path().filename().string();
            out[name] = folder.files().ReadText(name).value_or("");
        }
        return out;
    }
};

// What the data folder holds before a start on `world` (from 0): a save of that world, and
// unless `cold`, the tiles its first start kept.
Files_Of Before(int world, bool cold) {
    Files_Of files;
    if (world > 0) {
        Started first;
        first.UntilReady();
        first.session->save->currentWorld = world;
        first.session->save->SaveNow();
        files[game::Save::kSaveFile] = first.Left().at(game::Save::kSaveFile);
    }
    if (cold) return files;
    Started warm(files);
    warm.UntilReady();
    for (auto& [name, text] : warm.Left())
        if (name.rfind("/nav_tiles", 0) == 0) files[name] = text;
    return files;
}

void BM_StartUpToWorldReady(benchmark::State& state) {
    eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
    const int world = static_cast<int>(state.range(0));
    const bool cold = state.range(1) == 0;
    const Files_Of files = Before(world, cold);
    for (auto _ : state) {
        auto run = std::make_unique<Started>(files);
        run->UntilReady();
        benchmark::DoNotOptimize(run->ready);
        state.PauseTiming();  // the teardown is no part of the start
        run.reset();
        state.ResumeTiming();
    }
    state.SetLabel("world " + std::to_string(world + 1) + (cold ? ", first start (no kept tiles)" : ", tiles kept"));
    eng::Log::SetSink({});
}
BENCHMARK(BM_StartUpToWorldReady)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->ArgNames({"world", "kept"})
    ->Unit(benchmark::kMillisecond);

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

game::Zone* ZoneNumbered(eng::World& world, int number) {
    for (game::Zone* z : world.FindAll<game::Zone>())
        if (z->m_Zone() == number) return z;
    return nullptr;
}

// From the call to open the zone to the frame after its nodes stand (carved into the navigation).
void BM_ZoneOpeningFrames(benchmark::State& state) {
    eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
    const int number = static_cast<int>(state.range(0));
    std::size_t spawned = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<Started>();
        run->UntilReady();
        run->driver.Frames(5);
        game::Zone* zone = ZoneNumbered(run->driver.world(), number);
        const std::size_t before = run->driver.world().FindAll<game::Object_Resources>().size();
        state.ResumeTiming();
        zone->Spawn();
        while (!zone->m_IsSpawned()) run->driver.Frames(1);
        run->driver.Frames(1);
        state.PauseTiming();
        spawned = run->driver.world().FindAll<game::Object_Resources>().size() - before;
        run.reset();
        state.ResumeTiming();
    }
    state.counters["nodes"] = static_cast<double>(spawned);
    state.SetLabel("world 1, zone " + std::to_string(number) + " opened");
    eng::Log::SetSink({});
}
BENCHMARK(BM_ZoneOpeningFrames)->DenseRange(4, 6)->Unit(benchmark::kMillisecond)->Iterations(5);
