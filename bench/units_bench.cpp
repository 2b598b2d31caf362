// Units on world 1 with every zone open: the frame with 150 woodcutters walking and working
// beside the same frame without them, the frame with wild beasts idling and wandering, shown or
// under the fog, and path queries on the world's mesh.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/device_info.h"
#include "engine/nav/nav_mesh.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/beast_spawn.h"
#include "game/units/unit_templates.h"
#include "game/units/worker.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/units/worker_command.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_action_position.h"
#include "game/world/zone.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"
#include "path_timing.h"

namespace {

using testing_support::Play_Run;

struct Quiet_Log {
    Quiet_Log() { eng::Log::SetSink([](eng::LogLevel, const std::string&) {}); }
    ~Quiet_Log() { eng::Log::SetSink({}); }
};

// Sends each worker whose order ended to the next tree with a free stand slot, felled trees
// grown back first, so the work never runs out however long the benchmark runs.
class Endless_Work : public game::Worker_Group {
public:
    std::vector<game::Object_Resources*> trees;
    std::size_t next = 0;
    bool IsJobDone(game::Worker* worker, bool) override {
        Send(*worker);
        return false;
    }
    void Send(game::Worker& w) {
        for (std::size_t i = 0; i < trees.size(); ++i) {
            game::Object_Resources* t = trees[next++ % trees.size()];
            auto* slots = t->entity().GetComponent<game::Object_Resources_Action_Position>();
            if (!slots || slots->inUsedPoints.size() >= slots->standOffsets.size()) continue;
            if (!t->m_IsAlive()) t->Initialize(0, nullptr);  // grown back, so the work never runs out
            // Told again when the tree is gone by the time it comes back from delivering.
            w.m_ObjectCommand()->OrderToAction(t, [this, &w] { Send(w); });
            return;
        }
    }
};

// World 1 with every zone spawned, in a data folder of its own.
struct Open_World {
    Quiet_Log quiet;
    testing_support::TempDataFolder folder;
    std::unique_ptr<Play_Run> run;

