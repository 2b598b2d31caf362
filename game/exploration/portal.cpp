/*
 * Takes a portal from its discovery in the fog, through an explorer's takedown, to an entrance the
 * player can use. Progress lives in the save's record for portalData.worldIndex, while
 * currentExplorer and isAttacking hold the running part of a takedown. ExplorerTakedownNow marks
 * the record as working and sends the explorer, who is freed by the daily unlock or, if that came
 * first, on arrival. RefreshBubble and RefreshSprite draw from the record, so they have to run
 * after it changes.
 */
#include "game/exploration/portal.h"

#include "game/exploration/portal_entrance_panel.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/tap_parent_object.h"
#include "game/presentation/touch_tap.h"
#include "game/unit_framework/object_animation.h"
#include "game/unit_framework/object_facing.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/units/worker_explorer.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/object_resources.h"
#include "game/world/world_controller.h"

namespace game {

Portal::OnPortalTap Portal::onPortalTap;

namespace {
// PortalFeature returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNoFeature;
}  // namespace

void Portal::OnCreate() {
    Listen(World_Controller::onInit, [this] { World_Controller_onInit(); });
    Listen(Daily_Unlocks::onUnlock, [this](const std::string& f) { Dailyman_Controller_onUnlock(f); });
    Listen(Touch_Tap::onPortalEntranceTap, [this](eng::Entity* e) { Touch_Tap_onPortalEntranceTap(e); });
    if (!fog_Of_War_Object_SetActive) fog_Of_War_Object_SetActive = entity().GetComponent<Fog_Of_War_Object_SetActive>();
    if (fog_Of_War_Object_SetActive) Listen(fog_Of_War_Object_SetActive->onShow, [this] { Fog_Of_War_Object_SetActive_onShow(); });
    if (const Game_Settings* settings = HeldSettings(); settings && !settings->isUsePortal) entity().SetActive(false);
}

Portal_Inventory::Data* Portal::Record() {
    Save* save = HeldSave();
    return save ? save->portal_Inventory.GetData(portalData.worldIndex) : nullptr;
}

// Empty when the holder, the list or the portal row is missing. Callers test for that before
// comparing or unlocking.
const std::string& Portal::PortalFeature() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Unlock_List* list = h ? h->m_UnlockList() : nullptr;
    const Unlock_List::Data* row = list ? list->GetData(Unlock_List::Unlock_Type::portal) : nullptr;
    return row ? row->unlockFeature : kNoFeature;
}

bool Portal::m_IsSeen() {
    Save_Data* world = WorldData();
    return world && object_Resources && world->fog_Of_War_Inventory.IsHadData(object_Resources->m_UID());
}

bool Portal::IsUnlocked() {
    const Portal_Inventory::Data* r = Record();
    return r && r->m_IsUnlocked();
}

bool Portal::IsWorking() {
    const Portal_Inventory::Data* r = Record();
    // The working flag alone is not enough: once the record counts as unlocked, the portal is no
    // longer working even if the flag is still set.
    return r && r->isWorking && !r->m_IsUnlocked();
}

bool Portal::IsCompleted() {
    const Portal_Inventory::Data* r = Record();
    return r && r->isComplete;
}

bool Portal::IsPortalDailymanUnlocked() {
    const Save* save = HeldSave();
    return save && Unlock_List::IsUnlocked(save->unlockedFeatures, m_ScriptableObjectHolder()->m_UnlockList(),
                                           Unlock_List::Unlock_Type::portal);
}

Worker* Portal::IdleExplorer() {
    King* king = King::Of(world());
    return king && king->king_Explorer_Worker_Holder ? king->king_Explorer_Worker_Holder->GetIdleExplorer() : nullptr;
}

void Portal::Toast(const char* text) {
    if (Not_Enough_Cost* toast = Not_Enough_Cost::Of(world())) toast->ShowToastMessage(text);
}

// Not a pure query: when the portal could be taken down but no explorer is idle, it also shows a
// toast. An unseen or working portal is refused silently.
bool Portal::IsTapable() {
    if (!m_IsSeen() || IsWorking()) return false;
    if (IdleExplorer()) return true;
    Toast(kExplorerNotAvailable);
    return false;
}

void Portal::Fog_Of_War_Object_SetActive_onShow() {
    // Creates the world's record on discovery, before the refreshes below and any takedown look it
    // up through Record.
    if (Save* save = HeldSave()) save->portal_Inventory.AddData(portalData.worldIndex);
    RefreshBubble();
    RefreshSprite();
}

void Portal::RefreshSprite() {
    const bool unlocked = IsUnlocked();
    if (objLocked) objLocked->SetActive(!unlocked);
    if (objUnlocked) objUnlocked->SetActive(unlocked);
}

