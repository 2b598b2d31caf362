/*
 * Schedules raids and carries each one from spawning to the return to the pool. A routine counts
 * down a timer kept in the save, then TryRaid checks the conditions, draws an entry and an exit
 * point, and chooses a group for Raid to attack. From there events drive the raid: a finished hunt
 * sends the raider to the next unhurt victim, while its defeat or the last victim sends it to the
 * exit. isAggBeastOnMap admits one active raider at a time, and walkToExitBeast holds those that
 * are leaving, whose further events are ignored.
 */
#include "game/units/beasts/aggressive_beast_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/foundation/cinematic_state.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/play_scene_controller.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/presentation/tap_parent_object.h"
#include "game/presentation/target_indicator_controller.h"
#include "game/presentation/touch_tap.h"
#include "game/units/beasts/aggressive_beast.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/beast_command.h"
#include "game/units/king.h"
#include "game/units/request_orders.h"
#include "game/units/worker_hurt.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/fog_of_war_temporary_revealer_container.h"
#include "game/world/state_change_particle_pooling.h"
#include "game/world/world_controller.h"
#include "game/units/groups/king_groups.h"
#include "game/units/worker.h"

namespace game {

Aggressive_Beast_Controller::NoArg Aggressive_Beast_Controller::onBeastGone;
Aggressive_Beast_Controller::OnBeastGone Aggressive_Beast_Controller::onBeastGoneWithParam;

namespace {

void Puff(const eng::World& world, eng::Vec3 at) {
    if (State_Change_Particle_Pooling* puffs = State_Change_Particle_Pooling::Of(world)) puffs->SpawnAtPosition(at, 1);
}

bool IsRaidableType(Worker_Group_Type t) {
    return t != Worker_Group_Type::Builder && t != Worker_Group_Type::Hunter && t != Worker_Group_Type::Explorer &&
           t != Worker_Group_Type::Merchant;
}

// Busy (unless the raid is forced), not birthing or healing, a main group of a raidable class,
// nobody hurt and not raided already.
bool IsRaidable(const Worker_Group& g, bool isForce) {
    // An idle group passes only when the raid is forced; the other conditions hold for forced
    // raids too.
    return (isForce || g.IsCurrentWorkNotFinished()) && !g.IsCurrentBirthingOrHealing() && !g.isTemporaryGroup &&
           IsRaidableType(g.worker_Group_Type) && !g.IsAnyWorkerHurt() && !g.isCurrentlyRaidByAggressiveBeast;
}

}  // namespace

void Aggressive_Beast_Controller::OnCreate() {
    SetInstance();
    // The schedule waits for the world to be initialized. Started unforced, it ends at once in a
    // save that has not had its first raid; the listeners below start that one.
    Listen(World_Controller::onInit, [this] {
        const Game_Settings* s = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_GameSettings() : nullptr;
        if (s && s->isUseAggressiveBeast) StartSchedule(false);
    });
    // Unlocks, worker capacity and accepted requests can each change whether the first raid is
    // due, so all three run the same check.
    Listen(Daily_Unlocks::onUnlock, [this](const std::string&) { OnCheckFirstTimeSpawn(); });
    Listen(King::onWorkerCapacityChange, [this](bool) { OnCheckFirstTimeSpawn(); });
    Listen(Request_Orders::onRequestPanelAccept,
           [this](const std::string&, const std::string&, int, int) { OnCheckFirstTimeSpawn(); });
    Listen(Play_Scene_Controller::onTimePassed, [this](const Play_Scene_Controller::Time_Passed& t) {
        const int seconds = t.secondPassed;
        Save* save = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_Save() : nullptr;
        // Time that passed in one jump counts toward the next raid, but the timer stops at zero:
        // 100 seconds left minus 250 passed gives 0, and a raid is then attempted once, not
        // several times.
        if (Save::Data* data = save ? save->GetWorldData() : nullptr)
            data->aggressiveBeastTimer = std::max(0.0f, data->aggressiveBeastTimer - static_cast<float>(seconds));
    });
    Listen(Save::onResetSave, [this](bool isFromDebug) {
        if (isFromDebug) StopRoutine(scheduleCoroutine);
    });
    Listen(Touch_Tap::onScareBeastBubbleTap, [this](eng::Entity* tapped) { Touch_Tap_onScareBeastBubbleTap(tapped); });
    Listen(Beast::onAggressiveDead, [this](Beast* b) { Beast_onAggressiveDead(b); });
    Listen(Beast_Command::onAggressiveFinishHunt, [this](Beast* b) { Beast_Command_onAggressiveFinishHunt(b); });
}

bool Aggressive_Beast_Controller::IsBoarUnlocked() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    return save && Unlock_List::IsUnlocked(save->unlockedFeatures, h->m_UnlockList(), Unlock_List::Unlock_Type::boar);
}

