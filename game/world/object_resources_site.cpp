// The node as a building site: its companions at spawn and when it is marked.
#include <algorithm>

#include "engine/anim/animator.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/unit_framework/action_timer.h"
#include "game/unit_framework/take_damage_animation.h"
#include "game/world/building_built.h"
#include "game/world/building_upgrade.h"
#include "game/world/object_resources.h"
#include "game/world/house_healing_upgrade.h"
#include "game/world/object_resources_action_position.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/object_resources_enable_after_cleaned_up.h"
#include "game/world/object_resources_enable_when_targeted.h"
#include "game/world/object_resources_group.h"
#include "game/world/object_resources_invisible_built.h"
#include "game/world/object_resources_sprite_changer.h"

namespace game {

void Object_Resources::ListenHit(eng::Component& who, std::function<void()> fn) { who.Listen(onHit, std::move(fn)); }

// The event passes the node, which the wrapper drops so that listeners need not know
// Object_Resources.
void Object_Resources::ListenClean(eng::Component& who, std::function<void()> fn) {
    who.Listen(onClean, [fn = std::move(fn)](Object_Resources*) { fn(); });
}

void Object_Resources::ListenSpriteChange(eng::Component& who, std::function<void()> fn) {
    who.Listen(onSpriteChange, [fn = std::move(fn)](eng::SpritePtr, int) { fn(); });
}

void Object_Resources::SetObjectResourcesGroup(Object_Resources_Group* g) { object_Resources_Group = g; }

bool Object_Resources::IsActionTimerShown() const {
    const Action_Timer* t = actionTimer.get();
    // Holding a timer is not enough: one whose entity was switched off counts as not shown, and
    // the next ShowActionTimer takes another from the pool.
    return t && t->entity().activeSelf();
}

eng::Entity* Object_Resources::m_ObjActionTimer() const { return actionTimer ? &actionTimer->entity() : nullptr; }

// The text and position are set only when a timer is taken; later calls just move the fill. To
// show a new text, hide the timer first.
void Object_Resources::ShowActionTimer(const std::string& text, float fill) {
    if (!IsActionTimerShown()) {
        actionTimer = Action_Timer_Pooling::Take(world());
        if (!actionTimer) return;  // no pool in this scene
        actionTimer->transform().SetPosition(transform().position() + eng::Vec3{0, actionProcessHeight + actionTimerExtraHeight, 0});
        actionTimer->SetText(text, false);
    }
    actionTimer->SetTimeLeft(fill);
}

void Object_Resources::HideActionTimer() {
    if (Action_Timer* t = actionTimer.get()) Action_Timer_Pooling::GiveBack(*t);
    // Dropped after it is given back, so this node cannot go on changing a timer the pool may lend
    // to another.
    actionTimer.reset();
}

void Object_Resources::PlayTakeDamage() {
    if (auto* pulse = take_Damage_Animation.get()) pulse->PlayTakeDamage();
}

// -1 means the node has no upgrade part, which differs from an upgrade at tier 0.
int Object_Resources::UpgradeTier() const {
    const auto* upgrade = entity().GetComponent<Building_Upgrade>();
    return upgrade ? upgrade->m_Tier() : -1;
}

House_Facts Object_Resources::m_HouseFacts() const {
    House_Facts f;
    if (object_Resources_Data) f.objectSize = object_Resources_Data->objectSize;
    // A node without upgrades reports tier 0 here, not -1.
    f.tier = std::max(0, UpgradeTier());
    if (auto* beds = entity().GetComponent<House_Healing_Upgrade>()) {
        f.hasHealingUpgrade = true;
        f.healingUpgradeCount = beds->GetUpgradeCount();
    }
    return f;
}

void Object_Resources::SetActiveAnimation(bool isActive) {
    // The flag is kept even when there is no pulse or animator to switch.
    isActiveAnimation = isActive;
    if (Take_Damage_Animation* pulse = take_Damage_Animation.get())
        if (auto* animator = pulse->entity().GetComponent<eng::Animator>()) animator->SetEnabled(isActive);
}

void Object_Resources::StopPulseAtDeath() {
    Take_Damage_Animation* pulse = take_Damage_Animation.get();
    if (!pulse) return;
    // A building without upgrades (-1) or at tier 2 and above stops pulsing, while tiers 0 and 1
    // go on. Other nodes stop only if already clean, since a stump may still have to be worked.
    const bool stop = worker_Group_Type == Worker_Group_Type::Builder ? UpgradeTier() < 0 || UpgradeTier() >= 2 : isClean;
    if (stop) pulse->ForceStop();
}

void Object_Resources::StopPulseAtClean() {
    Take_Damage_Animation* pulse = take_Damage_Animation.get();
    // Buildings below tier 2 are left alone here; those without upgrades were already handled by
    // StopPulseAtDeath.
    if (pulse && (worker_Group_Type != Worker_Group_Type::Builder || UpgradeTier() >= 2)) pulse->ForceStop();
}

bool Object_Resources::IsNotHadAnyWorkersWorkOn() const {
    const auto* slots = entity().GetComponent<Object_Resources_Action_Position>();
    // A node without work positions counts as having no workers.
    return !slots || slots->IsAllPositionUnused();
}

void Object_Resources::SpawnBuildingParts(Save_Damaged_Resources::Data& record) {
    if (auto* upgrade = entity().GetComponent<Building_Upgrade>()) upgrade->Load(record);
    if (!entity().GetComponent<Building_Built>()) return;
    Save_Data* data = WorldData();
    // A row for a site that is still alive means the building is listed but not finished, so its
    // order is unmarked. A finished building, or one without a row, goes on to the stamina check.
    const Building_Inventory::Data* row = data ? data->building_Inventory.GetData(m_UID()) : nullptr;
    // Building ids are one above the index used here: id 3 unmarks index 2.
    if (row && m_IsAlive())
        data->build_Order_Inventory.UnmarkAsBuilt(row->buildingId - 1);
    else
        ReadyStaminaOnceAHouseStands();
}

// The first building the scene restores asks once whether the stamina feature's day has come
// with a house standing.
void Object_Resources::ReadyStaminaOnceAHouseStands() {
    if (Daily_Unlocks::isStaminaReadyToUnlocked.get()) return;
    // Other kinds return before the flag is set, so they do not use up the single check.
    if (!object_Resources_Data || object_Resources_Data->buildingsType != Object_Resources_Data::BuildingsType::Building)
        return;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    const Unlock_List* unlocks = h ? h->m_UnlockList() : nullptr;
    const Save_Data* data = WorldData();
    if (save && unlocks && data && data->build_Order_Inventory.houseBuiltCount >= 1)
        Daily_Unlocks::ReadyWhenDue(*save, *unlocks, Unlock_List::Unlock_Type::stamina);
    // Set even when no house stands or a needed part is absent, so later buildings do not ask
    // again while the flag holds.
    Daily_Unlocks::isStaminaReadyToUnlocked = true;
}

// The targeted objects and the farm follow the mark both ways; the clean detector is called on
// unmarking too and gets no value.
void Object_Resources::MarkedParts(bool v) {
    if (auto* targeted = entity().GetComponent<Object_Resources_Enable_When_Targeted>()) targeted->TurnOnOff(v);
    if (auto* detector = entity().GetComponent<Object_Resources_Clean_Detector>()) detector->FireEventWhenTargeted();
    if (auto* farm = entity().GetComponentInParent<Object_Resources_Group>()) farm->SetFarmWorking(v);
}

// A tier of -1 means the one saved for the farm's building. With 2 in that record, -1 selects pack
// 2, while an explicit 1 selects pack 1 whatever the record says. If no tier is found the sprites
// stay as they are.
void Object_Resources::FarmUpdateLevelSprite(bool isRefreshSprite, int tier) {
    auto* changer = entity().GetComponent<Object_Resources_Sprite_Changer>();
    if (worker_Group_Type == Worker_Group_Type::Farmer && changer) {
        Site_Node* site = object_Resources_Invisible_Built ? object_Resources_Invisible_Built->m_Self() : nullptr;
        Save_Data* data = WorldData();
        const Save_Damaged_Resources::Data* farm = site && data ? data->save_Damaged_Resources.GetData(site->m_UID()) : nullptr;
        const int t = farm && tier == -1 ? farm->tier : tier;
        if (t != -1) {
            changer->SetPack(t);
            changer->UseSpritePack();
            upgradeTier = t;
        }
    }
    if (isRefreshSprite) {
        // Runs after the pack change so the node is set up again from the new sprites, with its
        // damage kept.
        Initialize(damage, m_SaveData(), true);
        VisualizeSprite();
    }
}

// The saved count of paid states is cleared along with the damage, so the record does not carry
// the last round's payments into the new one.
void Object_Resources::StartOver(Save_Damaged_Resources::Data* saveData) {
    damage = 0;
    if (saveData) saveData->currentDropped = 0;
    if (auto* targeted = entity().GetComponent<Object_Resources_Enable_When_Targeted>()) targeted->TurnOnOff(true);
}

void Object_Resources::ShowAfterCleanedUp() {
    if (auto* after = entity().GetComponent<Object_Resources_Enable_After_Cleaned_Up>()) after->TurnOnOff(true, false);
}

void Object_Resources::DeathParts() {
    if (auto* after = entity().GetComponent<Object_Resources_Enable_After_Cleaned_Up>()) {
        // Read once, because the switches below depend on it in order and the last one that
        // applies wins.
        const bool keepShown = after->permanenentVisibleAfterBuilt;
        // A building covers what waited for its land, unless it keeps it or stands invisible.
        if (worker_Group_Type == Worker_Group_Type::Builder && !keepShown &&
            !entity().GetComponent<Object_Resources_Invisible_Built>())
            after->TurnOnOff(false, true);
        if (keepShown) after->TurnOnOff(true, false);
        // Comes last on purpose of order: it hides the objects for good even when they were to
        // stay visible after building.
        if (isTurnOffObjectInAfterCleanUpScript) after->TurnOnOff(false, true);
    }
    if (auto* targeted = entity().GetComponent<Object_Resources_Enable_When_Targeted>()) targeted->TurnOnOff(true);
}

bool Object_Resources::IsOutsideFocusCatchUp() const {
    if (entity().GetComponent<Building_Built>()) return true;
    // An invisible site counts once its damage reaches maxHp. The test for maxHp above 0 keeps a
    // node with no hit points from passing as finished, since 0 >= 0 would hold.
    return entity().GetComponent<Object_Resources_Invisible_Built>() && maxHp > 0 && damage >= maxHp;
}

}  // namespace game
