/*
 * Carries out an exploration request for one worker: it is set up as an explorer, then the first
 * target decides between digging a hole, taking down a portal and going through a dungeon. The
 * dungeon trip is a chain in which each arrival or delay starts the next leg: entrance, wave,
 * inside, work, out again, museum. The dungeon held in dungeon_ ties the legs together, and the
 * ones up to the end of the work stop quietly if it is gone. Hole and dungeon jobs are also
 * written to the save's work lists, and OnFinishOrder removes that record.
 */
#include "game/units/worker_explorer.h"

#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/presentation/camera_follow_target.h"
#include "game/presentation/fade_animation.h"
#include "game/presentation/message_bubble.h"
#include "game/units/exploration_places.h"
#include "game/unit_framework/object_animation.h"
#include "game/unit_framework/object_plate.h"
#include "game/units/king_unload_positions.h"
#include "game/units/request_orders.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/object_resources.h"
#include "game/world/state_change_particle_pooling.h"

namespace game {

Worker_Explorer::OnExplorerFinishWorking Worker_Explorer::onExplorerFinishWorking;

namespace {

constexpr float kMarkTurnDegrees = 90;

}  // namespace

void Worker_Explorer::OnCreate() {
    Listen(Request_Orders::onExplore,
           [this](Worker* w, const Resource_List& targets) { Request_Panel_onExplore(w, targets); });
}

// Gives back this explorer's place in the dungeon's count if it is destroyed halfway through.
void Worker_Explorer::OnDestroy() { m_Dungeon(nullptr); }

// The one place that changes dungeon_, because the dungeon's explorersHere_ must change with it.
// Setting the same dungeon again leaves the count as it was (1, 0, 1), and a dungeon already
// destroyed is simply not counted down.
void Worker_Explorer::m_Dungeon(Dungeon_Base* d) {
    if (Dungeon_Base* was = dungeon_.get()) --was->explorersHere_;
    dungeon_ = d;
    if (d) ++d->explorersHere_;
}

Worker* Worker_Explorer::m_Worker() {
    if (!worker) worker = entity().GetComponent<Worker>();
    return worker.get();
}

void Worker_Explorer::Request_Panel_onExplore(Worker* w, const Resource_List& targets) {
    Worker* self = m_Worker();
    // The event reaches every explorer component, so each one drops requests meant for another
    // worker. Past this line the first target is known to exist, which RecordWork relies on.
    if (!self || w != self || targets.empty() || !targets.front()) return;
    if (Camera_Follow_Target* camera = Camera_Follow_Target::Of(world()))
        camera->LerpToAndFollowTarget(&entity(), true, false);
    isWorking = true;
    ShowRequestAccept();
    // Must come before the branches below: it clears the dungeon and portal of the last order, and
    // would wipe the ones they set.
    SetUpAsExplorer();
    // Only the first target picks the kind of job; the others are just listed in the work record.
    Object_Resources& first = *targets.front();
    if (auto* hole = first.entity().GetComponent<Treasure_Hole_Base>()) {
        hole->HideSearchIconHover();
        DigTreasureHole(first, targets);
    } else if (auto* p = first.entity().GetComponent<Portal_Base>()) {
        portal = p;
        p->ExplorerTakedownNow(*self);
    } else if (auto* d = first.entity().GetComponent<Dungeon_Base>()) {
        EnterDungeon(*d, targets);
    }
}

void Worker_Explorer::SetUpAsExplorer() {
    Worker& w = *m_Worker();
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    const Game_Settings* settings = holder ? holder->m_GameSettings() : nullptr;
    w.Initialize(db ? &db->m_ExplorerWorker() : nullptr, Worker_Group_Type::Explorer, Worker::RandomMoveSpeed(settings),
                 nullptr, false);
    if (Fog_Of_War_Revealer* fog = w.fog_Of_War_Revealer.get()) fog->m_IsRevealable(true);
    m_Dungeon(nullptr);
    portal.reset();
}

// The order can also end through Worker::Delivery, which calls OnFinishOrder for an explorer that
// holds no dungeon once its find is put down.
void Worker_Explorer::DigTreasureHole(Object_Resources& hole, const Resource_List& targets) {
    if (Worker_Command* c = m_Worker()->m_ObjectCommand())
        c->OrderToAction(&hole, [this] { OnFinishOrder(); }, false);
    RecordWork(targets);
}

void Worker_Explorer::EnterDungeon(Dungeon_Base& d, const Resource_List& targets) {
    // Set first, so the dungeon already counts this explorer when its bubble is refreshed and it
    // is told of the visit.
    m_Dungeon(&d);
    d.RefreshBubble();
    d.OnExplorerTargeted();
    MoveTo(d.m_EntracePosition(), &Worker_Explorer::OnReachEntrace);
    RecordWork(targets);
}

// Walks to a point and then calls the given member, through a Ref so that an arrival after this
// component is destroyed does nothing. Without a command there is no walk, and the sequence goes
// no further.
void Worker_Explorer::MoveTo(eng::Vec3 point, void (Worker_Explorer::*arrival)()) {
    Worker_Command* c = m_Worker() ? m_Worker()->m_ObjectCommand() : nullptr;
    if (!c) return;
    eng::Ref<Worker_Explorer> self(this);
    c->OrderToMove(point, [self, arrival] {
        if (Worker_Explorer* e = self.get()) (e->*arrival)();
    }, kStoppingDistance);
}

// The record is filed under the first target's uid and has one row for each target that still
// exists: of three targets with the second gone, two rows are kept.
void Worker_Explorer::RecordWork(const Resource_List& targets) {
    Save_Data* world = WorldData();
    if (!world) return;
    Save_Work_Lists::WorkData record;
    record.uid = targets.front()->m_UID();
    const std::string& uid = m_Worker()->m_SaveData().uid;
    // A worker without a saved uid is recorded under its entity's name instead.
    record.workerUID = uid.empty() ? entity().name() : uid;
    record.worker_Group_Type = Worker_Group_Type::Explorer;
    for (const eng::Ref<Object_Resources>& r : targets) {
        if (!r) continue;
        Save_Work_Lists::WorkData::ResourceData row;
        row.uid = r->m_UID();
        row.maxHP = r->m_MaxHp();
        row.maxCleaningHP = r->m_MaxCleanHp();
        record.resourceDatas.push_back(row);
    }
    // Copied before the record is moved into the list, as the move may empty its uid. ForgetWork
    // needs this key later.
    recordedWork_ = record.uid;
    world->save_Work_Lists.AddWorkRecord(std::move(record));
}

// A finished job is no longer in progress: a later catch-up must not replay it.
void Worker_Explorer::ForgetWork() {
    // Empty after a portal job, which records nothing, and on a second finish, so repeated calls
    // do no harm to the list.
    if (recordedWork_.empty()) return;
    if (Save_Data* world = WorldData()) world->save_Work_Lists.DelWork(recordedWork_);
    recordedWork_.clear();
}

// The record is dropped before the event is raised: a listener may answer with a new order, and
// forgetting afterwards would delete that order's record.
void Worker_Explorer::OnFinishOrder() {
    isWorking = false;
    portal.reset();
    ForgetWork();
    onExplorerFinishWorking.Invoke(m_Worker());
}

// --- the acceptance mark ---

eng::Entity* Worker_Explorer::m_ObjRequestAccept() {
    // Made at the first request and kept for later ones. As a child of the explorer's transform it
    // moves along with the figure.
    if (objRequestAccept) return objRequestAccept.get();
    eng::World& w = world();
    eng::Entity* mark = w.HasTemplate(requestAcceptTemplate) ? w.Instantiate(requestAcceptTemplate, &transform())
                                                               : &w.CreateEntity("Request Accept", &transform());
    mark->transform().SetLocalPosition({0, 0, kMarkHeight});
    mark->transform().SetLocalEulerAngles({kMarkTurnDegrees, 0, 0});
    if (auto* height = mark->GetComponent<Bubble_Height>()) height->SetHeight(0);
    objRequestAccept = mark;
    return mark;
}

void Worker_Explorer::ShowRequestAccept() {
    m_ObjRequestAccept()->SetActive(true);
    // A new request while the mark is showing cancels the earlier hide, so the mark stays up for
    // the full kMarkSeconds counted from the latest one.
    CancelCall(hideMark_);
    hideMark_ = CallLater(kMarkSeconds, [this] { HideRequestAccept(); });
}

void Worker_Explorer::HideRequestAccept() {
    if (objRequestAccept) objRequestAccept->SetActive(false);
}

// --- the dungeon sequence ---

void Worker_Explorer::OnReachEntrace() {
    if (Object_Animation* a = m_Worker()->m_ObjectAnimation()) a->PlayIdle();
    CallLater(kWaveHandSeconds, [this] { OnEndWaveHand(); });
}

void Worker_Explorer::OnEndWaveHand() {
    Dungeon_Base* d = dungeon_.get();
    if (!d) return;
    // The fade is started during the walk, so the figure vanishes on its way in rather than at the
    // inner point.
    MoveTo(d->m_WalkInPosition(), &Worker_Explorer::OnReachInsideCave);
    if (auto* fade = entity().GetComponent<Fade_Animation>()) fade->PlayFadeOut(kFadeOutDelay);
}

void Worker_Explorer::OnReachInsideCave() {
    Dungeon_Base* d = dungeon_.get();
    Object_Resources* node = d ? d->m_ObjectResources() : nullptr;
    Worker_Command* c = m_Worker()->m_ObjectCommand();
    if (!node || !c) return;
    d->SetActiveFadeSprite(true);
    // True means no walk to an action position: the explorer is already inside, so it faces the
    // node and starts its first cycle within this call. The fade sprite therefore has to be
    // switched on before it.
    c->OrderToAction(node, [this] { OnFinishWorking(); }, true);
}

// The artifact enters the museum inventory here, before the walk, so the trip with the box only
// shows the find and an interrupted walk loses nothing. The box appears even when the dungeon had
// no unowned artifact to give.
void Worker_Explorer::OnFinishWorking() {
    Dungeon_Base* d = dungeon_.get();
    if (!d) return;
    d->Dead();
    Worker& w = *m_Worker();
    if (Object_Animation* a = w.m_ObjectAnimation()) a->PlayIdle();
    const std::string artifact = d->GetUnownedArtifact();
    if (Object_Plate* plate = w.m_ObjectPlate()) plate->TurnOn(purpleBoxSprite, {kFindScale, kFindScale, kFindScale});
    if (Save_Data* world = artifact.empty() ? nullptr : WorldData()) world->museum_Inventory.CollectArtifact(artifact);
    d->CheckStumpBeing();
    if (auto* fade = entity().GetComponent<Fade_Animation>()) fade->PlayFadeIn(kFadeInDelay);
    // The way out starts exactly at the walk-in point, wherever the figure stood while working.
    w.transform().SetPosition(d->m_WalkInPosition());
    MoveTo(d->m_EntracePosition(), &Worker_Explorer::OnLeaveToEntrace);
}

void Worker_Explorer::OnLeaveToEntrace() {
    Dungeon_Base* d = dungeon_.get();
    // Unlike the earlier legs, a missing dungeon does not end the trip here: the explorer still
    // takes its box away and finishes the order. The cooldown begins only now, once the explorer
    // is outside.
    if (d) {
        d->m_IsCooldownCounting(true);
        if (State_Change_Particle_Pooling* puff = State_Change_Particle_Pooling::Of(world()))
            puff->SpawnAtPosition(d->m_WalkInPosition(), kParticleScale);
        d->RefreshSprite();
        d->RefreshBubble();
    }
    // Released after the dungeon's refreshes and before the last walk, so the explorer no longer
    // counts as being there while it delivers.
    m_Dungeon(nullptr);
    const Museum_Base* museum = Museum_Base::Of(world());
    // Without a museum in the world the box goes to the King's unload place for explorers, and the
    // arrival is handled the same way.
    const eng::Vec3 delivery =
        museum ? museum->m_DeliveryPosition() : King_Unload_Positions::GetUnloadPosition(world(), Worker_Group_Type::Explorer);
    MoveTo(delivery, &Worker_Explorer::OnReachMuseum);
}

void Worker_Explorer::OnReachMuseum() {
    if (Object_Plate* plate = m_Worker()->m_ObjectPlate()) plate->TurnOff();
    if (Museum_Base* museum = Museum_Base::Of(world())) museum->RefreshBubble();
    OnFinishOrder();
}

}  // namespace game
