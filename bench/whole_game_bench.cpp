// Whole-game figures on world 1, headless, from a grown village: every zone open (so every node
// has its damage record and every fog tile its saved mask) and a roster of workers, each with a
// work under way over the nodes nearest in the record list. Measured: a returning start to
// world-ready just after leaving and a week later, the return of focus after a week away, save
// and load of that save, and a frame with every zone open.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/render/png.h"
#include "engine/render/texture.h"
#include "game/foundation/save.h"
#include "game/world/node_key.h"
#include "game/world/object_resources.h"
#include "game/world/zone.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"

namespace {

using testing_support::Play_Run;

constexpr int kWeek = 7 * 86400;
constexpr int kWorkers = 60;
constexpr int kTargetsPerWork = 8;
constexpr int kFogTiles = 64;
constexpr int kFogTileSize = 64;  // pixels, as a tile's capture

struct Quiet_Log {
    Quiet_Log() { eng::Log::SetSink([](eng::LogLevel, const std::string&) {}); }
    ~Quiet_Log() { eng::Log::SetSink({}); }
};

// Steps until every zone of the world has spawned its markers into nodes.
void UntilAllZonesSpawned(Play_Run& run, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
        bool all = true;
        for (game::Zone* z : run.driver.world().FindAll<game::Zone>()) all = all && z->m_IsSpawned();
        if (all) return;
        run.driver.Frames(1);
    }
}

void AddWorkersAndWork(game::Save::Data& world) {
    const auto& keys = world.save_Damaged_Resources.m_DictDamagedRes().keys();
    for (int i = 0; i < kWorkers; ++i) {
        const std::string n = std::to_string(i + 1);
        const auto type = static_cast<game::Worker_Group_Type>(i % 4);
        world.save_Workers.AddWorker(type, i % 2 == 1, n, "GROUP_" + std::to_string(i / 3));
        game::Save_Work_Lists::WorkData work;
        work.uid = "WORK_" + n;
        work.workerUID = "WORKER_" + n;
        work.worker_Group_Type = type;
        for (int t = 0; t < kTargetsPerWork && !keys.empty(); ++t) {
            game::Save_Work_Lists::WorkData::ResourceData row;
            row.uid = keys[static_cast<std::size_t>(i * kTargetsPerWork + t) % keys.size()];
            row.rewardAmount = 3;
            row.maxHP = 12;
            row.maxCleaningHP = 6;
            row.isCleaning = t % 3 == 2;
            work.resourceDatas.push_back(row);
        }
        world.save_Work_Lists.AddWorkRecord(work);
    }
}

// The scene has no fog tiles yet: masks as tiles leave them, a revealed disc each, under the
// keys of tiles side by side.
void AddFogTiles(game::Save::Data& world) {
    for (int i = 0; i < kFogTiles; ++i) {
        eng::Texture mask(kFogTileSize, kFogTileSize, eng::PixelFormat::Alpha8);
        const float r = 8.0f + static_cast<float>(i % 24);
        for (int y = 0; y < kFogTileSize; ++y)
            for (int x = 0; x < kFogTileSize; ++x) {
                const float dx = static_cast<float>(x - i % kFogTileSize), dy = static_cast<float>(y - 32);
                mask.pixels()[static_cast<std::size_t>(y * kFogTileSize + x)] = dx * dx + dy * dy < r * r ? 255 : 0;
            }
        const eng::Vec3 at{static_cast<float>(i % 8) * 4, 0, static_cast<float>(i / 8) * 4};
        world.fog_Of_War_Inventory.fowSaveDatas.Set(game::FogTileKey(at), {eng::EncodePng(mask)});
    }
}

// The data folder of the grown village, left (paused, then killed) at `leftAt`.
struct Grown_Village {
    Quiet_Log quiet;
    testing_support::TempDataFolder folder;
    eng::SysTime leftAt;

    Grown_Village() {
        {
            Play_Run first;
            first.UntilReady();
            first.save().datas[0].lastEnabledZone = static_cast<int>(first.driver.world().FindAll<game::Zone>().size()) - 1;
            first.driver.Quit();
            first.driver.Frames(1);
        }
        Play_Run grown;
        grown.UntilReady();
        UntilAllZonesSpawned(grown);
        AddWorkersAndWork(grown.save().datas[0]);
        AddFogTiles(grown.save().datas[0]);
        grown.driver.Pause();  // the fog tiles and the save are written on leaving
        grown.driver.Frames(1);
        leftAt = grown.driver.clock().UtcNow();
        text = folder.files().ReadText(game::Save::kSaveFile).value_or("");
    }
    // Back to the save as left, for a benchmark whose runs wrote over it.
    void Restore() {
        folder.files().WriteText(game::Save::kSaveFile, text);
        folder.files().Delete(game::Save::kBackupFile);
    }
    std::string text;
};