// Hides all three bubbles, then shows at most one. An unlocked portal shows objPortal once the
// daily feature is unlocked and nothing before that. A locked one that has been seen shows
// objTomorrow while working and objTakedown otherwise, and an unseen one shows nothing.
void Portal::RefreshBubble() {
    for (const eng::Ref<eng::Entity>* b : {&objTakedown, &objTomorrow, &objPortal})
        if (*b) (*b)->SetActive(false);
    const eng::Ref<eng::Entity>* show = nullptr;
    if (IsUnlocked()) show = IsPortalDailymanUnlocked() ? &objPortal : nullptr;
    else if (m_IsSeen()) show = IsWorking() ? &objTomorrow : &objTakedown;
    if (show && *show) (*show)->SetActive(true);
}

void Portal::Touch_Tap_onPortalEntranceTap(eng::Entity* tapped) {
    if (!Tap_Parent_Object::BelongsTo(tapped, entity()) || !m_IsSeen()) return;
    if (IsUnlocked()) {
        if (IsPortalDailymanUnlocked()) onPortalTap.Invoke();
        return;
    }
    // Answered before IsTapable, which would turn a working portal away without telling the player
    // to wait.
    if (IsWorking()) {
        Toast(kWaitForTomorrow);
        return;
    }
    if (!IsTapable()) return;
    if (Portal_Entrance_Panel* panel = Portal_Entrance_Panel::Of(world())) panel->OpenPanel(*this);
}

// Starts the walk only; the attack begins in OnExplorerReachActionPosition. The objTomorrow bubble
// also waits for that arrival, as here objTakedown is merely hidden.
void Portal::ExplorerTakedownNow(Worker& explorer) {
    currentExplorer = &explorer;
    isAttacking = false;
    if (Worker_Command* c = explorer.m_ObjectCommand()) {
        const eng::Vec3 at = attackPosition ? attackPosition->transform().position() : transform().position();
        c->OrderToMove(at, [self = eng::Ref<Portal>(this)] {
            if (Portal* p = self.get()) p->OnExplorerReachActionPosition();
        }, kStoppingDistance);
    }
    if (Worker_Explorer* role = explorer.m_WorkerExplorer()) {
        role->isWorking = true;
        role->portal = this;
    }
    // Set when the order is given, not on arrival, so World_Controller_onInit finds a takedown in
    // progress even if the explorer had not reached the portal, and sends one again.
    if (Portal_Inventory::Data* r = Record()) r->isWorking = true;
    if (objTakedown) objTakedown->SetActive(false);
}

void Portal::OnExplorerReachActionPosition() {
    RefreshBubble();
    RefreshSprite();
    Worker* explorer = currentExplorer.get();
    if (!explorer) return;
    if (Object_Animation* anim = explorer->m_ObjectAnimation()) anim->PlayAction();
    if (Object_Facing* facing = explorer->m_ObjectFacing()) {
        const eng::Vec3 p = explorer->transform().position();
        // A point one unit along x from where the explorer stands, which keeps the z coordinate
        // the same and so turns them towards positive x.
        facing->FacingToDirection({p.x + 1, p.z});
    }
    isAttacking = true;
    // The unlock may have come during the walk, when isAttacking was still false and
    // Dailyman_Controller_onUnlock released nobody. Without this test the explorer would stay at
    // the portal.
    if (IsUnlocked()) FreeExplorer();
}

void Portal::FreeExplorer() {
    // Cleared first, so a later unlock event does not release the explorer a second time.
    isAttacking = false;
    Worker* explorer = currentExplorer.get();
    if (Worker_Explorer* role = explorer ? explorer->m_WorkerExplorer() : nullptr) role->OnFinishOrder();
}

void Portal::Dailyman_Controller_onUnlock(const std::string& unlockFeature) {
    // The event carries the name of whichever feature was unlocked, and other names are ignored.
    // The empty test keeps a missing portal row from matching an empty name.
    if (unlockFeature.empty() || unlockFeature != PortalFeature()) return;
    RefreshBubble();
    RefreshSprite();
    if (isAttacking) FreeExplorer();
}

void Portal::World_Controller_onInit() {
    RefreshBubble();
    RefreshSprite();
    // Completion is tested before work, so a finished portal is offered for unlocking and no
    // explorer is sent out again.
    if (IsCompleted()) {
        Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
        Save* save = HeldSave();
        const Unlock_List* list = h ? h->m_UnlockList() : nullptr;
        if (save && list && !PortalFeature().empty()) Daily_Unlocks::ReadyToUnlock(*save, *list, PortalFeature());
        // The token came with the completion (the new day's rules), not with every start.
        if (save) save->isPortalLowerPanelUnlock = true;
    } else if (IsWorking()) {
        ResumeExplorer();
    }
}

// Picks up a takedown already marked in the save. It takes whichever explorer is idle now, not
// necessarily the one first sent, and speeds up the walk for a limited time.
void Portal::ResumeExplorer() {
    if (!IsWorking()) return;
    Worker* explorer = IdleExplorer();
    if (!explorer) return;
    explorer->AddMoveSpeedBuff(kResumeSpeedBonus, kResumeSpeedSeconds);
    ExplorerTakedownNow(*explorer);
}

}  // namespace game
