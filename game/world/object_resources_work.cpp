// Hits, death handling and stump clearing of a node.
#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/scene/world.h"
#include "game/foundation/save.h"
#include "game/presentation/fade_animation.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/object_resources.h"
#include "game/world/state_change_particle_pooling.h"

namespace game {

// Writes the fields as they stand, so callers change damage or damage_cleaning first and store
// afterwards.
void Object_Resources::Store() {
    if (Save_Data* data = WorldData())
        data->save_Damaged_Resources.StoreDamagedNode(m_UID(), damage, damage_cleaning, currentDropped);
}

void Object_Resources::Gathering(float dmg, Base_Object* worker) {
    if (isCannotBeAttack) return;
    PlayTakeDamage();
    damage += dmg;
    if (dmg > 0) ShowExplorationBar();
    VisualizeSprite();
    // Drop comes before Store, so whatever it leaves in currentDropped is what gets recorded.
    if (worker && object_Resources_Data && object_Resources_Data->m_MaxDrop() > 0) Drop(worker);
    // Without world data the hit still counts and shows, but onHit stays silent.
    if (!WorldData()) return;
    Store();
    onHit.Invoke();
}

// An explorer's dig or exploration shows how far it has come at every hit.
void Object_Resources::ShowExplorationBar() {
    if (object_Resources_Group) return;
    const char* text = HasPortal() ? "Exploring" : HasTreasureHole() ? "Retriving" : nullptr;
    // 20 damage of 50 maxHp passes 0.4; a maxHp of zero passes 0 instead of dividing by it.
    if (text) ShowActionTimer(text, maxHp > 0 ? damage / maxHp : 0);
}

// Records the death first, then sets sprite and obstacles, and fires onDead near the end, so
// listeners find the node already in its dead state.
void Object_Resources::DeathHandling() {
    if (Save_Data* data = WorldData()) data->save_Damaged_Resources.MarkAsDead(m_UID());
    if (!object_Resources_Group && (worker_Group_Type == Worker_Group_Type::Builder ||
                                   worker_Group_Type == Worker_Group_Type::Farmer || HasPortal() || HasTreasureHole()))
        HideActionTimer();
    if (worker_Group_Type == Worker_Group_Type::Farmer)
        if (Save_Data* data = WorldData()) {
            std::vector<std::string>& built = data->farm_Inventory.builtFarms;
            // The search keeps a farm listed once even if its death is handled again.
            if (std::find(built.begin(), built.end(), m_UID()) == built.end()) built.push_back(m_UID());
        }
    StopPulseAtDeath();
    SetSprite(sprites().empty() ? nullptr : sprites().back());
    if (HasTreasureHole() && !isTreasureHoleDone)
        if (auto* fade = entity().GetComponent<Fade_Animation>()) fade->PlayFadeOut(0);
    // Index of the last sprite, matching the one just set: 3 for four sprites, -1 for none.
    currentSpriteSector = static_cast<int>(sprites().size()) - 1;
    SetObstacles(true);
    if (isTurnOffNavMeshObstacleInRange) TurnOffObstaclesInRange();
    if (IsCutter()) {
        // Takes back the SetObstacles(true) above for a cutter's node, which is then listed as a
        // stump to clear.
        SetObstacles(false);
        if (Save_Data* data = WorldData()) data->stump_Inventory.AddData(m_UID(), worker_Group_Type);
        onAddStump.Invoke(this);
    }
    DeathParts();
    onDead.Invoke(this);
    Rename("(Dead)");
}

// Switches off the whole entity of every collider in the box that carries a NavObstacle, not just
// the obstacle. Without a box the bridge is not switched on either.
void Object_Resources::TurnOffObstaclesInRange() {
    eng::Entity* box = toTurnOffNavMeshObstacle.get();
    if (!box) return;
    const auto found = world().Service<eng::Physics>().OverlapBox(box->transform().position(), box->transform().localScale());
    for (eng::Collider* c : found)
        if (c->entity().GetComponent<eng::NavObstacle>()) c->entity().SetActive(false);
    if (auto* bridge = objTurnOnWhenBuiltOnlyForBridge.get()) bridge->SetActive(true);
}

void Object_Resources::AddStump(Worker_Group_Type type) {
    if (Save_Data* data = WorldData()) data->stump_Inventory.AddData(m_UID(), type);
}

// Unlike Gathering, this does nothing at all without world data: no damage is added and no effect
// plays.
void Object_Resources::Cleaning(float dmg, Base_Object* worker) {
    if (isCannotBeAttack || !WorldData()) return;
    PlayTakeDamage();
    damage_cleaning += dmg;
    Store();
    VisualizeCleaning(worker);
    onHit.Invoke();
}

// Finishes the clearing once damage_cleaning reaches the limit: with a limit of 30, 29 returns
// early and 30 goes on.
void Object_Resources::VisualizeCleaning(Base_Object* worker) {
    // A node without a template has no stump to clear.
    if (!object_Resources_Data || damage_cleaning < m_MaxCleanHp()) return;
    StopPulseAtClean();
    Save_Data* data = WorldData();
    if (IsCutter()) {
        if (Save_Damaged_Resources::Data* record = m_SaveData()) {
            if (!record->isGemStumpRandomize) {
                // Rolled once per node for the whole game; without a worker the bonus is lost.
                record->isGemStumpRandomize = true;
                dropPositions.clear();
                AdditionalDropStumpCleaned(worker);
            }
            // Marked clean on every pass through here, while the bonus roll above depends on the
            // record's flag.
            data->save_Damaged_Resources.MarkAsClean(m_UID());
        }
    }
    // Outside the cutter branch, so the stump entry is cleaned for other worker groups too.
    if (data) data->stump_Inventory.Clean(m_UID());
    if (auto* fog = fog_Of_War_Object_SetActive.get()) fog->ForceHide();
    isClean = true;
    PlayPuff(transform().position());
    // One past the last sprite, which tells cleaned from dead: with four sprites, 4 here against 3
    // in DeathHandling.
    currentSpriteSector = static_cast<int>(sprites().size());
    if (auto* main = spriteRenderer.get()) main->SetEnabled(false);
    SetObstacles(false);
    // Both events come after isClean and the hidden sprite are set, so listeners see the finished
    // state.
    onCleaned.Invoke(this);
    onClean.Invoke(this);
    Rename("(Cleaned)");
}

void Object_Resources::PlayPuff(eng::Vec3 pos) {
    if (auto* pool = State_Change_Particle_Pooling::Of(world())) pool->SpawnAtPosition(pos, 1);
}

}  // namespace game
