/*
 * Shares out waiting places among worker groups. A group without a fixed place gets a generated
 * one through GetTemporaryIdlePosition, and its entry in allWorkerGroup doubles as its turn in the
 * waiting order. Reassign, run by the timer or when a group gives its place back, moves busy
 * groups to the rear and promotes idle ones from the front while fixed places are free. Whether a
 * place is free is worked out from the King's group lists on each request, not stored.
 */
#include "game/units/idle_position.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/foundation/debugger.h"
#include "game/foundation/save.h"
#include "game/units/worker_hurt.h"
#include "game/units/groups/king_groups.h"

namespace game {

void Idle_Position::OnCreate() {
    SetInstance();
    Listen(Worker_Group::onReturnIdlePostion, [this](Worker_Group* g) { Reassign(g); });
    Listen(Worker_Hurt::onHealed, [this](Worker*) {
        // Brings the next pass forward instead of running it at once, so several heals close
        // together share one pass. A shorter wait is left alone.
        if (loopTimer > 0.1f) loopTimer = 0.1f;
    });
    if (!agent) agent = entity().GetComponent<eng::NavAgent>();
}

void Idle_Position::OnUpdate() {
    if (loopTimer > 0) loopTimer -= Debugger::GameDeltaTime();
    if (loopTimer > 0) return;
    loopTimer = kLoopSeconds;
    // Walks backwards because DropEntry shifts the later entries down; the indexes still to visit
    // stay valid.
    for (std::size_t i = allWorkerGroup.size(); i-- > 0;)
        if (!allWorkerGroup[i].wg) DropEntry(i);
    // No group is asking here, so none is left out of the promotion.
    Reassign(nullptr);
}

bool Idle_Position::IsUsing(const Action_Positions* places) {
    const King_Groups& roster = King_Groups::Of(world());
    for (const auto* list : {&roster.worker_Groups, &roster.temporary_Groups})
        for (const eng::Ref<Worker_Group>& g : *list)
            if (g && g->m_FixedIdlePositions() == places) return true;
    return false;
}

King_Idle_Positions* Idle_Position::GetKingIdlePosition() {
    // List order decides which free place goes first; null means all are taken or gone.
    for (const eng::Ref<King_Idle_Positions>& p : king_Idle_Positions)
        if (p && !IsUsing(p.get())) return p.get();
    return nullptr;
}

// A group may move up when it is idle, is not the one asking, and waits on a temporary place.
// Unless that is a queue place, all its workers must also be wandering.
bool Idle_Position::MayMoveUp(Worker_Group* l, const Worker_Group* g) const {
    if (!l || l == g || !IsIdle(*l)) return false;
    const Action_Positions* places = l->m_KingIdlePositions();
    if (!places || !places->m_IsTemporary()) return false;
    return places->m_IsQueue() || l->IsAllWorkerWanderAroundMap();
}

void Idle_Position::DropEntry(std::size_t i) {
    // The generated place is an entity of its own and goes with its entry; otherwise it would stay
    // in the world without a user.
    if (eng::Entity* obj = allWorkerGroup[i].obj.get()) world().Destroy(*obj);
    allWorkerGroup.erase(allWorkerGroup.begin() + static_cast<std::ptrdiff_t>(i));
}

void Idle_Position::Reassign(Worker_Group* group) {
    // Busy groups go behind the idle ones.
    for (std::size_t i = allWorkerGroup.size(); i-- > 0;) {
        const Worker_Group* g = allWorkerGroup[i].wg.get();
        if (!g || IsIdle(*g)) continue;
        // Copied before the erase destroys it. Going backwards, moved entries land behind the
        // index and are not visited again: A busy, B idle, C busy becomes B, C, A.
        TemporaryIdlePosition e = allWorkerGroup[i];
        allWorkerGroup.erase(allWorkerGroup.begin() + static_cast<std::ptrdiff_t>(i));
        allWorkerGroup.push_back(e);
    }
    // Each promotion removes an entry, so this ends.
    for (;;) {
        auto it = std::find_if(allWorkerGroup.begin(), allWorkerGroup.end(),
                               [&](const TemporaryIdlePosition& e) { return MayMoveUp(e.wg.get(), group); });
        // Asked anew each round, since the promotion before may have used up a place.
        King_Idle_Positions* free = GetKingIdlePosition();
        if (it == allWorkerGroup.end() || !free) break;
        // Read before DropEntry, which invalidates the iterator.
        Worker_Group* l = it->wg.get();
        DropEntry(static_cast<std::size_t>(it - allWorkerGroup.begin()));
        l->StopWanderIdle();
        // Set before the ready check below, so the group already holds its fixed place when that
        // check runs.
        l->king_Idle_Positions = free;
        l->CheckIsReadyToOrder(false, true);
    }
    // Groups still on queue places are checked again, as those ahead of them may have left.
    for (std::size_t i = 0; i < allWorkerGroup.size(); ++i) {
        Worker_Group* g = allWorkerGroup[i].wg.get();
        const Action_Positions* places = g ? g->m_KingIdlePositions() : nullptr;
        if (g && g != group && places && places->m_IsQueue() && IsIdle(*g)) g->CheckIsReadyToOrder(false, true);
    }
}

// Returns the group's entry, creating place and entry on first use. The reference points into the
// vector, so it is good only until an entry is added, moved or dropped.
Idle_Position::TemporaryIdlePosition& Idle_Position::GetTemporaryIdlePosition(Worker_Group* group) {
    for (TemporaryIdlePosition& e : allWorkerGroup)
        if (e.wg.get() == group) return e;
    TemporaryIdlePosition e;
    e.wg = group;
    e.pos = RandomPoint();
    eng::Entity& obj = world().CreateEntity("Temporary Idle Position #" + std::to_string(increment++), &transform());
    obj.transform().SetLocalPosition(e.pos);
    auto& places = obj.AddComponent<King_Idle_Positions>();
    places.isTemporary = true;
    if (agent) places.GenerateActionPosition(*agent, kSlotMax, kSlotMin);
    else eng::Log::Warning("Idle_Position >> GetTemporaryIdlePosition >> no agent: the place has no slots");
    e.kingIdlePositions = &places;
    e.obj = &obj;
    allWorkerGroup.push_back(e);
    return allWorkerGroup.back();
}

eng::Vec3 Idle_Position::RandomPoint() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Save::Data* data = h && h->m_Save() ? h->m_Save()->GetWorldData() : nullptr;
    float radius = data ? data->farestDistance * 0.5f : 0;
    // Half of farestDistance, but a radius under 12 becomes 14: a distance of 40 gives 20, while
    // 20 gives 10 and so 14. Otherwise the square could hold too few points that pass the minimum
    // distance below.
    if (radius < kMinFromOrigin) radius = kSmallRadius;
    eng::Random& r = eng::Random::Global();
    eng::Vec3 p;
    for (int tries = 0; tries <= kPointTries; ++tries) {
        p = {r.Range(-radius, radius), 0, r.Range(-radius, radius)};
        // Caps the search at 300 tested points, so a map with no reachable spot cannot hang the
        // game. Without an agent the first draw is taken.
        if (tries == kPointTries || !agent) break;  // the last draw is taken untested
        if (agent->FindsPathTo(p) && p.Length() >= kMinFromOrigin) break;
    }
    return p;
}

// Tells whether a group other than the one asking could take a fixed place. It is not a plain
// query: entries at the front whose group is gone are dropped on the way.
bool Idle_Position::IsTemporaryIdlePositionHad(Worker_Group* group) {
    if (allWorkerGroup.empty()) return false;
    while (!allWorkerGroup.empty() && !allWorkerGroup.front().wg) DropEntry(0);
    return std::any_of(allWorkerGroup.begin(), allWorkerGroup.end(),
                       [&](const TemporaryIdlePosition& e) { return MayMoveUp(e.wg.get(), group); });
}

// The group's turn, not its raw index: groups ahead that are still working or healing are
// subtracted. At index 3 with one busy group ahead the answer is 2; without an entry it is -1.
int Idle_Position::GetIndexOfMyGroup(Worker_Group* group) const {
    int count = 0;
    for (std::size_t i = 0; i < allWorkerGroup.size(); ++i) {
        const Worker_Group* g = allWorkerGroup[i].wg.get();
        if (g == group) return static_cast<int>(i) - count;
        if (!g) continue;
        if (g->IsCurrentWorkNotFinished()) ++count;
        else if ((g->isHealing || g->isHealingStamina) && !g->m_IsJobDone()) ++count;
    }
    return -1;
}

}  // namespace game
