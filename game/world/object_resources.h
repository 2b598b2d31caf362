#pragma once
// A workable node on the map (tree, rock, copper vein, bush and the sites built on nodes): its
// save key, hit points split into the states of its template, the sprite of the state reached,
// the link to its saved damage record, its mark, and the work on it (hits, death into a stump,
// clearing of the stump, the pickups each state pays). Split by concern:
//   object_resources.cpp        identity, set-up and restore, state display, marks
//   object_resources_work.cpp   hits, death handling, stump clearing
//   object_resources_drops.cpp  pickups of the states passed and their placement
//   object_resources_site.cpp   the node as a building site: its companions at spawn and mark
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/game_setting_data.h"
#include "game/foundation/object_resources_data.h"
#include "game/foundation/save_damaged_resources.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/shared_types.h"
#include "game/foundation/stamina_list.h"
#include "game/world/node_sprite_lists.h"
#include "game/world/site_node.h"

namespace game {

struct Save_Data;
class Base_Object;
class Action_Timer;
class Object_Resources_Obstacle;
class Object_Resources_Action_Position;
class Fog_Of_War_Revealer;
class Fog_Of_War_Object_SetActive;
class Take_Damage_Animation;
class Object_Resources_Invisible_Built;

class Object_Resources : public Site_Node, public Holder_Access {
public:
    using OnResourceSync = eng::StaticEvent<Object_Resources*>;
    using OnHit = eng::Event<>;
    using OnDead = eng::Event<Object_Resources*>;
    using OnDeadStatic = eng::StaticEvent<Object_Resources*>;
    using OnSpriteChange = eng::Event<eng::SpritePtr, int>;
    using OnAddStump = eng::StaticEvent<Object_Resources*>;
    using OnResourceDropped = eng::StaticEvent<Object_Resources*, Base_Object*>;
    using OnMarkChange = eng::Event<bool>;

    static OnResourceSync onResourceSync;        // once per node, by Spawn
    static OnDeadStatic onDead;                  // death handling
    static OnDeadStatic onCleaned;               // cleaning handling
    static OnAddStump onAddStump;                // a stump is recorded
    // After a state's pickups, after each extra one; the striker was told already.
    static OnResourceDropped onResourceDropped;
    OnHit onHit;
    OnDead onClean;
    OnSpriteChange onSpriteChange;
    OnMarkChange onMarkChange;

    // --- design (set on the template or by the map marker) ---
    Worker_Group_Type worker_Group_Type = Worker_Group_Type::Woodcutter;
    bool isCannotBeAttack = false;
    const Object_Resources_Data* object_Resources_Data = nullptr;  // held by the template library
    eng::Ref<Object_Resources_Obstacle> object_Resources_Obstacle;
    bool isTurnOffNavMeshObstacleInRange = false;
    eng::Ref<eng::Entity> toTurnOffNavMeshObstacle;
    eng::Ref<eng::Entity> objTurnOnWhenBuiltOnlyForBridge;
    float actionProcessHeight = 5;
    eng::Ref<Take_Damage_Animation> take_Damage_Animation;  // the hit pulse of the node's picture
    // On a farm plot: the farm's invisible-until-built site, whose saved tier the plot takes.
    eng::Ref<Object_Resources_Invisible_Built> object_Resources_Invisible_Built;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Ref<eng::SpriteRenderer> sub_SpriteRenderer;
    bool isTurnOffObjectInAfterCleanUpScript = false;
    std::vector<eng::Ref<eng::Entity>> appearPositions;
    eng::Ref<Object_Resources_Action_Position> action_Position;  // workers' stand slots; pickups land around them
    eng::Ref<Fog_Of_War_Revealer> fog_Of_War_Revealer;
    eng::Ref<Fog_Of_War_Object_SetActive> fog_Of_War_Object_SetActive;
    bool isCopper = false;

