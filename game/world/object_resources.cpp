/*
 * Sets up a workable node from its template and its saved damage record, then keeps its sprite,
 * obstacle and mark in step with the damage. The resources-init event leads to Spawn, which hands
 * a record or a blank start to Initialize; that rebuilds the hit points, restores progress and
 * picks the picture. When focus is regained, damage the record has gained meanwhile is pulled in
 * and Initialize is run again by force. The template supplies the state list that hit points,
 * drops and sprites are counted from, and the key from m_UID ties the node to its record.
 */
#include "game/world/object_resources.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/foundation/game_settings.h"
#include "game/world/world_controller.h"
#include "game/foundation/play_scene_controller.h"
#include "game/foundation/save.h"
#include "game/world/node_key.h"
#include "game/world/node_state_rules.h"
#include "game/world/object_resources_invisible_built.h"
#include "game/world/object_resources_obstacle.h"
#include "game/world/special_place.h"

namespace game {

Object_Resources::OnResourceSync Object_Resources::onResourceSync;
Object_Resources::OnDeadStatic Object_Resources::onDead;
Object_Resources::OnDeadStatic Object_Resources::onCleaned;
Object_Resources::OnAddStump Object_Resources::onAddStump;
Object_Resources::OnResourceDropped Object_Resources::onResourceDropped;

// Creation only subscribes. Hit points, sprite and saved progress are not set up here but when the
// world controller announces the resources.
void Object_Resources::OnCreate() {
    Listen(World_Controller::onResourcesInit, [this] { Spawn(); });
    Listen(Play_Scene_Controller::onFocus, [this] { OfflineFocusTimerCalculation(); });
}

const std::string& Object_Resources::m_UID() {
    // Built once: a node that moves keeps its key.
    if (uid.empty())
        uid = NodeKey(NameOf(worker_Group_Type), entity().GetComponent<Object_Resources_Invisible_Built>() != nullptr,
                      transform().position());
    return uid;
}

bool Object_Resources::HasTreasureHole() const { return Special_Place::Is(entity(), Special_Place_Kind::TreasureHole); }
bool Object_Resources::HasPortal() const { return Special_Place::Is(entity(), Special_Place_Kind::Portal); }
bool Object_Resources::HasDungeon() const { return Special_Place::Is(entity(), Special_Place_Kind::Dungeon); }

// Null when there is no world data or no record under this key. Spawn takes null as a first
// appearance, so a caller must test the pointer before use.
Save_Damaged_Resources::Data* Object_Resources::m_SaveData() {
    Save_Data* data = WorldData();
    return data ? data->save_Damaged_Resources.GetData(m_UID()) : nullptr;
}

bool Object_Resources::IsCutter() const {
    return worker_Group_Type == Worker_Group_Type::Miner || worker_Group_Type == Worker_Group_Type::Woodcutter ||
           worker_Group_Type == Worker_Group_Type::Harvester;
}

bool Object_Resources::IsFarmPlot() const {
    return worker_Group_Type == Worker_Group_Type::Farmer && !entity().GetComponent<Object_Resources_Invisible_Built>();
}

// A farm plot's upgraded tiers take more work and pay more; every other node counts 1.
int Object_Resources::FarmTierMultiplier(int GameSettingData::*lv2, int GameSettingData::*lv3) const {
    // The members are passed as pointers so that hit points and drops share one choice of tier:
    // upgradeTier 1 reads the lv2 member, 2 the lv3 member, and any other tier, or missing
    // settings, gives 1.
    if (worker_Group_Type != Worker_Group_Type::Farmer) return 1;
    Scriptable_Object_Holder* holder = const_cast<Object_Resources*>(this)->m_ScriptableObjectHolder();
    const Game_Settings* settings = holder ? holder->m_GameSettings() : nullptr;
    if (!settings) return 1;
    if (upgradeTier == 1) return settings->gameSettingData.*lv2;
    if (upgradeTier == 2) return settings->gameSettingData.*lv3;
    return 1;
}

int Object_Resources::StateMultiplier() const {
    return FarmTierMultiplier(&GameSettingData::farmLv2MaxHPMultiplier, &GameSettingData::farmLv3MaxHPMultiplier);
}

int Object_Resources::DropMultiplier() const {
    return FarmTierMultiplier(&GameSettingData::farmLv2DropMultiplier, &GameSettingData::farmLv3DropMultiplier);
}

std::vector<int> Object_Resources::HitCounts() const {
    std::vector<int> out;
    if (object_Resources_Data)
        for (const Resource_State_Data& s : object_Resources_Data->States()) out.push_back(s.hitCount);
    return out;
}

// Points into the template's own list, so the result must not outlive the template. An index
// outside the list, negative ones included, gives null.
const Resource_State_Data* Object_Resources::State(int index) const {
    if (!object_Resources_Data || index < 0) return nullptr;
    const auto& states = object_Resources_Data->States();
    return static_cast<std::size_t>(index) < states.size() ? &states[static_cast<std::size_t>(index)] : nullptr;
}

// Clearing takes the hit count of the last state alone, without the farm tier or dungeon extras
// that maxHp gets. With hit counts 4, 4, 6 it is 6.
float Object_Resources::m_MaxCleanHp() const {
    if (!object_Resources_Data || object_Resources_Data->States().empty()) return 0;
    return static_cast<float>(object_Resources_Data->States().back().hitCount);
}

// Chances and hit counts are read from the same list in the same order, so entry i of both
// describes state i.
float Object_Resources::GetRandomStartDamage() const {
    std::vector<float> chances;
    if (object_Resources_Data)
        for (const Resource_State_Data& s : object_Resources_Data->States()) chances.push_back(s.setToThisChance);
    return StatesStartDamage(HitCounts(), chances, eng::Random::Global());
}

// The given list becomes the source and, until RebuildHitPoints next runs, also the list shown.
// Only the picture changes here; damage and currentSpriteSector stay as they are.
void Object_Resources::m_Sprites(std::vector<eng::SpritePtr> s) {
    sourceSprites_ = world().Service<Node_Sprite_Lists>().Shared(std::move(s));
    spriteList_ = sourceSprites_;
    if (!sprites().empty()) SetSprite(sprites().front());
}

void Object_Resources::RebuildHitPoints() {
    const std::vector<int> hits = HitCounts();
    const int n = static_cast<int>(hits.size());
    const std::vector<eng::SpritePtr>& source = sourceSprites_ ? *sourceSprites_ : Node_Sprite_Lists::None();
    // Miners and harvesters get a list built for n states each time, a woodcutter's node only when
    // its source has no more sprites than states: with 4 states, 4 sprites are rebuilt and 5 are
    // kept. Building from sourceSprites_ keeps a repeated set-up from working on its own earlier
    // result.
    const bool rebuild = worker_Group_Type == Worker_Group_Type::Miner ||
                         worker_Group_Type == Worker_Group_Type::Harvester ||
                         (worker_Group_Type == Worker_Group_Type::Woodcutter && static_cast<int>(source.size()) <= n);
    if (rebuild) spriteList_ = world().Service<Node_Sprite_Lists>().States(sourceSprites_, n);
    // The tier scales the template's hit points and the dungeon's extra is added afterwards,
    // unscaled. If the states give 10, a plot with multiplier 2 gets 20, and a dungeon with an
    // extra of 15 gets 25.
    maxHp = StatesMaxHp(hits) * static_cast<float>(StateMultiplier()) + DungeonExtraHp();
    // Drops are paid on passing from one state to the next, so 4 states allow 3, and an empty
    // template allows 0 instead of -1.
    maxDrop = std::max(n - 1, 0);
    currentDropped = 0;
}

// Each exploration finished makes a dungeon's next one longer.
float Object_Resources::DungeonExtraHp() {
    // Each look-up is made only if the one before it succeeded, so a node that is no dungeon never
    // asks for the save. With 3 finished explorations and a setting of 20 the result is 60.
    const Save* save = HasDungeon() ? HeldSave() : nullptr;
    const Game_Settings* settings = save ? HeldSettings() : nullptr;
    const Dungeon_Inventory::Data* record = settings ? save->dungeon_Inventory.GetData(m_UID()) : nullptr;
    if (!record || record->deadCount <= 0) return 0;
    return settings->gameSettingData.dungeonHpPlusPerArtifactCollect * static_cast<float>(record->deadCount);
}

void Object_Resources::Initialize(float dmg, Save_Damaged_Resources::Data* saveData, bool isFromFarmUpgrade,
                                  bool isForce, bool isNotChangeSprite) {
    if (auto* bridge = objTurnOnWhenBuiltOnlyForBridge.get()) bridge->SetActive(false);
    if (damage_cleaning > 0 && !isForce) return;  // clearing has begun: the node is not set up again
    // Must come before RebuildHitPoints, because the tier taken here decides the multiplier used
    // for maxHp.
    if (!isFromFarmUpgrade) FarmUpdateLevelSprite(false, -1);
    if (IsFarmPlot() && (dmg > 0 || saveData)) {
        StartOver(saveData);  // farm plots always come back empty
    } else {
        damage = dmg;
        if (saveData && worker_Group_Type != Worker_Group_Type::Farmer) damage = saveData->damage;
    }
    // Everything below that compares damage with maxHp relies on this call. It also zeroes
    // currentDropped, which is why the saved count is put back only later.
    if (object_Resources_Data) RebuildHitPoints();
    entity().SetName(m_UID());
    // Set before VisualizeSprite, since SetSprite reads the flag to blank the picture of a
    // finished hole.
    if (HasTreasureHole() && saveData && saveData->damage >= maxHp) isTreasureHoleDone = true;
    currentSpriteSector = 0;
    if (!isNotChangeSprite) VisualizeSprite();
    if (saveData) {
        currentDropped = saveData->currentDropped;
        damage_cleaning = saveData->damageCleaning;
        if (m_IsAlive() && worker_Group_Type != Worker_Group_Type::Builder) ShowAfterCleanedUp();
    }
    VisualizeCleaning(nullptr);
    const bool site = worker_Group_Type == Worker_Group_Type::Builder || worker_Group_Type == Worker_Group_Type::Farmer;
    // A felled cutter's stump blocks nothing, after a restart as when it fell.
    const bool stump = IsCutter() && !m_IsAlive();
    // A standing tree blocks, and so does a finished building; a building or plot still in work, a
    // treasure hole and a stump do not.
    SetObstacles(!(site && m_IsAlive()) && !HasTreasureHole() && !stump);
    if (auto* obstacle = object_Resources_Obstacle.get(); obstacle && object_Resources_Data)
        obstacle->SetSizeByLevel(object_Resources_Data->level);
}

void Object_Resources::Spawn() {
    if (isSpawned) return;
    if (Save_Damaged_Resources::Data* record = m_SaveData()) {
        Initialize(record->damage, record);
        SpawnBuildingParts(*record);
    } else {
        Initialize(0, nullptr);
        if (IsCutter()) {
            // The starting wear goes through the normal hit path with no worker. Initialize has to
            // run first, as it sets the hit points that the wear counts against.
            Gathering(GetRandomStartDamage(), nullptr);
            Store();  // also when it cannot be struck: every such node has a record from now on
        }
    }
    // Listeners are told while isSpawned is still false; the flag then makes further init events
    // do nothing.
    onResourceSync.Invoke(this);
    isSpawned = true;
}

void Object_Resources::OfflineFocusTimerCalculation() {
    Save_Damaged_Resources::Data* record = m_SaveData();
    if (!record || worker_Group_Type == Worker_Group_Type::Farmer || IsOutsideFocusCatchUp()) return;
    bool taken = false;
    // Progress is only ever raised: a record at 7 lifts a node at 4 to 7, while a record at 3
    // changes nothing. If neither value is ahead, the node is not set up again.
    if (record->damage > damage) damage = record->damage, taken = true;
    if (record->damageCleaning > damage_cleaning) damage_cleaning = record->damageCleaning, taken = true;
    if (!taken) return;
    // A hole's dig is finished by its explorer in play, never by the catch-up.
    if (HasTreasureHole() && record->damage > maxHp) record->damage = maxHp - 1;
    // Force is needed because damage_cleaning may be above zero by now, which would make
    // Initialize return early. Initialize takes damage from the record again, so the lowered value
    // for a hole replaces the one copied above. A dungeon skips VisualizeSprite, and with it the
    // death handling that call could lead to.
    Initialize(record->damage, record, false, true, HasDungeon());
}

void Object_Resources::VisualizeSprite() {
    if (damage >= maxHp) return DeathHandling();
    currentSpriteSector = StatesSector(damage, HitCounts(), StateMultiplier());
    const std::size_t s = static_cast<std::size_t>(currentSpriteSector);
    // A state without an entry in the list passes null, which clears the picture instead of
    // reading past the end.
    SetSprite(s < sprites().size() ? sprites()[s] : nullptr);
}

void Object_Resources::SetSprite(eng::SpritePtr sprite) {
    if (isTreasureHoleDone) sprite = nullptr;  // a hole dug in an earlier session is gone
    eng::SpriteRenderer* main = spriteRenderer.get();
    eng::SpriteRenderer* sub = sub_SpriteRenderer.get();
    // With a second renderer, null hides that renderer and leaves the main one alone. The second
    // renderer's own sprite is shown there with the main one emptied, and any other sprite goes to
    // the main renderer.
    if (!sub) {
        if (main) main->sprite = std::move(sprite);
    } else if (!sprite) {
        sub->entity().SetActive(false);
    } else if (sprite == sub->sprite) {
        if (main) main->sprite = nullptr;
        sub->entity().SetActive(true);
    } else if (main) {
        main->sprite = std::move(sprite);
    }
    FireSpriteChangeEvent();
}

void Object_Resources::FireSpriteChangeEvent() {
    eng::SpriteRenderer* main = spriteRenderer.get();
    // Reports the main renderer's sprite, so listeners receive null while the second renderer
    // carries the picture.
    onSpriteChange.Invoke(main ? main->sprite : nullptr, currentSpriteSector);
}

bool Object_Resources::m_IsMarked() const {
    if (isCannotBeAttack) return true;
    // A site a group is about to build counts as taken before its request marks it.
    if (worker_Group_Type == Worker_Group_Type::Builder && isBuildTarget) return true;
    return isMarked;
}

void Object_Resources::m_IsMarked(bool v) {
    // For a node that cannot be attacked the call is dropped without any event. Otherwise each
    // call notifies, even when the value is unchanged, and the node's parts hear it after the
    // listeners.
    if (isCannotBeAttack) return;
    isMarked = v;
    onMarkChange.Invoke(v);
    MarkedParts(v);
}

void Object_Resources::SetObstacles(bool on) {
    if (auto* obstacle = object_Resources_Obstacle.get()) obstacle->TurnOnOff(on);
}

// Prefixes pile up when this is called repeatedly, until Initialize sets the name back to the key.
// The key itself is stored apart and is not touched.
void Object_Resources::Rename(const std::string& prefix) { entity().SetName(prefix + entity().name()); }

}  // namespace game