    Open_World() {
        // The same install every run, so that each run plays the same village.
        folder.files().WriteText(eng::DeviceInfo::kInstallIdFile, std::string(eng::DeviceInfo::kInstallIdLength, '5') + "\n");
        {
            Play_Run first;
            first.UntilReady();
            first.save().datas[0].lastEnabledZone = static_cast<int>(first.driver.world().FindAll<game::Zone>().size()) - 1;
            first.driver.Quit();
            first.driver.Frames(1);
        }
        run = std::make_unique<Play_Run>();
        run->UntilReady();
        for (int i = 0; i < 3000; ++i) {
            bool all = true;
            for (game::Zone* z : run->driver.world().FindAll<game::Zone>()) all = all && z->m_IsSpawned();
            if (all) break;
            run->driver.Frames(1);
        }
        run->driver.Frames(60);
    }
    eng::World& world() { return run->driver.world(); }
};

void BM_AllZonesOpenFrameWithWorkers(benchmark::State& state) {
    Open_World open;
    eng::World& w = open.world();
    const int count = static_cast<int>(state.range(0));
    auto& group = w.CreateEntity("Bench Group").AddComponent<Endless_Work>();
    for (game::Object_Resources* n : w.FindAll<game::Object_Resources>())
        if (n->m_WorkerGroupType() == game::Worker_Group_Type::Woodcutter && n->m_IsAlive()) group.trees.push_back(n);
    game::Scriptable_Object_Holder* holder = game::Scriptable_Object_Holder::Get();
    // No group sends a part load home yet: every pickup is a full load, so workers keep going.
    holder->m_GameSettings()->gameSettingData.workerMaxInventoryMultiplierWoodcutter = 1;
    const game::Worker_Data* data = holder->m_GameDatabase()->GetWorkerByType(game::Worker_Group_Type::Woodcutter);
    const float speed = holder->m_GameSettings()->gameSettingData.workerBaseSpeed;
    for (int i = 0; i < count; ++i) {
        // The game's worker, with its tap target, as the King hires one.
        game::Worker& worker = *w.Instantiate(game::kWorkerTemplate)->GetComponent<game::Worker>();
        worker.transform().SetPosition({static_cast<float>(i % 10) - 5, 0, static_cast<float>(i / 10) * 0.5f - 4});
        worker.Initialize(data, game::Worker_Group_Type::Woodcutter, speed, &group, i % 2 == 1);
        worker.fog_Of_War_Revealer->m_IsRevealable(true);  // as the King's hire does
        game::DressWorker(worker, game::Worker_Group_Type::Woodcutter, "");
        group.Send(worker);
    }
    open.run->driver.Frames(300);  // every worker on its way or at work
    for (auto _ : state) open.run->driver.Frames(1);
    int working = 0, slotless = 0, moving = 0, loaded = 0, targeted = 0;
    for (game::Worker* worker : w.FindAll<game::Worker>()) {
        working += worker->m_ObjectState().m_State() != game::Object_State::State::Idle || !worker->m_PickUpDatas().empty();
        slotless += worker->m_ObjectCommand()->m_TargetToMove() == nullptr && worker->m_ObjectCommand()->m_HeldStandPoint() < 0;
        moving += worker->m_ObjectMovement()->m_IsMoving();
        loaded += worker->m_ObjectInventory().currentResources > 0;
        targeted += worker->m_ObjectCommand()->m_TargetResource() != nullptr;
    }
    state.counters["trees"] = static_cast<double>(group.trees.size());
    state.counters["slotless"] = slotless;
    state.counters["moving"] = moving;
    state.counters["loaded"] = loaded;
    state.counters["targeted"] = targeted;
    state.counters["workers"] = count;
    state.counters["busy"] = working;
    state.SetLabel("per frame, every zone of world 1 open");
}
// As many frames at every count: the village keeps changing as it is played, so a count timed for
// a span of its own would be timed in another village.
BENCHMARK(BM_AllZonesOpenFrameWithWorkers)->Arg(0)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// What living wild beasts cost a frame: count boars out on the first level's ring, shown (each
// idles, then wanders round where it stood) or left under the fog (each waits to be shown).
void BM_WildBeastsFrame(benchmark::State& state) {
    Open_World open;
    eng::World& w = open.world();
    const int count = static_cast<int>(state.range(0));
    const bool shown = state.range(1) == 1;
    game::Beast_Spawn* spawn = game::Beast_Spawn::Of(w);
    std::vector<game::Beast*> beasts;
    for (int i = 0; i < count && spawn; ++i) {
        eng::Entity* e = w.Instantiate("Beast_Boar");
        if (!e) break;
        e->transform().SetPosition(spawn->GetRandomSpawnPointTransform(1));
        beasts.push_back(e->GetComponent<game::Beast>());
    }
    open.run->driver.Frames(2);
    if (shown)
        for (game::Beast* b : beasts) b->m_FogOfWarObjectSetActive()->RevealIfNeed();
    open.run->driver.Frames(600);  // every shown one through its first pause
    for (auto _ : state) open.run->driver.Frames(1);
    int visible = 0, moving = 0;
    for (game::Beast* b : beasts) {
        visible += b->m_FogOfWarObjectSetActive()->m_IsActive();
        moving += b->m_ObjectMovement()->m_IsMoving();
    }
    state.counters["beasts"] = static_cast<double>(beasts.size());
    state.counters["shown"] = visible;
    state.counters["moving"] = moving;
    state.SetLabel(shown ? "per frame, boars shown" : "per frame, boars under the fog");
}
BENCHMARK(BM_WildBeastsFrame)
    ->Args({0, 0})
    ->Args({60, 0})
    ->Args({60, 1})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20000);

void BM_PathQueryWorld1(benchmark::State& state) {
    Open_World open;
    eng::NavMesh& mesh = open.world().Service<eng::NavMesh>();
    const std::vector<bench::Trip> trips = bench::DrawTrips([&](eng::Vec3 p, eng::Vec3& out) {
        eng::NavHit hit;
        if (!mesh.SamplePosition(p, 0.5f, hit)) return false;
        out = hit.position;
        return true;
    });
    bench::TimePathQueries(state, trips,
                           [&](eng::Vec3 from, eng::Vec3 to, eng::NavPath& path) { mesh.CalculatePath(from, to, path); });
}
BENCHMARK(BM_PathQueryWorld1)->Unit(benchmark::kMicrosecond);

}  // namespace