    // --- state ---
    bool isTreasureHoleDone = false;
    bool isSpawned = false;
    float damage = 0;
    float damage_cleaning = 0;
    float maxHp = 0;
    int upgradeTier = 0;
    bool isClean = false;
    Node_Sprite_Lists::List spriteList_;  // one per state, shared by the nodes showing the same
    int currentSpriteSector = 0;
    std::vector<eng::Vec3> dropPositions;  // the current drop batch
    int currentDropped = 0;
    int maxDrop = 0;
    bool isMarked = false;

    void OnCreate() override;

    // --- identity, set-up and restore ---
    void Spawn();
    void Initialize(float damage, Save_Damaged_Resources::Data* saveData, bool isFromFarmUpgrade = false,
                    bool isForce = false, bool isNotChangeSprite = false);
    void OfflineFocusTimerCalculation();
    void VisualizeSprite();
    void SetSprite(eng::SpritePtr sprite);
    void FireSpriteChangeEvent();
    float GetRandomStartDamage() const;

    // --- work ---
    void Gathering(float dmg, Base_Object* worker);
    void Cleaning(float dmg, Base_Object* worker);
    void VisualizeCleaning(Base_Object* worker);
    void AddStump(Worker_Group_Type type);
    void Drop(Base_Object* worker);
    // The drops of states passed while nobody struck (the catch-up of time away) for worker, the
    // count saved at once so nothing is paid twice.
    void PayOwedDrops(Base_Object* worker);
    void AdditionalDropStateChange(Base_Object* worker, int index);
    void AdditionalDropStumpCleaned(Base_Object* worker);
    eng::Vec3 RandomDropPosition(eng::Vec3 centre);
    bool IsDropCloseToOtherDrop(eng::Vec3 q) const;
    eng::Vec3 GetRandomActionPositionForDropResources() const;

    // --- as a building site ---
    void ListenHit(eng::Component& who, std::function<void()> fn) override;
    void ListenClean(eng::Component& who, std::function<void()> fn) override;
    void ListenSpriteChange(eng::Component& who, std::function<void()> fn) override;
    // No worker holds a stand slot of its Object_Resources_Action_Position (none without one).
    bool IsNotHadAnyWorkersWorkOn() const;
    // The special place the node is, if any (its Special_Place part).
    bool HasTreasureHole() const override;
    bool HasPortal() const override;
    bool HasDungeon() const override;
    // The farm of a plot, null for any other node.
    void SetObjectResourcesGroup(Object_Resources_Group* g) override;
    Object_Resources_Invisible_Built* m_ObjectResourcesInvisibleBuilt() const override {
        return object_Resources_Invisible_Built.get();
    }
    // A plot takes its farm's tier (-1: the tier saved with the farm's site): the tier's sprite
    // pack and hit points; with isRefreshSprite it starts over at once in the new look.
    void FarmUpdateLevelSprite(bool isRefreshSprite, int tier) override;
    // The progress label over the node, from the action-timer pool, and the hit pulse.
    bool IsActionTimerShown() const override;
    void ShowActionTimer(const std::string& text, float fill) override;
    void SetObjActionTimerHeight(float extra) override { actionTimerExtraHeight = extra; }
    void HideActionTimer() override;
    void PlayTakeDamage() override;
    eng::Entity* m_ObjActionTimer() const;
    // A house's size and building tier, as the healing numbers read them.
    House_Facts m_HouseFacts() const;
    // The busy look of a house while someone heals or is born inside: the animator of the
    // hit-pulse object, when it has one, runs only then.
    void SetActiveAnimation(bool isActive);
    bool m_IsActiveAnimation() const { return isActiveAnimation; }
    Object_Resources_Group* m_ObjectResourcesGroup() const { return object_Resources_Group.get(); }

