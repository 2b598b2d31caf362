/*
 * Sets a worker up for its class, runs its fog step and answers what other code asks about its
 * work, group and roles. Class numbers are looked up in the settings at each call, so capacity,
 * damage and action speed follow worker_Group_Type as it stands. The per-frame update first asks
 * whether a visitor role is on; that answer is cached against global change counters and worked
 * out again only when one has moved. A hurt worker may answer with its temporary group in place of
 * its own.
 */
#include "game/units/worker.h"

#include "game/foundation/cinematic_state.h"
#include "game/units/worker_explorer.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape.h"
#include "engine/scene/world.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/presentation/message_bubble.h"
#include "game/unit_framework/object_animation.h"
#include "game/unit_framework/object_movement.h"
#include "game/unit_framework/unit_animations.h"
#include "game/units/worker_hurt.h"
#include "game/units/temporary_group.h"
#include "game/units/worker_command.h"
#include "game/units/worker_roles.h"
#include "game/units/worker_wiseman.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/fog_of_war_temporary_revealer_container.h"
#include "game/world/object_resources.h"

namespace game {
namespace {

// The class's carry capacity, action-speed divisor and damage factor; none for visitors.
struct Class_Numbers {
    // Types without a row keep these defaults: no capacity, a divisor of 0 that means "do not
    // divide", and a neutral damage factor.
    float carry = 0, divisor = 0, damage = 1;
    bool known = false;
};

Class_Numbers NumbersOf(const GameSettingData& s, Worker_Group_Type t) {
    using T = Worker_Group_Type;
    switch (t) {
        case T::Miner: return {s.workerMaxInventoryMultiplierMiner, s.workerActionSpeedMultiplierMiner, s.workerDamageMultiplierMiner, true};
        case T::Woodcutter: return {s.workerMaxInventoryMultiplierWoodcutter, s.workerActionSpeedMultiplierWoodcutter, s.workerDamageMultiplierWoodcutter, true};
        case T::Harvester: return {s.workerMaxInventoryMultiplierHarvester, s.workerActionSpeedMultiplierHarvester, s.workerDamageMultiplierHarvester, true};
        case T::Builder: return {s.workerMaxInventoryMultiplierBuilder, s.workerActionSpeedMultiplierBuilder, s.workerDamageMultiplierBuilder, true};
        case T::Farmer: return {s.workerMaxInventoryMultiplierFarmer, s.workerActionSpeedMultiplierFarmer, s.workerDamageMultiplierFarmer, true};
        case T::Hunter: return {s.workerMaxInventoryMultiplierHunter, s.workerActionSpeedMultiplierHunter, s.workerDamageMultiplierHunter, true};
        case T::Explorer: return {s.workerMaxInventoryMultiplierExplorer, s.workerActionSpeedMultiplierExplorer, s.workerDamageMultiplierExplorer, true};
        default: return {};
    }
}

// Null when the holder or its settings are missing. Callers check for it: capacity and damage then
// become 0, and the action speed stays the bare clip length.
const GameSettingData* SettingsOf(Scriptable_Object_Holder* holder) {
    const Game_Settings* s = holder ? holder->m_GameSettings() : nullptr;
    return s ? &s->gameSettingData : nullptr;
}

}  // namespace

void Worker::OnCreate() {
    isSleep = true;
    timer = 1;
}

void Worker::OnUpdate() {
    // Comes before the early return, so buffs go on ageing during cinematics and for newcomers and
    // visitors. The return leaves timer untouched, and the countdown later resumes where it
    // stopped.
    AgeBuffs();
    if (Cinematic_State::isUsing || isWanderingWorker || IsVisitorRoleInUse()) return;
    if (timer > 0) timer -= Debugger::GameDeltaTime();
    if (timer > 0) return;
    // Set, not added to, so a long frame gives one reveal and no backlog: a timer of 0.2 after a
    // 1.5 second frame is -1.3, and goes back to 1.
    timer = 1;
    RevealFogAround();
    if (Fog_Of_War_Revealer* revealer = fog_Of_War_Revealer.get()) revealer->RevealWhereItStands();
}

void Worker::RevealFogAround() {
    world().Service<eng::Physics>().OverlapInto(eng::Shape::Sphere(transform().position(), kFogRevealRadius), fogHits_,
                                                kFogLayerMask);
    for (eng::Collider* c : fogHits_)
        if (auto* fog = c->entity().GetComponent<Fog_Of_War_Object_SetActive>()) fog->RevealIfNeed();
}

// With a base of 3 and a spread of 0.5 the result lies between 2.5 and 3.5.
float Worker::RandomMoveSpeed(const Game_Settings* settings) {
    const float base = settings ? settings->gameSettingData.workerBaseSpeed : 0;
    const float spread = settings ? settings->gameSettingData.workerRandomSpeed : 0;
    return base + eng::Random::Global().Range(-spread, spread);
}

void Worker::Initialize(const Worker_Data* data, Worker_Group_Type type, float moveSpeed, Worker_Group* group,
                        bool female) {
    worker_Data = data;
    // Must be stored before the inventory is reset below, because CarryCapacity reads the member
    // and not the argument.
    worker_Group_Type = type;
    worker_Group = group;
    using T = Worker_Group_Type;
    // Builders, explorers and merchants are male whatever the caller passes; the other types take
    // the argument.
    isFemale = type == T::Builder || type == T::Explorer || type == T::Merchant ? false : female;
    if (Object_Animation* a = m_ObjectAnimation()) {
        if (a->animator && data) a->animator->SetController(unit_animations::Controller(data->animatorController));
        a->Setup();
    }
    // Relies on the enum's order: the carrying classes must stay between Miner and Explorer. Other
    // types get no inventory reset here.
    if (type >= T::Miner && type <= T::Explorer) m_ObjectInventory().ResetInventory(CarryCapacity());
    if (Object_Movement* m = m_ObjectMovement()) {
        // Both speeds start equal, so the base holds the undisturbed value when moveSpeed is
        // changed later.
        m->moveSpeed = moveSpeed;
        m->baseMoveSpeed = moveSpeed;
    }
    if (spriteRenderer) spriteRenderer->flipX = false;
    // Goes before the last step, which chooses the animation by this state.
    m_ObjectState().m_State(Object_State::State::Idle);
    if (Object_Animation* a = m_ObjectAnimation()) a->PlayAnimationByState();
}

void Worker::InitializeByCutscene(float moveSpeed) {
    if (Object_Animation* a = m_ObjectAnimation()) a->Setup();
    m_ObjectInventory().ResetInventory(kCutsceneCarryCapacity);
    if (Object_Movement* m = m_ObjectMovement()) {
        m->moveSpeed = moveSpeed;
        m->baseMoveSpeed = moveSpeed;
    }
    m_ObjectState().m_State(Object_State::State::Idle);
}

// The cast drops the fraction, so a setting of 7.9 carries 7. Types without a class row get 0.
int Worker::CarryCapacity() {
    const GameSettingData* s = SettingsOf(m_ScriptableObjectHolder());
    return s ? static_cast<int>(NumbersOf(*s, worker_Group_Type).carry) : 0;
}

// The class factor times the general one: 1.5 for the class and 2 for all workers give 3. A type
// without a row has factor 1 and so deals the general value.
float Worker::m_Damage() {
    const GameSettingData* s = SettingsOf(m_ScriptableObjectHolder());
    return s ? NumbersOf(*s, worker_Group_Type).damage * s->workerDamageMultiplier : 0;
}

// The result is a length of time, so a larger divisor means faster work: a clip of 1.2 with
// divisor 2 gives 0.6. A zero divisor leaves the clip length as it is.
float Worker::m_ActionSpeedWithoutStaminaPenalty() {
    const Object_Animation* a = m_ObjectAnimation();
    float v = a ? a->actionClipLength : 0;
    const GameSettingData* s = SettingsOf(m_ScriptableObjectHolder());
    const Class_Numbers n = s ? NumbersOf(*s, worker_Group_Type) : Class_Numbers{};
    if (n.known && n.divisor != 0) v /= n.divisor;
    return v;
}

float Worker::m_ActionSpeed() {
    float v = m_ActionSpeedWithoutStaminaPenalty();
    const Worker_Group* g = m_WorkerGroup();
    const Stamina_List::Data* row = g ? g->staminaDataPreviously : nullptr;
    // The penalty is a percentage that lengthens the action: 25 turns 0.6 into 0.75. The row comes
    // from the group the worker is with now, which for a hurt one can be the temporary group.
    if (row && row->attackSpeedPenalty > 0) v *= 1 + row->attackSpeedPenalty / 100;
    return v;
}

bool Worker::IsOrderFinishedWithoutMoveCheck() {
    const Worker_Hurt* hurt = m_WorkerHurt();
    // Knocked out, it keeps its load and pickups but is on no order: counted busy, its temporary
    // group would never be dealt its heal. Healed, it carries them home before it is idle.
    const bool holding = !pickUpDatas.empty() || m_ObjectInventory().currentResources != 0;
    // Three conditions must hold together: idle, nothing held unless knocked out, and no heal time
    // left. A knocked-out worker with a load thus counts as finished until healTimer rises above
    // 0, and then as busy until it runs out.
    return m_ObjectState().m_State() == Object_State::State::Idle && (!holding || (hurt && hurt->IsHurted())) &&
           (!hurt || hurt->healTimer <= 0);
}

bool Worker::IsOrderFinished() {
    const Object_Movement* m = m_ObjectMovement();
    return IsOrderFinishedWithoutMoveCheck() && !(m && m->m_IsMoving());
}

Worker_Command* Worker::m_ObjectCommand() { return Sibling(worker_Command); }
Worker_Hurt* Worker::m_WorkerHurt() { return Sibling(worker_Hurt); }
Worker_Explorer* Worker::m_WorkerExplorer() { return Sibling(worker_Explorer); }

void Worker::InstantSpawn(eng::Vec3 pos) {
    Object_Movement* m = m_ObjectMovement();
    if (eng::NavAgent* agent = m ? m->m_Agent() : nullptr) agent->Warp(pos);
}

// Goes by the saved record, not by the injury part's own flag; a record that is not hurt changes
// nothing.
void Worker::RefreshHurtState() {
    if (Worker_Hurt* hurt = saveData.isHurt ? m_WorkerHurt() : nullptr) hurt->RefreshHurtState();
}

void Worker::RefreshBodyColor() {
    if (Worker_Hurt* hurt = m_WorkerHurt()) hurt->RefreshBodyColor();
}

void Worker::KickFromGroup() {
    // The group is let go in either case. A worker that is still walking, acting or holding
    // pickups stays on the map without one, so code that reads the group must allow for null.
    worker_Group.reset();
    if (IsOrderFinished()) world().Destroy(entity());
}

void Worker::StopIdleWandering() {
    if (Emoji_Bubble* bubble = m_EmojiBubble()) bubble->SetEmojiBubble(false, nullptr);
}
Worker_Temporary_Group* Worker::m_WorkerTemporaryGroup() { return Sibling(worker_Temporary_Group); }
Worker_IAP* Worker::m_WorkerIAP() { return Sibling(worker_IAP); }
Worker_Merchant* Worker::m_WorkerMerchant() { return Sibling(worker_Merchant); }
Worker_Dailyman* Worker::m_WorkerDailyman() { return Sibling(worker_Dailyman); }
Worker_Wiseman* Worker::m_WorkerWiseman() { return Sibling(worker_Wiseman); }

// A hurt worker whose temporary group has no active group falls through to its own group.
Worker_Group* Worker::m_WorkerGroup() {
    if (m_IsHurt())
        if (const Worker_Temporary_Group* t = m_WorkerTemporaryGroup())
            if (Worker_Group* g = t->ActiveGroup()) return g;
    return worker_Group.get();
}

// The flag alone is not enough: the temporary group and the worker group behind it must exist too.
bool Worker::IsTemporaryGroupUsing() {
    const Worker_Temporary_Group* t = m_WorkerTemporaryGroup();
    return t && t->isUsing && t->temporary_Group && t->temporary_Group->m_WorkerGroup();
}
bool Worker::m_IsHurt() {
    const Worker_Hurt* h = m_WorkerHurt();
    return h && h->isHurt;
}
bool Worker::IsExplorerInUse() {
    const Worker_Explorer* e = m_WorkerExplorer();
    return e && e->isUse;
}

bool Worker::IsVisitorRoleInUse() {
    // Till any entity changes shape or any role is switched, the answer stands: no part is read.
    if (fogStoppingRolesHeldAt_ == eng::Entity::shapeChanges() && fogStoppingRolesSwitchesAt_ == Role_Switches::count())
        return fogStoppingRoleOn_;
    return RecheckVisitorRoles();
}

bool Worker::RecheckVisitorRoles() {
    // Both counters are read before any part is, so a change made during the recheck shows up as a
    // difference at the next call.
    const std::uint64_t shapes = eng::Entity::shapeChanges(), switches = Role_Switches::count();
    fogStoppingRolesHeldAt_ = shapes;
    const bool sameParts = fogStoppingRolesFound_ && fogStoppingRolesShape_ == entity().shapeVersion();
    // Another entity's change leaves this one's parts, and with no switch their answer, as they were.
    if (sameParts && fogStoppingRolesSwitchesAt_ == switches) return fogStoppingRoleOn_;
    // Has to run before the flags are read: after a shape change the stored raw pointers may
    // belong to parts that are gone.
    if (!sameParts) FindFogStoppingRoles();
    fogStoppingRolesSwitchesAt_ = switches;
    fogStoppingRoleOn_ = (fogStoppingWiseman_ && fogStoppingWiseman_->m_IsUse());
    // Missing parts are null and count as off; one role in use is enough.
    for (const Worker_Role_Part* role : fogStoppingRoles_) fogStoppingRoleOn_ |= role && role->m_IsUse();
    return fogStoppingRoleOn_;
}

// A part added or destroyed (even only asked to be) moves the shape, so no part outlives its record.
void Worker::FindFogStoppingRoles() {
    fogStoppingRoles_[0] = m_WorkerIAP();
    fogStoppingRoles_[1] = m_WorkerMerchant();
    fogStoppingWiseman_ = m_WorkerWiseman();
    fogStoppingRolesShape_ = entity().shapeVersion();
    fogStoppingRolesFound_ = true;
}

// The fog's pooled revealer adds its container to the actor it follows.
Fog_Of_War_Temporary_Revealer_Container* Worker::m_FogOfWarTemporaryRevealerContainer() {
    return entity().GetComponent<Fog_Of_War_Temporary_Revealer_Container>();
}

// The edit can run twice, once on each copy, so it should depend only on the record it is given.
// Adding 1 takes both from 3 to 4, but a random draw inside it would make them differ.
void Worker::EditSave(const std::function<void(Save_Workers::Data&)>& edit) {
    edit(saveData);
    Save_Data* world = saveData.uid.empty() ? nullptr : WorldData();
    // saveRow_ goes in as a starting hint for the search by uid.
    if (Save_Workers::Data* record = world ? world->save_Workers.Find(saveData.uid, saveRow_) : nullptr)
        edit(*record);
}

}  // namespace game
