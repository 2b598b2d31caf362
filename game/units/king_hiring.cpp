// New groups, hiring and the free miner. Every source of a new worker (an accepted newcomer, a
// bought offer, the merchant, the free miner, a restored save, the debug cheat) goes through
// AddWorker.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/presentation/camera_follow_target.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/hunter.h"
#include "game/units/idle_position.h"
#include "game/units/king.h"
#include "game/units/stamina.h"
#include "game/units/worker_hurt.h"
#include "game/units/unit_templates.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/units/worker_tick.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/map_feedback.h"
#include "game/world/object_resources.h"
#include "game/units/groups/king_groups.h"

namespace game {

const std::vector<eng::Ref<Worker_Group>>& King::m_worker_Groups() { return King_Groups::Of(world()).worker_Groups; }

Worker_Group* King::GetFreeSpaceWorkerGroup(Worker_Group_Type type, const std::string& workerGroupName) {
    auto& roster = King_Groups::Of(world()).worker_Groups;
    std::erase_if(roster, [](const eng::Ref<Worker_Group>& g) { return !g; });
    for (const eng::Ref<Worker_Group>& g : roster)
        if (g->worker_Group_Type == type && !g->m_IsFull()) return g.get();
    Worker_Group* group = NewWorkerGroup(type, workerGroupName);
    // A group of a name seen before keeps its saved stamina, within the class's maximum.
    if (Stamina* stamina = Stamina::Of(*group)) stamina->UnexpectedStaminaOversizeCheck();
    return group;
}

Worker_Group* King::NewWorkerGroup(Worker_Group_Type type, const std::string& workerGroupName) {
    if (!toParentWorkerGroup) eng::Log::Warning("toParentWorkerGroup is null");
    eng::Transform* parent = toParentWorkerGroup ? &toParentWorkerGroup->transform() : nullptr;
    auto& roster = King_Groups::Of(world()).worker_Groups;
    const std::string name =
        workerGroupName.empty() ? "Worker Group #" + std::to_string(roster.size()) : workerGroupName;
    // The requests register the real group; without them (tools, unit tests) a plain group
    // holds its members and takes no work.
    Worker_Group* group = nullptr;
    if (world().HasTemplate(kWorkerGroupTemplate))
        if (eng::Entity* e = world().Instantiate(kWorkerGroupTemplate, parent)) group = e->GetComponent<Worker_Group>();
    if (!group) group = &world().CreateEntity(name, parent).AddComponent<Worker_Group>();
    group->entity().SetName(name);
    group->worker_Group_Type = type;
    if (!group->toParent) group->toParent = &group->entity();
    roster.emplace_back(group);
    Idle_Position* places = idle_Position ? idle_Position.get() : Idle_Position::Of(world());
    if (!places) return group;
    King_Idle_Positions* fixed = roster.size() <= kFixedIdleGroups ? places->GetKingIdlePosition() : nullptr;
    group->m_KingIdlePositions(fixed);
    group->transform().SetPosition(fixed ? fixed->transform().position()
                                         : places->transform().position() + places->GetTemporaryIdlePosition(group).pos);
    return group;
}

int King::GetCurrentWorkersCount() {
    int n = 0;
    for (const eng::Ref<Worker_Group>& g : King_Groups::Of(world()).worker_Groups)
        if (g) n += g->WorkerCount();
    return n;
}

bool King::IsHireRefused(Hire_Kind kind) {
    if (kind.isRestore || kind.isIAPBought || kind.isExtra) return false;
    // The same count as the HUD and IsWorkersFull: extras never take a place.
    if (!IsWorkersFull()) return false;
    eng::Log::Info("Worker capacity is full.");
    return true;
}

bool King::CanTakeBoughtWorker(Worker_Group_Type type) {
    const bool workerClass = static_cast<int>(type) >= static_cast<int>(Worker_Group_Type::Miner) &&
                             static_cast<int>(type) <= static_cast<int>(Worker_Group_Type::Hunter);
    return workerClass && WorldData() && !IsHireRefused({.isIAPBought = true, .isExtra = true});
}

void King::SetWorkerColorIndex(Worker& w, Worker_Group& wg) {
    if (workerColorCodes.empty()) return;
    const std::vector<std::string> used = wg.GetAllSkinColor();
    if (used.size() <= 1) {
        // The first worker of a group takes the first colour no one in it wears.
        auto free = std::find_if(workerColorCodes.begin(), workerColorCodes.end(), [&](const std::string& c) {
            return std::find(used.begin(), used.end(), c) == used.end();
        });
        w.colorCode = free == workerColorCodes.end() ? workerColorCodes.front() : *free;
        return;
    }
    w.colorCode = workerColorCodes[static_cast<std::size_t>(
        eng::Random::Global().Range(0, static_cast<int>(workerColorCodes.size())))];
}

Worker* King::AddWorker(Worker_Group_Type type, eng::Vec3 forceSpawnPos, const Save_Workers::Data* saveData,
                        Hire_Options options, Worker* w) {
    // Capacity first: a refused newcomer stays where it stands and nothing was taken for it.
    if (IsHireRefused({.isRestore = saveData != nullptr, .isIAPBought = options.isIAPBought, .isExtra = options.isExtra}))
        return nullptr;
    if (w) {
        std::erase_if(wanderWorkers, [w](const eng::Ref<Worker>& r) { return r.get() == w; });
        const auto n = std::erase_if(newcomerWorkers, [w](const eng::Ref<Worker>& r) { return r.get() == w; });
        if (n > 0) world().Destroy(w->entity());
    }
    Worker_Group* group = GetFreeSpaceWorkerGroup(type, saveData ? saveData->workerGroupName : std::string());
    Worker& worker = SpawnBody(*group, type, forceSpawnPos, saveData);
    Save_Data* data = WorldData();
    if (saveData) {
        worker.saveData = *saveData;
        worker.colorCode = saveData->colorCode;
    } else if (data) {
        SetWorkerColorIndex(worker, *group);
        worker.saveData = data->save_Workers.AddWorker(
            type, worker.isFemale, NextWorkerNumber(data->save_Workers), group->entity().name(),
            options.isIAPBought, options.isExtra, worker.colorCode);
        ArmShopVisitor(*data);
    }
    DressWorker(worker, type, worker.colorCode);
    // Stamina and the tiers once the worker has its record and colours, so the tint starts right.
    if (Stamina* stamina = Stamina::Of(*group)) stamina->Initialize(saveData == nullptr);
    group->RefreshStaminaData();
    group->RefreshWorkerColor();
    worker.entity().SetName(worker.saveData.uid);
    if (Worker_Hurt* hurt = worker.m_WorkerHurt()) hurt->Initialize(worker.saveData.isHurt);
    if (saveData) RestoreCarriedLoad(worker, *saveData);
    if (Worker_Tick* tick = options.isShowTick ? worker.entity().GetComponent<Worker_Tick>() : nullptr)
        tick->Show();
    UpdateWorkerCount();
    if (options.isFocus)
        if (Camera_Follow_Target* camera = Camera_Follow_Target::Of(world()))
            camera->LerpToAndFollowTarget(&worker.entity(), false, false);
    return &worker;
}

Worker& King::SpawnBody(Worker_Group& group, Worker_Group_Type type, eng::Vec3 forceSpawnPos,
                        const Save_Workers::Data* saveData) {
    Worker& worker = NewBody(type, group.toParent ? &group.toParent->transform() : nullptr);
    const eng::Vec3 at = forceSpawnPos == eng::Vec3{} ? group.transform().position() : forceSpawnPos;
    worker.transform().SetPosition(at);
    Map_Feedback::Puff(world(), at, 1);
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    const Game_Settings* settings = h ? h->m_GameSettings() : nullptr;
    const float speed = Worker::RandomMoveSpeed(settings);
    const bool female = saveData ? saveData->isFemale : eng::Random::Global().Range(0, 2) == 1;
    worker.Initialize(db ? db->GetWorkerByType(type) : nullptr, type, speed, &group, female);
    worker.isWanderingWorker = false;
    group.AddWorkerToGroup(worker);
    if (Hunter* hunter = worker.entity().GetComponent<Hunter>()) hunter->PreInitialize();
    if (Fog_Of_War_Revealer* fog = worker.fog_Of_War_Revealer.get()) fog->m_IsRevealable(true);
    group.RequestForNormalIdlePosition();
    if ((group.m_IsJobDone() && group.IsHolderEmpty()) || group.IsAnyWorkerHurt())
        group.CheckIsReadyToOrder(false, false);
    else
        group.AssignIdleWorkerToHelpOther(&worker);
    return worker;
}

Worker& King::NewBody(Worker_Group_Type type, eng::Transform* parent) {
    const char* name = type == Worker_Group_Type::Hunter ? kHunterTemplate : kWorkerTemplate;
    if (eng::Entity* body = world().HasTemplate(name) ? world().Instantiate(name, parent) : nullptr)
        return *body->GetComponent<Worker>();
    if (type == Worker_Group_Type::Hunter) return *CreateHunterObject(world(), parent).worker;
    return CreateWorkerObject(world(), parent);
}

std::string King::NextWorkerNumber(Save_Workers& workers) {
    // The count of records names the next one; a number already taken (a record removed before)
    // moves on, so two workers never share a record.
    int n = workers.GetWorkerCountWithExtra();
    while (workers.Find("WORKER_" + std::to_string(n))) ++n;
    return std::to_string(n);
}

void King::ArmShopVisitor(Save_Data& data) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Settings* settings = h ? h->m_GameSettings() : nullptr;
    if (!settings || data.isSpawnedIAPWorker) return;
    const GameSettingData& g = settings->gameSettingData;
    if (data.save_Workers.GetWorkerCount() < g.workerCountNeedToSpawnIAPWorker) return;
    if (Debugger::totalSeconds.get() < g.secondCountNeedToSpawnIAPWorker) return;
    data.isSpawnedIAPWorker = true;
    data.iapWorkerTimer = 0;
}

