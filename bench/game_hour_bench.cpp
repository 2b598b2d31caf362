// The hour's fast-forward: a new world-1 game left to automatic ordering for a whole game hour,
// headless and undrawn, started as `village --headless --simulate 3600 --auto-order` starts it
// (the first scene, no terms gate, the intro left to play, the shared random generator on its
// default seed). CPU time per game hour; also each hour of a long run, and an hour resumed from
// a save against the same hour played on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/entity.h"
#include "game/foundation/design_data.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/scriptable_object_holder.h"
#include "engine/physics/physics.h"
#include "game/scenes/scenes.h"
#include "game/units/beasts/beast.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "support/driver.h"
#include "support/temp_data_folder.h"

namespace {

constexpr double kHour = 3600;

// A driver with the first scene asked for, as the command line starts it; a saved game in the
// data folder is played on.
std::unique_ptr<testing_support::Driver> StartGame() {
    auto driver = std::make_unique<testing_support::Driver>();
    auto session = std::make_shared<game::Game_Session>();
    session->skipTermsGate = true;
    std::string error;
    session->design = game::Design_Data::Load(game::Design_Data::DefaultFolder(), error);
    session->design->game_Settings->gameSettingData.isAutomaticOrder = true;
    game::RegisterScenes(driver->world(), session);
    driver->world().scenes().Load(0);
    return driver;
}

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// The CPU seconds of an hour's two halves: the same frames as the whole hour in one run.
struct Halves {
    double first = 0, second = 0;
};

// CPU seconds of one more game hour, and of its halves when asked.
double TimedHour(testing_support::Driver& driver, Halves* halves = nullptr) {
    const double start = CpuSeconds();
    driver.Seconds(kHour / 2);
    const double half = CpuSeconds();
    driver.Seconds(kHour / 2);
    const double end = CpuSeconds();
    if (halves) *halves = {half - start, end - half};
    return end - start;
}

// What lives in the village at the end of an hour, so that an hour's cost can be read against
// what moves in it: the wild beasts the King knows, alive and dead waiting to be called back; the
// workers, animators and colliders switched on; the trigger contacts standing; and the colliders
// whose trigger pairs were looked for again, on average per frame of the hour; the navigation tiles
// built in the hour for obstacle changes, and those taken again from the ones built lately.
struct Census {
    int live = 0, dead = 0, workers = 0, animators = 0, colliders = 0, contacts = 0, navTiles = 0, navRetaken = 0;
    double searched = 0;
};

Census TakeCensus(const eng::World& world) {
    Census census;
    if (const game::King* king = game::King::Of(world))
        for (const eng::Ref<game::Beast>& b : king->allBeast)
            if (b && !b->isAggressive && !b->isUseInCutscene) ++(b->m_IsDead() ? census.dead : census.live);
    for (eng::Entity* e : world.FindAllEntities()) {
        for (game::Worker* w : e->GetComponents<game::Worker>()) census.workers += w->isActiveAndEnabled();
        for (eng::Animator* a : e->GetComponents<eng::Animator>()) census.animators += a->isActiveAndEnabled();
        for (eng::Collider* c : e->GetComponents<eng::Collider>()) census.colliders += c->isActiveAndEnabled();
    }
    return census;
}

// One more game hour: its CPU seconds (and its halves', when asked), and the census at its end.
double CensusedHour(testing_support::Driver& driver, Census& census, Halves* halves = nullptr) {
    const eng::Physics& physics = driver.world().Service<eng::Physics>();
    const std::uint64_t searches = physics.pairSearchCount();
    const std::int64_t frames = driver.world().time().frameCount;
    const eng::NavMesh& nav = driver.world().Service<eng::NavMesh>();
    const int tiles = nav.tilesBuilt(), retaken = nav.tilesRetaken();
    const double cpu = TimedHour(driver, halves);
    census = TakeCensus(driver.world());
    census.contacts = static_cast<int>(physics.contactCount());
    const std::int64_t played = driver.world().time().frameCount - frames;
    census.searched = played > 0 ? static_cast<double>(physics.pairSearchCount() - searches) / played : 0;
    // A mesh built again (another world) counts from naught.
    census.navTiles = nav.tilesBuilt() >= tiles ? nav.tilesBuilt() - tiles : nav.tilesBuilt();
    census.navRetaken = nav.tilesRetaken() >= retaken ? nav.tilesRetaken() - retaken : nav.tilesRetaken();
    return cpu;
}

void BM_GameHourAutoOrder(benchmark::State& state) {
    eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<testing_support::TempDataFolder>();
        auto driver = StartGame();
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

// Sixteen game hours of one new game: "hourN" is the CPU of hour N, "worst_over_first" the dearest
// hour against the first (a grown village should cost what moves in it, not what it has done);
// after hour N, "liveN" and "deadN" the wild beasts alive and dead, "workersN", "animatorsN" and
// "collidersN" those switched on, "contactsN" the trigger contacts standing, "searchedN" the
// colliders whose pairs were looked for per frame, "navtilesN" the navigation tiles built in it
// and "navretakenN" those taken again instead.
void BM_GameHoursAutoOrder(benchmark::State& state) {
    constexpr int kHours = 16;
    eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
    std::vector<double> hours;
    std::vector<Census> census;
    for (auto _ : state) {
        testing_support::TempDataFolder folder;
        auto driver = StartGame();
        driver->Frames(1);
        hours.clear();
        census.assign(kHours, {});
        for (int h = 0; h < kHours; ++h) hours.push_back(CensusedHour(*driver, census[h]));
        state.counters["colliders"] = driver->world().Service<eng::Physics>().colliderCount();
        state.PauseTiming();  // the teardown is no part of the run
        driver.reset();
        state.ResumeTiming();
    }
    eng::Log::SetSink({});
    for (int h = 0; h < kHours; ++h) {
        const std::string n = std::to_string(h + 1);
        state.counters["hour" + n] = hours[h];
        state.counters["live" + n] = census[h].live;
        state.counters["dead" + n] = census[h].dead;
        state.counters["workers" + n] = census[h].workers;
        state.counters["animators" + n] = census[h].animators;
        state.counters["colliders" + n] = census[h].colliders;
        state.counters["contacts" + n] = census[h].contacts;
        state.counters["searched" + n] = census[h].searched;
        state.counters["navtiles" + n] = census[h].navTiles;
        state.counters["navretaken" + n] = census[h].navRetaken;
    }
    state.counters["worst_over_first"] = *std::max_element(hours.begin(), hours.end()) / hours.front();
    state.SetLabel("CPU seconds of each game hour of one new world-1 game, --auto-order, undrawn");
}
BENCHMARK(BM_GameHoursAutoOrder)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime();

using Folder_Copy = std::map<std::filesystem::path, std::string>;

Folder_Copy CopyFolder(const std::string& path) {
    Folder_Copy out;
    for (const auto& f : std::filesystem::recursive_directory_iterator(path))
        if (f.is_regular_file()) {
            std::ifstream in(f.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            out[std::filesystem::relative(f.path(), path)] = bytes.str();
        }
    return out;
}

void RestoreFolder(const std::string& path, const Folder_Copy& copy) {
    std::filesystem::remove_all(path);
    for (const auto& [name, bytes] : copy) {
        const std::filesystem::path to = std::filesystem::path(path) / name;
        std::filesystem::create_directories(to.parent_path());
        std::ofstream(to, std::ios::binary) << bytes;
    }
}

// A new game played for some game hours and left (paused, which saves): `saved` is the data folder
// as left, and the game goes on in the driver returned.
std::unique_ptr<testing_support::Driver> PlayAndLeave(int hours, const std::string& folder, Folder_Copy& saved) {
    auto driver = StartGame();
    driver->Frames(1);
    driver->Seconds(hours * kHour);
    driver->Pause();
    driver->Frames(1);
    saved = CopyFolder(folder);
    return driver;
}

// N game hours played and paused (which saves); hour N+1 played on ("played_on"), then the
// paused save loaded in a new world and its hour N+1 played from the start ("resumed", start-up
// included). Each side's census after that hour ("played_on_..." and "resumed_...") says what
// moved in it. The halves apart ("..._first_half", the resumed one with the start-up, and
// "..._second_half", with "second_halves_ratio"): a restored village walks more at first, as
// the save holds no beasts (all come back alive and wander until hunted) nor newcomers (the
// deck deals them again), so the later half says what outlasts the restart.
void BM_ResumedHourAutoOrder(benchmark::State& state) {
    const int hoursBefore = static_cast<int>(state.range(0));
    eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
    double playedOn = 0, resumed = 0;
    Halves playedOnHalves, resumedHalves;
    Census playedOnCensus, resumedCensus;
    for (auto _ : state) {
        testing_support::TempDataFolder folder;
        Folder_Copy saved;
        {
            auto driver = PlayAndLeave(hoursBefore, folder.path(), saved);
            driver->Resume();
            playedOn = CensusedHour(*driver, playedOnCensus, &playedOnHalves);
        }
        RestoreFolder(folder.path(), saved);
        const double start = CpuSeconds();
        auto driver = StartGame();
        driver->Frames(1);
        CensusedHour(*driver, resumedCensus, &resumedHalves);
        resumed = CpuSeconds() - start;
        resumedHalves.first = resumed - resumedHalves.second;
    }
    eng::Log::SetSink({});
    state.counters["played_on"] = playedOn;
    state.counters["resumed"] = resumed;
    state.counters["resumed_over_played_on"] = resumed / playedOn;
    state.counters["played_on_first_half"] = playedOnHalves.first;
    state.counters["played_on_second_half"] = playedOnHalves.second;
    state.counters["resumed_first_half"] = resumedHalves.first;
    state.counters["resumed_second_half"] = resumedHalves.second;
    state.counters["second_halves_ratio"] = resumedHalves.second / playedOnHalves.second;
    for (const auto& [side, c] : {std::pair{"played_on_", playedOnCensus}, std::pair{"resumed_", resumedCensus}}) {
        const std::string s = side;
        state.counters[s + "colliders"] = c.colliders;
        state.counters[s + "contacts"] = c.contacts;
        state.counters[s + "workers"] = c.workers;
        state.counters[s + "animators"] = c.animators;
        state.counters[s + "live"] = c.live;
        state.counters[s + "dead"] = c.dead;
        state.counters[s + "searched"] = c.searched;
        state.counters[s + "navtiles"] = c.navTiles;
        state.counters[s + "navretaken"] = c.navRetaken;
    }
    state.SetLabel("CPU seconds of the hour after N of a new world-1 game, played on and resumed from its save");
}
BENCHMARK(BM_ResumedHourAutoOrder)->Arg(4)->Arg(15)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime();

// The start of the resumed hour alone: the save of N game hours (paused) loaded in a new world
// and its first game second played (world-ready comes within it), as often as the bench asks;
// "first_minute" is the CPU of the game minute after, for the start's cost over a played frame.
void BM_ResumedStartAfterHours(benchmark::State& state) {
    const int hoursBefore = static_cast<int>(state.range(0));
    eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
    testing_support::TempDataFolder folder;
    Folder_Copy saved;
    PlayAndLeave(hoursBefore, folder.path(), saved);
    double minute = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RestoreFolder(folder.path(), saved);
        state.ResumeTiming();
        auto driver = StartGame();
        driver->Frames(1);
        driver->Seconds(1);
        state.PauseTiming();  // the next minute and the teardown are no part of the start
        const double before = CpuSeconds();
        driver->Seconds(60);
        minute = CpuSeconds() - before;
        driver.reset();
        state.ResumeTiming();
    }
    eng::Log::SetSink({});
    state.counters["first_minute"] = minute;
    state.SetLabel("CPU of a start from the save of N hours of a new world-1 game, --auto-order, to its first second");
}
BENCHMARK(BM_ResumedStartAfterHours)->Arg(15)->Unit(benchmark::kMillisecond)->Iterations(8)->MeasureProcessCPUTime();


// One backup save of the village N game hours grown, played on (its world and every listener of
// the save point live), as the game writes one every half minute and more: wall time with the
// file's flush to disk, and the process CPU.
void BM_BackupSaveAfterHours(benchmark::State& state) {
    const int hoursBefore = static_cast<int>(state.range(0));
    eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
    testing_support::TempDataFolder folder;
    Folder_Copy saved;
    auto driver = PlayAndLeave(hoursBefore, folder.path(), saved);
    driver->Resume();
    driver->Frames(1);
    game::Save& save = *game::Scriptable_Object_Holder::Get()->m_Save();
    for (auto _ : state) benchmark::DoNotOptimize(save.SaveNow(false, true));
    eng::Log::SetSink({});
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder.path() + game::Save::kBackupFile));
    state.SetLabel("one backup save of the village after N hours of a new world-1 game, --auto-order");
}
BENCHMARK(BM_BackupSaveAfterHours)->Arg(15)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
