#pragma once
// A worker group's stamina in whole boxes, kept per world in the save under the group's name.
// Each accepted request spends boxes (after the world's free requests are used up); a new
// worker brings some back, a rest fills the group up, a new day fills every group. Nothing is
// spent before the stamina feature is unlocked. A temporary group reads and writes the entry of
// its first worker's main group.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/stamina_inventory.h"
#include "game/foundation/stamina_list.h"
#include "game/units/groups/worker_group.h"

namespace game {

struct Save_Data;

class Stamina : public eng::Component, public Holder_Access {
public:
    // The slowing tier is the one of a fill this much higher (capped at full).
    static constexpr float kSlowTierLead = 0.2f;

    eng::Ref<Worker_Group> workerGroup;  // set on the group template

    // The stamina part of a group object, or null (a plain group of tools and unit tests).
    static Stamina* Of(Worker_Group& group);

    // The group's saved entry (a temporary group's: its main group's), or null without a
    // holder, a save, a current world record or an entry.
    Stamina_Inventory::Data* m_StaminaInventory();
    // The class's maximum, asked once and kept.
    int m_MaxStamina();

    // A worker joined the group (isAddNewWorker: a new one, not one restored from the save).
    void Initialize(bool isAddNewWorker);
    void AddingNewWorker();
    // Spends stamina: a negative argument is one request (free while the world has free
    // requests left); never below 0. Nothing before the feature is unlocked.
    void CompleteRequest(int staminaDecrease);
    // Fills the entry to the maximum and brings the group's tiers and colours up to date.
    void Rest();
    void UnexpectedStaminaOversizeCheck();
    // Saved stamina over the maximum, unclamped; 1 (full) without an entry or with a maximum
    // of 0, so a class without boxes never tires.
    float GetStaminaLeftFillAmount();
    // Sets the group's two tiers from the fill: the tier of the fill, and the slowing tier.
    void RefreshTiers();

    bool IsFeatureUnlocked();
    // The tier covering fill (clamped to 0..1). Where no row covers it (a gap in the design
    // data) the fullest row stands in, logged once; null only without rows.
    static const Stamina_List::Data* TierOf(const Stamina_List* list, float fill);

private:
    Worker_Group* m_WorkerGroup();
    // The group whose entry this one uses: itself, or a temporary group's main group.
    Worker_Group* EntryGroup();
    const Stamina_List* List();
    void Clamp(Stamina_Inventory::Data& entry);

    int maxStamina = 0;
};

}  // namespace game