void Aggressive_Beast_Controller::OnCheckFirstTimeSpawn() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    const Game_Settings* settings = h ? h->m_GameSettings() : nullptr;
    King* king = King::Of(world());
    // After the first raid has been marked as passed, these events no longer force anything and
    // the timer alone decides.
    if (!save || !settings || !king || save->isFirstAggressiveBeastPass) return;
    const GameSettingData& g = settings->gameSettingData;
    // A condition that is switched off in the settings counts as met.
    const bool house = !g.aggBeastHouseCondition || king->IsHadHouse();
    const bool workers = !g.aggBeastWorkerCondition || king->GetCurrentWorkersCount() >= g.aggBeastWorkerCount;
    // The passed mark is set in Schedule, not here. While the boar feature is locked the forced
    // routine ends before marking, so a later event can try again.
    if (house && workers) ForceSpawn();
}

void Aggressive_Beast_Controller::ForceSpawn() { StartSchedule(true); }

void Aggressive_Beast_Controller::StartSchedule(bool isForceSpawn) {
    // Two routines at once would both count down the same saved timer and raid twice as often, so
    // the old one is stopped first.
    StopRoutine(scheduleCoroutine);
    scheduleCoroutine = StartRoutine(Schedule(isForceSpawn));
}

eng::Routine Aggressive_Beast_Controller::Schedule(bool isForceSpawn) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    const Game_Settings* settings = h ? h->m_GameSettings() : nullptr;
    if (!save || !settings || !IsBoarUnlocked()) co_return;
    if (!save->isFirstAggressiveBeastPass) {
        if (!isForceSpawn) {
            eng::Log::Info("Aggressive_Beast_Controller >> Stop timer! Because 1st aggressive didn't spawn yet.");
            co_return;
        }
        // Marked before the attempt, so a forced try that finds no group is not forced again;
        // later raids follow the regular timer.
        save->isFirstAggressiveBeastPass = true;
    }
    // One routine for ever: after each attempt the next wait begins, unless the regular raids are
    // switched off. Each wait lasts at least a frame, so a raid timer of 0 cannot spin.
    for (;;) {
        // A forced spawn skips the wait for its first round only; the flag is cleared at the end
        // of the loop.
        if (!isForceSpawn) {
            do {
                co_await eng::NextFrame{};
                // Fetched anew each frame rather than kept across the wait. If it is gone, the
                // wait ends and the check after it ends the routine.
                Save::Data* data = save->GetWorldData();
                if (!data || data->aggressiveBeastTimer <= 0) break;
                // The countdown stands still during a cinematic, so no raid comes due in the
                // middle of one.
                if (!Cinematic_State::isUsing) data->aggressiveBeastTimer = std::max(0.0f, data->aggressiveBeastTimer - Debugger::GameDeltaTime());
            } while (true);
        }
        Save::Data* data = save->GetWorldData();
        if (!data) co_return;
        // Reset before the attempt and whatever its outcome: a raid that fails its conditions
        // waits a full interval, not a frame.
        data->aggressiveBeastTimer = settings->gameSettingData.aggressiveBeastSpawnTimer;
        TryRaid(isForceSpawn);
        if (!settings->isUseAggressiveBeast) co_return;
        isForceSpawn = false;
    }
}

bool Aggressive_Beast_Controller::IsRaidConditionMet() {
    const GameSettingData& g = m_ScriptableObjectHolder()->m_GameSettings()->gameSettingData;
    King* king = King::Of(world());
    if (!king) return false;
    if (g.aggBeastHouseCondition && !king->IsHadHouse()) return false;
    if (g.aggBeastWorkerCondition && king->GetCurrentWorkersCount() < g.aggBeastWorkerCount) return false;
    // Drawn whatever the switch says, so the draws stay the same with it on or off.
    const float discovery = king->king_Discovery.GetDiscoveryPercentage();
    // The more is discovered, the likelier a raid. At a discovery of 0.5 the draw runs from 0 to
    // 5.5, so it passes 1 in about 82 percent of cases; with two groups hurt it must pass 2, which
    // happens in about 64 percent. At a discovery of 0 the draw cannot pass 1.
    const float draw = eng::Random::Global().Range(0.0f, 1 + discovery * kDiscoveryDrawScale);
    if (!g.aggBeastDiscoveryCondition) return true;
    return draw > 1 && draw > static_cast<float>(king->GetHurtWorkerGroupCount());
}

void Aggressive_Beast_Controller::TryRaid(bool isForce) {
    if (isAggBeastOnMap) return;
    if (!isForce && !IsRaidConditionMet()) return;
    // Both points are fixed before the raid begins, so a raider never appears without a place to
    // leave to. The two draws are independent and may give the same point.
    if (!GetRandomSpawnPointTransform(lastSpawnPoint) || !GetRandomSpawnPointTransform(lastExitPoint)) return;
    if (Worker_Group* group = ChooseGroup(isForce)) Raid(*group);
}

