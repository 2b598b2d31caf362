/*
 * Carries a building from an upgrade request to its next tier. MarkAsUpgradable raises the flag,
 * SetupTimer fills or resumes the countdown, and Upgrading takes time off it until RaiseTier adds
 * a tier and announces it. Store copies tier and timer into the world's save under the site's uid,
 * and Load restores them, charging the seconds spent away. The sprite is derived from the tier and
 * the site's state, so VisualizeUpgrade can be called at any moment.
 */
#include "game/world/building_upgrade.h"

#include <utility>

#include "engine/scene/entity.h"
#include "engine/scene/transform.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/play_scene_controller.h"
#include "game/foundation/save.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "game/world/map_feedback.h"
#include "game/world/house_healing_upgrade.h"
#include "game/world/object_resources_group.h"

namespace game {

Building_Upgrade::NoArgStatic Building_Upgrade::onUpgrade;

void Building_Upgrade::OnCreate() {
    Listen(Play_Scene_Controller::onTimePassed, [this](const Play_Scene_Controller::Time_Passed& t) {
        Play_Scene_Controller_onTimePassed(t.secondPassed, t.isFromFocus);
    });
    // The site must be resolved before the sprite listener is attached, because the listener hangs
    // on it. A link set beforehand is kept.
    if (!object_Resources) object_Resources = entity().GetComponent<Site_Node>();
    // The tier sprite shows once the building is finished, whichever way it gets there.
    if (object_Resources) object_Resources->ListenSpriteChange(*this, [this] { VisualizeUpgrade(); });
}

// Null when the holder or the save is absent, so callers test the result before use.
Save_Data* Building_Upgrade::World() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    return (h && h->m_Save()) ? h->m_Save()->GetWorldData() : nullptr;
}

Building_Inventory::Data* Building_Upgrade::Row() {
    Save_Data* w = World();
    return (w && object_Resources) ? w->building_Inventory.GetData(object_Resources->m_UID()) : nullptr;
}

// The timer reaches the save only if the building already has a row, because StoreUpgradeTimer
// ignores unknown uids.
void Building_Upgrade::Store() {
    Save_Data* w = World();
    if (!w || !object_Resources) return;
    w->save_Damaged_Resources.StoreDamagedUpgrade(object_Resources->m_UID(), tier);
    w->building_Inventory.StoreUpgradeTimer(object_Resources->m_UID(), upgradeTimer);
}

// A marked plot in the group only hides the need. The flag itself stays set, so the need shows
// again once no plot is marked.
bool Building_Upgrade::m_IsNeedUpgrade() const {
    if (object_Resources_Group && object_Resources_Group->IsAnyPlotMarked()) return false;
    return isNeedUprade;
}

// Does nothing at the top tier. The flag itself isn't saved: Load derives it again from the tier
// and the building row.
void Building_Upgrade::MarkAsUpgradable() {
    if (tier >= kTopTier) return;
    isNeedUprade = true;
    if (Save_Data* w = World(); w && object_Resources)
        w->save_Damaged_Resources.StoreDamagedUpgrade(object_Resources->m_UID(), tier);
}

void Building_Upgrade::SetupTimer(float timer) {
    realUpgradeTimeCost = timer;
    if (!World()) return;
    // A positive saved timer wins over the new one, so a half-done upgrade resumes. With a cost of
    // 60 and 25 saved, upgradeTimer starts at 25 while realUpgradeTimeCost stays 60, and progress
    // therefore starts at 35/60.
    if (Building_Inventory::Data* row = Row(); row && row->upgradeTimer > 0) {
        maxUpgradeTimer = upgradeTimer = row->upgradeTimer;
        return;
    }
    maxUpgradeTimer = upgradeTimer = timer;
    Store();
}

// Changes the tier without saving it; both callers run Store afterwards. Flag, tier and sprite are
// updated before onUpgrade fires, so its listeners see the finished state.
void Building_Upgrade::RaiseTier() {
    Site_Node* node = object_Resources.get();
    if (node) {
        Map_Feedback::Puff(world(), node->transform().position(), 1);
        node->HideActionTimer();
    }
    isNeedUprade = false;
    tier += 1;
    VisualizeUpgrade();
    onUpgrade();
}