void King::RestoreCarriedLoad(Worker& worker, const Save_Workers::Data& record) {
    if (record.carriedAmount <= 0) return;
    worker.m_ObjectInventory().StoreResource(record.carriedAmount, record.carriedCurrency);
    worker.lastDropType = record.carriedDropType;
    // A worker saved hurt walks to no King: left in its hands, the load would keep it busy for
    // good, and its heal is dealt only to an idle group. It lands at the King's piles at once.
    if (record.isHurt) {
        worker.PutLoadDown();
        return;
    }
    // Delivered, it joins its group at the waiting place, so the group can signal ready. A later
    // hire's call home takes over this walk and delivers first as well.
    eng::Ref<Worker> self(&worker);
    worker.DeliverThen([self] {
        Worker* w = self.get();
        Worker_Group* g = w ? w->m_WorkerGroup() : nullptr;
        if (g && g->m_IsJobDone()) g->CheckIsReadyToOrder(false, false);
    });
}

void King::Play_Scene_Controller_onSaving() {
    Save_Data* data = WorldData();
    if (!data) return;
    // A worker split off (knocked out with its load, or resting) is in its temporary group.
    const King_Groups& roster = King_Groups::Of(world());
    for (const auto* groups : {&roster.worker_Groups, &roster.temporary_Groups})
        for (const eng::Ref<Worker_Group>& g : *groups) {
            if (!g) continue;
            for (const eng::Ref<Worker>& member : g->workers) {
                Worker* w = member.get();
                Save_Workers::Data* record = w ? data->save_Workers.Find(w->saveData.uid) : nullptr;
                if (!record) continue;
                const Object_Inventory& load = w->m_ObjectInventory();
                record->carriedAmount = load.currentResources;
                record->carriedCurrency = load.currency_Type;
                record->carriedDropType = w->lastDropType;
            }
        }
}