bool Aggressive_Beast_Controller::GetRandomSpawnPointTransform(eng::Vec3& point) {
    King* king = King::Of(world());
    if (!king) return false;
    // One list is used, never a mix: beasts serve only when there are no cutter nodes at all.
    const bool useNodes = !king->allCutterResource.empty();
    const int count = static_cast<int>(useNodes ? king->allCutterResource.size() : king->allBeast.size());
    if (count == 0) return false;
    const float minDistance = m_ScriptableObjectHolder()->m_GameSettings()->gameSettingData.minSpawnDistance;
    const eng::Vec3 from = king->transform().position();
    bool found = false;
    // Picks are random and may repeat. With a minimum distance of 20, a first pick 12 away is
    // stored but passed over, and a second one 25 away ends the search. A dead reference uses up a
    // pick without changing the point, so if the last pick is one, the latest live point stands.
    for (int pick = 1; pick <= kSpawnPointPicks; ++pick) {
        const auto i = static_cast<std::size_t>(eng::Random::Global().Range(0, count));
        const eng::Transform* t = useNodes ? (king->allCutterResource[i] ? &king->allCutterResource[i]->transform() : nullptr)
                                           : (king->allBeast[i] ? &king->allBeast[i]->transform() : nullptr);
        if (!t) continue;
        point = t->position();
        found = true;
        if (pick == kSpawnPointPicks || eng::Vec3::Distance(point, from) >= minDistance) break;
    }
    return found;
}

Worker_Group* Aggressive_Beast_Controller::ChooseGroup(bool isForce) {
    const auto& groups = King_Groups::Of(world()).worker_Groups;
    Worker_Group* chosen = nullptr;
    // The first match in the King's group order wins; there is no random choice here.
    for (const eng::Ref<Worker_Group>& r : groups)
        if (r && IsRaidable(*r, isForce)) {
            chosen = r.get();
            break;
        }
    // Woodcutters are raided first when one is busy.
    if (chosen && chosen->worker_Group_Type != Worker_Group_Type::Woodcutter)
        for (const eng::Ref<Worker_Group>& r : groups)
            if (r && r.get() != chosen && r->worker_Group_Type == Worker_Group_Type::Woodcutter && IsRaidable(*r, false)) {
                chosen = r.get();
                break;
            }
    return chosen;
}

// Marks the group, then walks its workers and collects those that can be hurt as victims. The
// raider is taken from the pool at the first such worker, so a group without any brings no raider
// onto the map.
void Aggressive_Beast_Controller::Raid(Worker_Group& group) {
    Aggressive_Beast_Pooling* pool = Aggressive_Beast_Pooling::Of(world());
    if (!pool) return;
    group.isCurrentlyRaidByAggressiveBeast = true;
    group.HideRequestBubble();
    raidWorkerGroup = &group;
    Beast* raider = nullptr;
    Aggressive_Beast* part = nullptr;
    for (const eng::Ref<Worker>& member : group.workers) {
        Worker_Hurt* hurt = member ? member->m_WorkerHurt() : nullptr;
        if (!hurt) continue;
        if (!raider) {
            eng::Entity* obj = pool->SpawnAtPositionAndReturnGameObject(lastSpawnPoint);
            raider = obj ? obj->GetComponent<Beast>() : nullptr;
            part = raider ? raider->aggressive_Beast.get() : nullptr;
            if (!part) {
                // No usable raider came from the pool, so the mark is lifted; otherwise IsRaidable
                // would refuse this group from now on.
                group.isCurrentlyRaidByAggressiveBeast = false;
                return;
            }
            raider->Initialize(nullptr);
            if (Fog_Of_War_Object_SetActive* fog = raider->fog_Of_War_Object_SetActive.get()) {
                // A pooled raider may have been driven off in an earlier raid, so its fog part is
                // brought back to life before it is shown.
                fog->ReviveFromDead();
                fog->SetRendererActive(true, true);
            }
            // A reused raider still carries the victims of its last raid.
            part->worker_Hurts.clear();
            Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(part->entity(), true, 0, false);
            if (TargetIndicatorController* indicators = TargetIndicatorController::Of(world()))
                indicators->AddTargetIndicator(raider->entity());
            part->ShowAttackBubble();
            isAggBeastOnMap = true;
        }
        part->worker_Hurts.emplace_back(hurt);
        Puff(world(), lastSpawnPoint);
    }
    // The order waits until the list is complete. Only the first victim is given here; the others
    // follow as each hunt is reported finished.
    if (part && !part->worker_Hurts.empty())
        if (auto* command = raider->entity().GetComponent<Beast_Command>())
            command->OrderToAction(part->worker_Hurts.front().get(), nullptr);
}