Grown_Village& Village() {
    static Grown_Village v;
    return v;
}

void CountSave(benchmark::State& state, const game::Save& save, std::size_t bytes) {
    const game::Save::Data& w = save.datas.at(0);
    state.counters["save_KB"] = static_cast<double>(bytes) / 1024.0;
    state.counters["damage_records"] = static_cast<double>(w.save_Damaged_Resources.m_DictDamagedRes().size());
    state.counters["workers"] = static_cast<double>(w.save_Workers.datas.size());
    state.counters["fog_tiles"] = static_cast<double>(w.fog_Of_War_Inventory.fowSaveDatas.size());
}

game::Save Parsed(const std::string& text) {
    game::Save save = game::Save::Shipped();
    eng::json::ReadOverwrite(text, save);
    return save;
}

void BM_ReturningStartToWorldReady(benchmark::State& state) {
    Grown_Village& v = Village();
    v.Restore();
    const int away = static_cast<int>(state.range(0));
    std::size_t nodes = 0;
    for (auto _ : state) {
        auto run = std::make_unique<Play_Run>(v.leftAt + std::chrono::seconds(away));
        run->UntilReady();
        state.PauseTiming();  // the count and the teardown are no part of the start
        nodes = run->driver.world().FindAll<game::Object_Resources>().size();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.SetLabel(away ? "a week away, every zone open" : "at once, every zone open");
}
BENCHMARK(BM_ReturningStartToWorldReady)->Arg(0)->Arg(kWeek)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FocusReturnAfterAWeek(benchmark::State& state) {
    Grown_Village& v = Village();
    v.Restore();
    Play_Run run(v.leftAt);
    run.UntilReady();
    UntilAllZonesSpawned(run);
    int returns = 0;
    game::Play_Scene_Controller::onFocus.Add([&returns] { ++returns; });
    for (auto _ : state) {
        state.PauseTiming();
        run.driver.Pause();  // writes the save; not measured
        run.driver.Frames(1);
        run.driver.clock().AdvanceSeconds(kWeek);
        const int before = returns;
        state.ResumeTiming();
        run.driver.Resume();
        while (returns == before) run.driver.Frames(1);
    }
    state.SetLabel("resume to onFocus, every zone open");
}
BENCHMARK(BM_FocusReturnAfterAWeek)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_WriteLargeSaveText(benchmark::State& state) {
    game::Save save = Parsed(Village().text);
    std::size_t bytes = 0;
    for (auto _ : state) bytes = eng::json::Write(save).size();
    CountSave(state, save, bytes);
}
BENCHMARK(BM_WriteLargeSaveText)->Unit(benchmark::kMillisecond);

// The whole save: worker mirror, text, atomic write with its flush to disk.
void BM_SaveLargeSave(benchmark::State& state) {
    Grown_Village& v = Village();
    v.Restore();
    game::Save save = Parsed(v.text);
    for (auto _ : state) benchmark::DoNotOptimize(save.SaveNow());
    CountSave(state, save, v.text.size());
}
BENCHMARK(BM_SaveLargeSave)->Unit(benchmark::kMillisecond);

// The start-up load: both files read and parsed, the newer chosen and read into the save.
void BM_LoadLargeSave(benchmark::State& state) {
    Grown_Village& v = Village();
    v.Restore();
    v.folder.files().WriteText(game::Save::kBackupFile, v.text);
    game::Save save = game::Save::Shipped();
    for (auto _ : state) {
        save = game::Save::Shipped();
        save.LoadGameProgress(std::function<void()>{});
    }
    CountSave(state, save, v.text.size());
}
BENCHMARK(BM_LoadLargeSave)->Unit(benchmark::kMillisecond);

void BM_AllZonesOpenFrame(benchmark::State& state) {
    Village().Restore();
    Play_Run run(Village().leftAt);
    run.UntilReady();
    UntilAllZonesSpawned(run);
    run.driver.Frames(60);
    for (auto _ : state) run.driver.Frames(1);
    state.counters["nodes"] = static_cast<double>(run.driver.world().FindAll<game::Object_Resources>().size());
    state.counters["entities"] = static_cast<double>(run.driver.world().entityCount());
    state.SetLabel("per frame, every zone of world 1 open");
}
BENCHMARK(BM_AllZonesOpenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