    // --- properties ---
    const std::string& m_UID();
    // Given by the marker it stands for, which has built the same key already.
    void m_UID(std::string key) { uid = std::move(key); }
    Save_Damaged_Resources::Data* m_SaveData();
    bool m_IsAlive() const { return maxHp <= 0 || damage < maxHp; }
    bool IsJobUnfinished() const { return m_IsAlive(); }
    float m_MaxHp() const { return maxHp; }
    float m_Damage() const { return damage; }
    float m_DamageCleaning() const { return damage_cleaning; }
    float m_MaxCleanHp() const;
    int m_CurrentSpriteSector() const { return currentSpriteSector; }
    int m_CutingSpriteSector() const { return static_cast<int>(sprites().size()) - 2; }
    int m_CurrentDropped() const { return currentDropped; }
    bool m_IsClean() const { return isClean; }
    void m_IsClean(bool v) { isClean = v; }
    bool m_IsMarked() const;
    bool m_IsMarkedByRequest() const override { return isCannotBeAttack || isMarked; }
    void m_IsMarked(bool v);
    bool m_IsMarkedPlain() const { return isMarked; }
    bool m_IsCannotBeAttack() const { return isCannotBeAttack; }
    void m_IsCannotBeAttack(bool v) { isCannotBeAttack = v; }
    Worker_Group_Type m_WorkerGroupType() const { return worker_Group_Type; }
    const Object_Resources_Data* m_ObjectResourcesData() const { return object_Resources_Data; }
    void m_ObjectResourcesData(const Object_Resources_Data* d) { object_Resources_Data = d; }
    const std::vector<eng::SpritePtr>& m_Sprites() const { return sprites(); }
    // Stores the array as the source of later rebuilds and shows its first entry.
    void m_Sprites(std::vector<eng::SpritePtr> s);
    bool m_IsMarble() const { return isCopper; }
    Fog_Of_War_Revealer* m_FogOfWarRevealer() const { return fog_Of_War_Revealer.get(); }
    Fog_Of_War_Object_SetActive* m_FogOfWarObjectSetActive() const { return fog_Of_War_Object_SetActive.get(); }

private:
    bool IsCutter() const;  // Miner, Woodcutter or Harvester: leaves a stump
    bool IsFarmPlot() const;  // a plot of a farm, not the farm's own site
    int FarmTierMultiplier(int GameSettingData::*lv2, int GameSettingData::*lv3) const;
    int StateMultiplier() const;  // hit points
    int DropMultiplier() const;   // pickups of each state
    std::vector<int> HitCounts() const;
    const Resource_State_Data* State(int index) const;
    void ReadyStaminaOnceAHouseStands();
    void RebuildHitPoints();
    float DungeonExtraHp();
    void DeathHandling();
    void ShowExplorationBar();
    void TurnOffObstaclesInRange();
    void SetObstacles(bool on);
    // The hit pulse ends for good once nothing is left to strike (Builder: its top tier).
    void StopPulseAtDeath();
    void StopPulseAtClean();
    int UpgradeTier() const;  // the building's tier; -1 without an upgrade part
    void Store();
    void PlayPuff(eng::Vec3 pos);
    void CreatePickup(const std::string& prefab);
    // Pickups dropped: the striker hears it first, then the news goes out.
    void TellDropped(Base_Object* worker);
    void Rename(const std::string& prefix);
    // A saved building resumes its tier; a building begun but unfinished is unbuilt in the order.
    void SpawnBuildingParts(Save_Damaged_Resources::Data& record);
    // The targeted switch, the site's detector and the farm hear a mark change.
    void MarkedParts(bool v);
    // A plot restored with work on it starts over: empty, its targeted switch on.
    void StartOver(Save_Damaged_Resources::Data* saveData);
    // A restored node still standing shows what waits for its land to be cleared.
    void ShowAfterCleanedUp();
    // At death: the bar goes, a plot counts its farm built, the clean-up and targeted switches.
    void DeathParts();
    // Nodes the focus catch-up leaves alone: buildings, and invisible sites once built.
    bool IsOutsideFocusCatchUp() const;

    std::string uid;
    eng::Ref<Object_Resources_Group> object_Resources_Group;
    eng::Ref<Action_Timer> actionTimer;
    float actionTimerExtraHeight = 0;
    bool isActiveAnimation = false;
    Node_Sprite_Lists::List sourceSprites_;  // designer's or last given, never a rebuilt array
    const std::vector<eng::SpritePtr>& sprites() const { return spriteList_ ? *spriteList_ : Node_Sprite_Lists::None(); }
};

}  // namespace game
