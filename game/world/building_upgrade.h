#pragma once
// The tier of a built house or farm building (0 wood, 1 stone, 2 marble) and the upgrade timer
// that builders wear down with their actions. Tier and timer live in the world's damage record
// and building row.
#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/save_damaged_resources.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/world_map_records.h"
#include "game/unit_framework/base_object.h"
#include "game/world/site_node.h"

namespace game {

class Object_Resources_Group;
struct Save_Data;

class Building_Upgrade : public eng::Component, public Holder_Access {
public:
    using NoArg = eng::Event<>;
    using NoArgStatic = eng::StaticEvent<>;
    static constexpr int kTopTier = 2;

    eng::Ref<Site_Node> object_Resources;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;  // the tier sprite
    float upgradeTimer = 0;
    bool isNeedUprade = false;
    int tier = 0;
    float additionalActionTimerHeight = 3;
    static NoArgStatic onUpgrade;
    NoArg onUpgradeNonStatic;
    float maxUpgradeTimer = 0;
    float realUpgradeTimeCost = 0;
    eng::Ref<Object_Resources_Group> object_Resources_Group;

    void OnCreate() override;
    float m_UpgradeTimer() const { return upgradeTimer; }
    int m_Tier() const { return tier; }
    bool m_IsNeedUpgrade() const;

    void MarkAsUpgradable();
    void SetupTimer(float timer);
    void Upgrading(float timePass, Base_Object* builder);
    void Load(const Save_Damaged_Resources::Data& damagedResources);
    void VisualizeUpgrade();
    // The tier's sprite for a house with that many bed upgrades in a world; empty for a tier or
    // count outside the designed ones.
    static Sprite TierSprite(const Object_Resources_Data& data, int world, int tier, int bedUpgrades);
    void Play_Scene_Controller_onTimePassed(int secondPassed, bool isFromFocus);

private:
    Save_Data* World();
    Building_Inventory::Data* Row();
    void Store();
    void RaiseTier();
};

}  // namespace game
