/*
 * Shows the museum as a ruin, under restoration or open, and runs the explorer's work that leads
 * from one to the next. ExplorerTakedownNow stores the order and sends the explorer, and
 * OnExplorerReachActionPosition starts the work. The work ends after a short wait if the museum is
 * already unlocked, or else when the daily unlock arrives. The state is not kept as one value: it
 * is worked out each time from the order in the museum record and the save's feature lists, so a
 * change to either needs RefreshSprite and RefreshBubble to be seen.
 */
#include "game/exploration/museum.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/exploration/museum_inside.h"
#include "game/exploration/treasure_hole.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/foundation/tutorial_state.h"
#include "game/foundation/world_signals.h"
#include "game/presentation/touch_tap.h"
#include "game/requests/request_panel.h"
#include "game/requests/request_panel_view.h"
#include "game/unit_framework/object_animation.h"
#include "game/units/king_explorer_worker_holder.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/units/worker_explorer.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/state_change_particle_pooling.h"

namespace game {
namespace {

using panel_view::SetActive;

using Type = Unlock_List::Unlock_Type;

}  // namespace

void Museum::OnCreate() {
    // Publishes this museum for its world, which is what lets Museum::Of find it from the
    // dungeons.
    SetInstance();
    isUsing = false;
    Listen(World_Signals::onInit, [this] { World_Controller_onInit(); });
    Listen(Request_Panel::onExplorerHired, [this] {
        RefreshSprite();
        RefreshBubble();
        CheckMuseumBuildTutorial();
    });
    Listen(Daily_Unlocks::onUnlock, [this](const std::string& f) { Dailyman_Controller_onUnlock(f); });
    Listen(Touch_Tap::onMuseumBubbleTap, [this](eng::Entity*) { OnMuseumTap(); });
    Listen(Touch_Tap::onMuseumPanBubbleTap, [this](eng::Entity* e) { OnPanTap(e); });
    Listen(Touch_Tap::onMuseumExitBubbleTap, [this](eng::Entity* e) {
        // The position is stored before the exit starts; a tap without an entity still exits and
        // keeps the previous position.
        if (e) exitTapPosition = e->transform().position();
        OnExitMuseum();
    });
}

void Museum::OnStart() {
    if (Fog_Of_War_Object_SetActive* fog = fowSetActive.get()) Listen(fog->onShow, [this] { RefreshSprite(); });
}

// --- derived states ---

Museum_Inventory* Museum::Record() {
    Save_Data* data = WorldData();
    return data ? &data->museum_Inventory : nullptr;
}

// Looks in the ready list or in the unlocked list. Without a save or a holder the answer is no, so
// the museum falls back to its ruin look.
bool Museum::IsFeatureIn(bool ready, Type type) {
    Save* save = HeldSave();
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    if (!save || !holder) return false;
    return Unlock_List::IsUnlocked(ready ? save->readyToUnlockedFeatures : save->unlockedFeatures,
                                   holder->m_UnlockList(), type);
}

bool Museum::IsExplorerUnlocked() { return IsFeatureIn(false, Type::explorer); }

int Museum::GetExplorerCount() {
    Save_Data* data = WorldData();
    return data ? data->explorerWorkers.GetWorkerCountWithExtra() : 0;
}

// Building asks the ready list while IsMuseumUnlocked asks the unlocked one, so neither is simply
// the opposite of the other and the callers test both.
bool Museum::IsMuseumBuilding() {
    const Museum_Inventory* record = Record();
    return record && record->isOrderToBuild && !IsFeatureIn(true, Type::museum);
}

bool Museum::IsMuseumUnlocked() {
    const Museum_Inventory* record = Record();
    return record && record->isOrderToBuild && IsFeatureIn(false, Type::museum);
}

eng::Vec3 Museum::m_MuseumTakeDownBubblePos() const {
    return objMuseumTakedownBubble ? objMuseumTakedownBubble->transform().position() : transform().position();
}

eng::Vec3 Museum::m_DeliveryPosition() const {
    return deliveryPosition ? deliveryPosition->transform().position() : transform().position();
}

// --- looks ---

void Museum::RefreshSprite() {
    eng::SpriteRenderer* r = sprRenderer.get();
    // The dirt follows the renderer, so it is hidden along with the museum; the open look turns it
    // off again further down.
    if (objDirtState1) objDirtState1->SetActive(r && r->enabled());
    if (!r) return;
    const bool building = IsMuseumBuilding(), unlocked = IsMuseumUnlocked();
    // No explorer means a ruin, whatever the record says. With one explorer and the order given,
    // the building state shows the second picture, and it wins over the third if both states hold.
    if (GetExplorerCount() == 0 || !IsExplorerUnlocked() || (!building && !unlocked)) {
        r->sprite = sprState1;
    } else if (!unlocked || building) {
        r->sprite = sprState2;
    } else {
        r->sprite = sprState3;
        SetActive(objDirtState1, false);
    }
}

void Museum::RefreshBubble() {
    SetActive(objMuseumUnlockedBubble, false);
    const bool building = IsMuseumBuilding(), unlocked = IsMuseumUnlocked();
    Save* save = HeldSave();
    // The opening bubble is shown once per save. The first refresh after the opening sets the flag
    // and shows it; the next one hides it and goes on to the bubble for unseen artifacts.
    if (unlocked && save && !save->isMuseumUnlockedShow) {
        save->isMuseumUnlockedShow = true;
        SetActive(objMuseumUnlockedBubble, true);
    } else {
        const Museum_Inventory* record = Record();
        SetActive(objMuseumBubble, record && record->IsHadUnseenArtifact());
    }
    SetActive(objMuseumTakedownBubble, !building && !unlocked && IsExplorerUnlocked() && GetExplorerCount() > 0);
    SetActive(objMuseumTomorrowBubble, building && !unlocked);
}

// Call this before RefreshSprite: it judges by the picture still on screen, and a museum already
// under restoration gets no puff.
void Museum::SpawnStatePuff() {
    if (sprRenderer && sprRenderer->sprite == sprState2) return;
    if (State_Change_Particle_Pooling* puff = State_Change_Particle_Pooling::Of(world()))
        puff->SpawnAtPosition(transform().position(), 1);
}

// --- the take-down ---

void Museum::ExplorerTakedownNow(Worker& w) {
    currentExplorer = &w;
    isAttacking = false;
    if (Worker_Command* c = w.m_ObjectCommand()) {
        // The walk can outlast the museum, so the callback holds a Ref and checks it instead of
        // using a bare pointer.
        eng::Ref<Museum> self(this);
        const eng::Vec3 at = attackMuseumPosition ? attackMuseumPosition->transform().position() : transform().position();
        c->OrderToMove(at, [self] {
            if (Museum* m = self.get()) m->OnExplorerReachActionPosition();
        }, kStoppingDistance);
    }
    if (Worker_Explorer* role = w.m_WorkerExplorer()) role->isWorking = true;
    // The order is stored when it is given, not on arrival, so ResumeExplorerOnDay2 can repeat it
    // if the world is loaded again before the explorer gets there.
    if (Museum_Inventory* record = Record()) record->isOrderToBuild = true;
    SetActive(objMuseumTakedownBubble, false);
    isNotTapable = true;
}

void Museum::OnExplorerReachActionPosition() {
    if (Worker* w = currentExplorer.get())
        if (Object_Animation* a = w->m_ObjectAnimation()) a->PlayAction();
    isAttacking = true;
    // An explorer who arrives after the unlock works for 2 seconds and is then released. Otherwise
    // isAttacking stays true and Dailyman_Controller_onUnlock releases him later.
    if (IsMuseumUnlocked()) {
        CallLater(kFinishWaitSeconds, [this] {
            SpawnStatePuff();
            RefreshBubble();
            RefreshSprite();
            FinishTakedown();
            CheckMuseumDungeonTutorial();
            isNotTapable = false;
        });
        return;
    }
    SpawnStatePuff();
    RefreshBubble();
    RefreshSprite();
    isNotTapable = false;
}

// The explorer is free again; the museum stands open.
void Museum::FinishTakedown() {
    // Clearing this keeps a later unlock event from finishing the same order twice.
    isAttacking = false;
    if (Worker* w = currentExplorer.get())
        if (Worker_Explorer* role = w->m_WorkerExplorer()) role->OnFinishOrder();
}

// currentExplorer and isAttacking are not read from the save, so the whole order is given again to
// an idle explorer, with a speed bonus that shortens the walk. It does nothing unless the museum
// is still building.
void Museum::ResumeExplorerOnDay2() {
    if (!IsMuseumBuilding()) return;
    King_Explorer_Worker_Holder* holder = King_Explorer_Worker_Holder::OfKing(world());
    Worker* idle = holder ? holder->GetIdleExplorer() : nullptr;
    if (!idle) return;
    idle->AddMoveSpeedBuff(kResumeSpeedBonus, kResumeSpeedSeconds);
    ExplorerTakedownNow(*idle);
}

void Museum::Dailyman_Controller_onUnlock(const std::string& feature) {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Unlock_List* list = holder ? holder->m_UnlockList() : nullptr;
    const Unlock_List::Data* row = list ? list->GetData(Type::museum) : nullptr;
    // Every unlock is announced here, so the name is compared with the museum's own row; a missing
    // list or row ends it too.
    if (!row || row->unlockFeature != feature) return;
    RefreshSprite();
    RefreshBubble();
    // An explorer still on the way is not released here; he finds the museum unlocked on arrival
    // and takes the short wait instead.
    if (!isAttacking) return;
    FinishTakedown();
    CheckMuseumDungeonTutorial();
}

void Museum::World_Controller_onInit() {
    RefreshSprite();
    RefreshBubble();
    if (Museum_Inside* inside = Museum_Inside::Of(world())) inside->RefreshAllAltarState();
    // This comes after RefreshBubble because the repeated order hides the take-down bubble itself.
    ResumeExplorerOnDay2();
    CheckMuseumDungeonTutorial();
}

void Museum::CheckMuseumBuildTutorial() {
    if (!IsExplorerUnlocked() || GetExplorerCount() <= 0) return;
    // A function is handed over instead of a position, so the bubble is looked up when the hint
    // asks; no bubble gives no position.
    Tutorial_State::OnExplorerHired([this]() -> std::optional<eng::Vec3> {
        eng::Entity* bubble = objMuseumTakedownBubble.get();
        if (!bubble) return std::nullopt;
        return bubble->transform().position();
    });
}

void Museum::CheckMuseumDungeonTutorial() {
    if (!IsMuseumUnlocked()) return;
    Tutorial_State::OnMuseumReady([this]() -> std::optional<eng::Vec3> {
        // The hint points at the first hole found that is both revealed and unshove; with none, it
        // gets no position.
        for (Treasure_Hole* hole : world().FindAll<Treasure_Hole>())
            if (hole->m_IsRevealed() && hole->m_IsUnshove()) return hole->transform().position();
        return std::nullopt;
    });
}

void Museum::Debug(const char* step) const {
    if (isPrintDebug) eng::Log::Info(std::string("Museum >> ") + step);
}

}  // namespace game