void King::Dailyman_Controller_onUnlock(const std::string&) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    if (!save || save->isFreeMinerGet) return;
    if (!Unlock_List::IsUnlocked(save->unlockedFeatures, h->m_UnlockList(), Unlock_List::Unlock_Type::miner)) return;
    // The gift is spent only on a miner who came; a full village keeps it for later.
    Worker* miner =
        AddWorker(Worker_Group_Type::Miner, GetRandomSpawnPointTransform(), nullptr, {.isShowTick = true});
    Save_Data* data = WorldData();
    Save_Workers::Data* record = miner && data ? data->save_Workers.Find(miner->saveData.uid) : nullptr;
    if (!record) return;
    record->isFreeMiner = miner->saveData.isFreeMiner = true;
    save->isFreeMinerGet = true;
}

eng::Vec3 King::GetRandomSpawnPointTransform() {
    // A node the cutters work, or a beast's place when the map has no such node.
    auto pick = [this]() -> const eng::Component* {
        eng::Random& random = eng::Random::Global();
        const auto any = [&random](const auto& list) -> const eng::Component* {
            return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))].get();
        };
        if (!allCutterResource.empty()) return any(allCutterResource);
        if (!allBeast.empty()) return any(allBeast);
        return nullptr;
    };
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const float minDistance = h && h->m_GameSettings() ? h->m_GameSettings()->gameSettingData.minSpawnDistance : 0;
    const eng::Component* point = nullptr;
    for (int tries = kSpawnPointTries; tries > 0; --tries) {
        point = pick();
        if (!point) break;
        const bool taken = tries - 1 < kSpawnPointTakenBelow ||
                           eng::Vec3::Distance(point->transform().position(), transform().position()) >= minDistance;
        if (taken) break;
    }
    // With neither (or a destroyed pick) the newcomer comes to the King.
    return point ? point->transform().position() : transform().position();
}

}  // namespace game
