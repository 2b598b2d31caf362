/*
 * Runs one artifact cave through its saved states: working, cooling down, waiting for the next
 * day, stump and vanished. World-ready and unlock events refresh its looks and send an idle
 * explorer back into a visit the save still marks as working. Hits on the node drive the progress
 * timer, Dead closes the visit and stores the cooldown, and OnUpdate counts that down once the
 * counting flag is on. The looks, the bubbles and the tap check all read the same two sources: the
 * record found by uid(), and the artifact list compared with the world's museum.
 */
#include "game/exploration/dungeon.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "game/exploration/museum.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/foundation/unlock_list.h"
#include "game/foundation/world_signals.h"
#include "game/presentation/not_enough_cost.h"
#include "game/requests/request_panel_view.h"
#include "game/units/king_explorer_worker_holder.h"
#include "game/units/worker.h"
#include "game/units/worker_explorer.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_obstacle.h"
#include "game/world/resource_scale_animation.h"
#include "game/world/state_change_particle_pooling.h"

namespace game {
namespace {

using panel_view::SetActive;

using Type = Unlock_List::Unlock_Type;

// uid() returns a reference, so its fallback has to outlive the call; a local string there would
// leave the caller with a dangling reference.
const std::string kNoUID;

}  // namespace

void Dungeon::OnCreate() {
    Listen(World_Signals::onInit, [this] { World_Controller_onInit(); });
    // Every unlock is taken as a fresh start: the museum may have opened.
    Listen(Daily_Unlocks::onUnlock, [this](const std::string&) { World_Controller_onInit(); });
}

void Dungeon::OnStart() {
    if (Object_Resources* node = object_Resources.get()) {
        Listen(node->onHit, [this] { OnHit(); });
        Listen(node->onClean, [this](Object_Resources*) { OnClean(); });
    }
    if (Fog_Of_War_Object_SetActive* fog = fog_Of_War_Object_SetActive.get())
        Listen(fog->onShow, [this] { RefreshBubble(); });
}

const std::string& Dungeon::uid() const { return object_Resources ? object_Resources->m_UID() : kNoUID; }

// Null without a held save or a node, and possibly when the list has no record for the uid, so
// callers test the result before reading it.
Dungeon_Inventory::Data* Dungeon::m_SaveData() {
    Save* save = HeldSave();
    return save && object_Resources ? save->dungeon_Inventory.GetData(uid()) : nullptr;
}

int Dungeon::m_DeadCount() const {
    const Dungeon_Inventory::Data* d = const_cast<Dungeon*>(this)->m_SaveData();
    return d ? d->deadCount : 0;
}

// Walks the list in order, skips null entries and returns the first uid the museum lacks. An empty
// result is what IsAllArtifactCollected reads as finished, so a dungeon with no artifacts listed
// counts as finished too. Without world data the first listed artifact is taken as unowned, which
// keeps a cave from turning into a stump before the museum can be asked.
std::string Dungeon::GetUnownedArtifact() {
    const Save_Data* data = WorldData();
    for (const Artifact_Data* a : artifact_Datas)
        if (a && (!data || data->museum_Inventory.IsNotHadArtifact(a->uid))) return a->uid;
    return {};
}

bool Dungeon::IsAlreadyWorkingByExplorer() { return explorersHere() > 0; }

bool Dungeon::IsStumpRightNow() const {
    const Dungeon_Inventory::Data* d = const_cast<Dungeon*>(this)->m_SaveData();
    // Both flags matter: a record marked as vanished is no longer a stump, even if isStumpBeing is
    // still set.
    return d && d->isStumpBeing && !d->isVanish;
}

bool Dungeon::IsMuseumFeatureUnlocked() {
    const Save* save = HeldSave();
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    return save && holder && Unlock_List::IsUnlocked(save->unlockedFeatures, holder->m_UnlockList(), Type::museum);
}

// A dungeon with no fog part counts as revealed.
bool Dungeon::IsRevealed() const {
    const Fog_Of_War_Object_SetActive* fog = fog_Of_War_Object_SetActive.get();
    return !fog || fog->m_IsActive();
}

// --- world-ready ---

void Dungeon::World_Controller_onInit() {
    // This also runs on every daily unlock, so it can come in the middle of a visit. With an
    // explorer here it leaves looks and record alone and orders no second explorer.
    if (IsAlreadyWorkingByExplorer()) return;
    if (IsAllArtifactCollected()) TurnToStump();
    RefreshSprite();
    RefreshBubble();
    if (Save* save = HeldSave(); save && object_Resources) save->dungeon_Inventory.UpdateDungeon(uid(), -1, false);
    ResumeExplorer();
}

// Picks up a visit the save still marks as working: OnExplorerTargeted sets that mark and Dead
// clears it. Without an idle explorer nothing happens and the mark stays for a later try.
void Dungeon::ResumeExplorer() {
    const Dungeon_Inventory::Data* d = m_SaveData();
    if (!d || !d->isWorking || !object_Resources) return;
    King_Explorer_Worker_Holder* holder = King_Explorer_Worker_Holder::OfKing(world());
    Worker* idle = holder ? holder->GetIdleExplorer() : nullptr;
    Worker_Explorer* role = idle ? idle->m_WorkerExplorer() : nullptr;
    if (!role) return;
    // The bonus of 9999 lasts 1 second, so the explorer covers the way back to the cave at once
    // instead of walking the map again.
    idle->AddMoveSpeedBuff(kResumeSpeedBonus, kResumeSpeedSeconds);
    role->Request_Panel_onExplore(idle, {object_Resources});
}

// --- the request ---

bool Dungeon::IsTapable() {
    const Dungeon_Inventory::Data* d = m_SaveData();
    if ((d && d->isVanish) || IsStumpRightNow() || !IsRevealed()) return false;
    // The daily limit shares the cooldown's toast, and blocks the tap even when the cooldown
    // itself has run down to 0.
    if (d && (d->cooldown > 0 || d->isDeadWaitNextDay)) {
        Not_Enough_Cost::Toast(world(), kCooldownToast);
        return false;
    }
    if (IsAlreadyWorkingByExplorer()) return false;
    King_Explorer_Worker_Holder* holder = King_Explorer_Worker_Holder::OfKing(world());
    if (!holder || !holder->GetIdleExplorer()) {
        Not_Enough_Cost::Toast(world(), kNoExplorerToast);
        return false;
    }
    if (IsMuseumFeatureUnlocked()) return true;
    Not_Enough_Cost::Toast(world(), kNoMuseumToast);
    return false;
}

// --- looks ---

const Dungeon::SkinData& Dungeon::Skin() {
    const Save* save = HeldSave();
    const int w = save ? save->currentWorld : 0;
    // World 2 with three skins listed gives skinDatas[1]; world 0, or world 4 with the same three,
    // falls back to the default skin. The sign is tested before the cast, since a negative number
    // cast to size_t would become a huge one.
    if (w <= 0 || static_cast<std::size_t>(w) > skinDatas.size()) return skin;
    return skinDatas[static_cast<std::size_t>(w - 1)];
}

void Dungeon::RefreshBubble() {
    // Both bubbles go off first, so each early return below leaves none showing and at most one is
    // turned on.
    SetActive(objTomorrowBubble, false);
    SetActive(objTakedownBubble, false);
    if (IsAllArtifactCollected()) return;
    const Dungeon_Inventory::Data* d = m_SaveData();
    if (d && d->isDeadWaitNextDay) return SetActive(objTomorrowBubble, true);
    const Save_Data* data = WorldData();
    const Museum* museum = Museum::Of(world());
    // The take-down bubble invites a visit, so it needs a museum that is unlocked, at least one
    // explorer, nobody inside and no cooldown. The fog decides last, and the onShow listener from
    // OnStart runs this again when the cave is uncovered.
    if (IsAlreadyWorkingByExplorer() || !data || data->explorerWorkers.GetWorkerCountWithExtra() == 0 ||
        (d && d->cooldown > 0) || !museum || !const_cast<Museum*>(museum)->IsMuseumUnlocked())
        return;
    SetActive(objTakedownBubble, IsRevealed());
}

void Dungeon::RefreshSprite() {
    const SkinData& look = Skin();
    // Only the overlay's picture is set here; SetActiveFadeSprite decides whether it shows.
    if (spriteRendererWorking) spriteRendererWorking->sprite = look.spriteWorking;
    const Dungeon_Inventory::Data* d = m_SaveData();
    if (d && d->isVanish) {
        if (spriteRenderer) spriteRenderer->sprite = nullptr;
        if (object_Resources && object_Resources->object_Resources_Obstacle)
            object_Resources->object_Resources_Obstacle->TurnOnOff(false);
        SetActiveFadeSprite(false);
        return;
    }
    if (!spriteRenderer) return;
    eng::SpritePtr main;
    // The first match wins: stump, then rest, then no museum, then working, then normal. The
    // no-museum look also stays after the museum opens, until the record says a first artifact was
    // collected. A finished cave shows its stump even while a cooldown is stored.
    if (IsAllArtifactCollected()) main = look.spriteStump;
    else if (d && (d->cooldown > 0 || d->isDeadWaitNextDay)) main = look.spriteCooldown;
    else if (!IsMuseumFeatureUnlocked() || !d || !d->isFirstArtifactCollected) main = look.spriteNoMuseum;
    else if (IsAlreadyWorkingByExplorer()) main = look.spriteWorking;
    else main = look.spriteNormal;
    spriteRenderer->sprite = main;
}

// The entrance overlay stands for the fade of the cave's mouth while the explorer is inside.
void Dungeon::SetActiveFadeSprite(bool isActive) {
    if (spriteRendererWorking) spriteRendererWorking->SetEnabled(isActive);
}

// --- the explorer's visit ---

void Dungeon::OnExplorerTargeted() {
    if (Save* save = HeldSave(); save && object_Resources) save->dungeon_Inventory.SetIsWorking(uid(), true);
}

eng::Vec3 Dungeon::m_EntracePosition() const {
    return entrancePosition ? entrancePosition->transform().position() : Dungeon_Base::m_EntracePosition();
}

eng::Vec3 Dungeon::m_WalkInPosition() const {
    return walkInPosition ? walkInPosition->transform().position() : Dungeon_Base::m_WalkInPosition();
}

void Dungeon::OnHit() {
    PlayScaleAnimation();
    Object_Resources* node = object_Resources.get();
    if (!node || IsAllArtifactCollected()) return;
    if (particleDungeonExploring && !particleDungeonExploring->isPlaying()) particleDungeonExploring->Play();
    const float max = node->m_MaxHp();
    // The timer shows hit points left as seconds, and the bar the share done: with 60 hit points
    // and 15 damage it reads 45 seconds at 0.25. A maximum of 0 gives an empty bar instead of a
    // division by zero.
    node->ShowActionTimer(CooldownText(max - node->m_Damage()), max > 0 ? node->m_Damage() / max : 0);
}

// Makes the node workable for the next visit. Its stored damage is zeroed and its dead mark
// removed before Initialize, so the save and the fresh node agree.
void Dungeon::RestoreNode() {
    Object_Resources* node = object_Resources.get();
    Save_Data* data = WorldData();
    if (!node || !data) return;
    data->save_Damaged_Resources.StoreDamagedResources(uid(), 0, 0, true);
    data->save_Damaged_Resources.UnmarkAsDead(uid());
    node->Initialize(0, nullptr, false, true);
}

// Ends a visit: overlay, work list entry, particles, working mark and timer are all cleared before
// the cave becomes a stump or gets its node back. Only then is the cooldown stored.
void Dungeon::Dead() {
    SetActiveFadeSprite(false);
    Save* save = HeldSave();
    Save_Data* data = WorldData();
    if (data && object_Resources) data->save_Work_Lists.DelWork(uid());
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    if (save && holder && holder->m_UnlockList())
        Daily_Unlocks::ReadyWhenDue(*save, *holder->m_UnlockList(), Type::dungeon);
    if (particleDungeonExploring) particleDungeonExploring->Stop();
    if (save && object_Resources) save->dungeon_Inventory.SetIsWorking(uid(), false);
    if (object_Resources) object_Resources->HideActionTimer();
    // Counting stops here and starts again only through the m_IsCooldownCounting setter, so the
    // stored cooldown stands still until a caller turns it on.
    isCooldownCounting = false;
    if (IsAllArtifactCollected()) TurnToStump();
    else RestoreNode();
    const Game_Settings* settings = HeldSettings();
    if (!save || !settings || !object_Resources) return;
    save->dungeon_Inventory.UpdateDungeon(uid(), settings->gameSettingData.dungeonCooldown, true);
    // The record is fetched after UpdateDungeon, so the limit is tested against what that call
    // left. With a limit of 3, a deadCountToday of 3 makes the cave wait for the next day.
    const Dungeon_Inventory::Data* d = m_SaveData();
    if (d && d->deadCountToday >= settings->gameSettingData.dungeonTakeDownPerDay)
        save->dungeon_Inventory.SetDeadWaitNextDay(uid(), true);
}

void Dungeon::CheckStumpBeing() {
    if (IsAllArtifactCollected()) TurnToStump();
}

void Dungeon::TurnToStump() {
    Object_Resources* node = object_Resources.get();
    // A cleared one stays gone: a stump record now could never be cleared, and every harvester's
    // stump request would wait on it for good. One an older save left behind goes.
    if (const Dungeon_Inventory::Data* d = m_SaveData(); d && d->isVanish) {
        if (Save_Data* data = WorldData(); data && node) data->stump_Inventory.Clean(uid());
        RefreshSprite();
        return;
    }
    if (Save* save = HeldSave(); save && node) save->dungeon_Inventory.SetToStump(uid());
    if (Save_Data* data = WorldData(); data && node) data->stump_Inventory.AddData(uid(), Worker_Group_Type::Explorer);
    if (node) Object_Resources::onAddStump.Invoke(node);
    RefreshSprite();
}

// Cleared: gone for good, its obstacle off with it.
void Dungeon::OnClean() {
    // The record is flagged, not dropped: TurnToStump and RefreshSprite rely on the vanished flag
    // to keep the cave from coming back.
    if (Save* save = HeldSave(); save && object_Resources) save->dungeon_Inventory.SetToVanish(uid());
    RefreshSprite();
}

// --- the rest ---

std::string Dungeon::CooldownText(float seconds) {
    // Fractions are cut and negatives become 0: 125.7 gives 125, which is written as 2 minutes and
    // 5 seconds.
    const long total = static_cast<long>(std::max(seconds, 0.0f));
    const long minutes = (total / 60) % 60, secs = total % 60;
    if (minutes == 0) return std::to_string(secs) + "<size=65%>s</size>";
    return std::to_string(minutes) + "<size=65%>m</size> <size=75%>" + std::to_string(secs) + "</size><size=65%>s</size>";
}

void Dungeon::Puff() {
    if (State_Change_Particle_Pooling* puff = State_Change_Particle_Pooling::Of(world()))
        puff->SpawnAtPosition(m_WalkInPosition(), kPuffScale);
}

void Dungeon::OnUpdate() {
    if (!isCooldownCounting) return;
    Dungeon_Inventory::Data* d = m_SaveData();
    // A cooldown at or below 0 leaves here, so the closing steps at the end run once, in the frame
    // that crosses zero, although the counting flag stays on.
    if (!d || d->cooldown <= 0 || IsAllArtifactCollected()) return;
    // Once the day's limit is reached the remaining cooldown is no longer counted; the tomorrow
    // bubble takes its place.
    if (d->isDeadWaitNextDay) {
        SetActive(objTomorrowBubble, true);
        isCooldownCounting = false;
        return;
    }
    const Game_Settings* settings = HeldSettings();
    const float max = settings ? settings->gameSettingData.dungeonCooldown : 0;
    if (object_Resources) object_Resources->ShowActionTimer(CooldownText(d->cooldown), max > 0 ? d->cooldown / max : 0);
    // The time is taken off before the refreshes below, because they choose the cooldown look and
    // hide the bubble while the value is above 0.
    d->cooldown -= Debugger::GameDeltaTime();
    if (d->cooldown > 0) return;
    Puff();
    RefreshSprite();
    RefreshBubble();
    if (object_Resources) object_Resources->HideActionTimer();
}

void Dungeon::PlayScaleAnimation() {
    const Dungeon_Inventory::Data* d = m_SaveData();
    if (!d || d->isFirstArtifactCollected || isScaled) return;
    // This flag lives in the object, not in the record, so a newly made dungeon can play the
    // animation again until its first artifact is collected.
    isScaled = true;
    Puff();
    if (scaleAnimation) scaleAnimation->PlaySpawn();
}

}  // namespace game