void Building_Upgrade::Upgrading(float timePass, Base_Object* builder) {
    Site_Node* node = object_Resources.get();
    if (!node) return;
    node->PlayTakeDamage();
    upgradeTimer -= timePass;
    if (!node->IsActionTimerShown()) node->SetObjActionTimerHeight(additionalActionTimerHeight);
    // Share of work done: with a cost of 60 and 15 left it is 45/60 = 0.75. A cost of zero shows a
    // full bar and avoids dividing by zero.
    const float fill = realUpgradeTimeCost > 0 ? (realUpgradeTimeCost - upgradeTimer) / realUpgradeTimeCost : 1;
    node->ShowActionTimer("Upgrading", fill);
    // RaiseTier hides the bar that was shown just above. The instance event and the farm plots
    // follow it, so both work with the new tier.
    if (upgradeTimer <= 0) {
        RaiseTier();
        onUpgradeNonStatic();
        if (object_Resources_Group)
            for (const eng::Ref<Site_Node>& plot : object_Resources_Group->m_Resources())
                if (plot) plot->FarmUpdateLevelSprite(true, tier);
        Map_Feedback::WorkerTick(builder);
    }
    // Saved after each action. A finished timer is stored at zero or below, which SetupTimer and
    // Load both read as no upgrade under way.
    Store();
}

void Building_Upgrade::Load(const Save_Damaged_Resources::Data& damagedResources) {
    isNeedUprade = false;
    tier = damagedResources.tier;
    // The building row matters only once the site is no longer alive, meaning the building stands;
    // otherwise only the tier is restored.
    Building_Inventory::Data* row = (object_Resources && !object_Resources->m_IsAlive()) ? Row() : nullptr;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const int away = h && h->m_Save() ? h->m_Save()->save_Time_Inventory.totalSecondPassed : 0;
    if (row && away >= 1 && row->upgradeTimer > 0) {
        const bool cheat = h->m_GameSettings() && h->m_GameSettings()->isCheatProgressionTimer;
        // With 100 seconds left and 40 away, 60 remain; with 120 away the timer ends at 0 and the
        // tier rises here, without a builder.
        row->upgradeTimer = cheat ? 0 : row->upgradeTimer - static_cast<float>(away);
        if (row->upgradeTimer <= 0) {
            row->upgradeTimer = 0;
            RaiseTier();
        }
        // Has to precede Store, which writes this member back to the row and would otherwise
        // replace the reduced time with an old value.
        upgradeTimer = row->upgradeTimer;
        Store();
    }
    // Runs after RaiseTier, which clears the flag, so a building still below the top tier is open
    // for its next upgrade.
    if (row && tier < kTopTier) isNeedUprade = true;
    VisualizeUpgrade();
}

Sprite Building_Upgrade::TierSprite(const Object_Resources_Data& data, int world, int tier, int bedUpgrades) {
    if (tier < 0 || tier > kTopTier || bedUpgrades < 0 || bedUpgrades > 2) return {};
    const Object_Resources_Data::TierSkinData s = data.GetTierSkin(world);
    // Rows are tiers and columns are bed upgrades: tier 1 with 2 bed upgrades picks tier2_3. The
    // pointers refer to the local skin copy, so the sprite must be returned by value.
    const Sprite* table[3][3] = {{&s.tier1, &s.tier1_2, &s.tier1_3},
                                 {&s.tier2, &s.tier2_2, &s.tier2_3},
                                 {&s.tier3, &s.tier3_2, &s.tier3_3}};
    return *table[tier][bedUpgrades];
}

void Building_Upgrade::VisualizeUpgrade() {
    eng::SpriteRenderer* renderer = spriteRenderer.get();
    Site_Node* node = object_Resources.get();
    if (!renderer || !node) return;
    // While the site is alive there is no building to show, so the tier sprite is cleared.
    if (node->m_IsAlive()) {
        renderer->sprite = nullptr;
        return;
    }
    const Object_Resources_Data* data = node->m_ObjectResourcesData();
    auto* beds = entity().GetComponent<House_Healing_Upgrade>();
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const int world = h && h->m_Save() ? h->m_Save()->currentWorld : 0;
    const Sprite name = data ? TierSprite(*data, world, tier, beds ? beds->GetUpgradeCount() : 0) : Sprite{};
    // With no designed name, or a name the library can't find, the renderer keeps its current
    // sprite.
    if (name.empty()) return;
    if (eng::SpritePtr sprite = this->world().Service<eng::SpriteLibrary>().FindIfAny(name)) renderer->sprite = std::move(sprite);
}

// Handles only time that passed while the game was out of focus. The countdown is held at 0.1 or
// more, so a builder still has to finish the upgrade: 30 left with 10 passed gives 20, with 45
// passed gives 0.1. The saved row is lowered directly only when this component has no running
// timer.
void Building_Upgrade::Play_Scene_Controller_onTimePassed(int secondPassed, bool isFromFocus) {
    if (!isFromFocus) return;
    auto lower = [secondPassed](float t) {
        const float left = t - static_cast<float>(secondPassed);
        return left <= 0 ? 0.1f : left;
    };
    if (upgradeTimer > 0) {
        upgradeTimer = lower(upgradeTimer);
    } else if (Building_Inventory::Data* row = Row(); row && row->upgradeTimer > 0) {
        row->upgradeTimer = lower(row->upgradeTimer);
    }
}

}  // namespace game