void Aggressive_Beast_Controller::Touch_Tap_onScareBeastBubbleTap(eng::Entity* tapped) {
    const Tap_Parent_Object* link = tapped ? tapped->GetComponent<Tap_Parent_Object>() : nullptr;
    // A bubble that links to a parent object stands for that parent; without a link the tapped
    // entity itself must be the beast.
    eng::Entity* owner = link ? link->m_ObjParent() : tapped;
    Beast* beast = owner ? owner->GetComponent<Beast>() : nullptr;
    if (!beast || !beast->isAggressive) return;
    beast->TakeDamage(m_ScriptableObjectHolder()->m_GameSettings()->gameSettingData.userDamageOnAggressiveBeast,
                      nullptr, nullptr);
    // If the damage already drove the raider off, the hint was closed on that path and this call
    // does nothing.
    if (Aggressive_Beast* part = beast->aggressive_Beast.get()) part->HideAggBeastTutorial();
}

bool Aggressive_Beast_Controller::IsLeaving(const Beast* beast) const {
    return std::any_of(walkToExitBeast.begin(), walkToExitBeast.end(),
                       [beast](const eng::Ref<Beast>& r) { return r.get() == beast; });
}

void Aggressive_Beast_Controller::Beast_onAggressiveDead(Beast* beast) {
    // A raider already leaving is skipped, or it would announce its end again and clear the state
    // of a newer raid.
    if (!beast || !beast->isAggressive || IsLeaving(beast)) return;
    OnBeastGoneOrDead(beast);
    WalkToExit(*beast);
}

void Aggressive_Beast_Controller::Beast_Command_onAggressiveFinishHunt(Beast* beast) {
    Aggressive_Beast* part = beast ? beast->aggressive_Beast.get() : nullptr;
    // The combat check reports a finished victim more than once; a raider on its way out is done.
    if (!part || IsLeaving(beast)) return;
    // Starts from the front each time and takes the first victim not yet hurt: of A, B and C with
    // A hurt, B is next. When none is left the hunt is over.
    for (const eng::Ref<Worker_Hurt>& victim : part->worker_Hurts)
        if (victim && !victim->IsHurted()) {
            if (auto* command = beast->entity().GetComponent<Beast_Command>()) command->OrderToAction(victim.get(), nullptr);
            return;
        }
    OnBeastGoneOrDead(beast);
    // Sent for a completed hunt only; a raider that was driven off raises just onBeastGone.
    onBeastGoneWithParam.Invoke(beast);
    WalkToExit(*beast);
}

void Aggressive_Beast_Controller::OnBeastGoneOrDead(Beast* beast) {
    // Listeners run first, while raidWorkerGroup still names the raided group and the raider still
    // counts as on the map.
    onBeastGone.Invoke();
    // Cleared when the raider turns to leave, not when it arrives, so a new raid may begin while
    // the old raider is still walking.
    isAggBeastOnMap = false;
    raidWorkerGroup.reset();
    if (TargetIndicatorController* indicators = TargetIndicatorController::Of(world())) indicators->RemoveTarget();
    if (Aggressive_Beast* part = beast ? beast->aggressive_Beast.get() : nullptr) part->HideAggBeastTutorial();
}

// Leaving: its bubble goes with it, so no tap lands on a raider already gone.
void Aggressive_Beast_Controller::WalkToExit(Beast& beast) {
    // Listed before the move order, so the arrival callback finds the raider even if the move ends
    // at once.
    if (!IsLeaving(&beast)) walkToExitBeast.emplace_back(&beast);
    if (Aggressive_Beast* part = beast.aggressive_Beast.get()) part->HideAttackBubble();
    if (auto* command = beast.entity().GetComponent<Beast_Command>())
        command->OrderToMove(lastExitPoint, [this] { OnReachNoWhere(); }, kExitStopDistance);
}

// The callback does not say who arrived, so every leaving raider is looked at and an idle one is
// taken to have arrived. Those still walking stay listed for a later call.
void Aggressive_Beast_Controller::OnReachNoWhere() {
    Aggressive_Beast_Pooling* pool = Aggressive_Beast_Pooling::Of(world());
    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = walkToExitBeast.size(); i-- > 0;) {
        Beast* b = walkToExitBeast[i].get();
        if (b && b->m_ObjectState().m_State() != Object_State::State::Idle) continue;
        // A raider that no longer exists has nothing to return, but its entry is still removed.
        if (b) {
            // The temporary sight is switched off before the raider goes back, so a pooled raider
            // does not keep revealing the fog.
            if (auto* reveal = b->entity().GetComponent<Fog_Of_War_Temporary_Revealer_Container>()) reveal->TurnOff();
            Puff(world(), b->transform().position());
            if (pool) pool->ReturnObject(&b->entity());
        }
        walkToExitBeast.erase(walkToExitBeast.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace game
