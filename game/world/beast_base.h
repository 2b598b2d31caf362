#pragma once
// What the world map, the fog and the groups' base see of a beast: its kind, its key, whether it
// is a boss, marked or dead, its fog object, and the death signal the boss chain hears. The beast
// unit (stats, combat, loot) sits above the world and derives this, as the worker groups derive
// their base.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "engine/scene/ref.h"
#include "game/foundation/design_items.h"
#include "game/unit_framework/base_object.h"

namespace game {

class Fog_Of_War_Object_SetActive;
class Red_Sprite;

class Beast_Base : public Base_Object {
public:
    using OnDead = eng::StaticEvent<Beast_Base*>;
    static OnDead onDead;  // a beast that is neither raiding nor a hunter died

    static constexpr int kBossLevelAbove = 98;  // a level above this is a boss
    static constexpr const char* kKeyPrefix = "BEAST_";

    const Beast_Data* beast_Data = nullptr;
    bool isAggressive = false;     // a raider
    bool isUseInCutscene = false;  // an actor of a cinematic
    bool isMarked = false;         // a hunter group has taken it as a target
    float hp = 0, maxHp = 0;
    eng::Ref<Fog_Of_War_Object_SetActive> fog_Of_War_Object_SetActive;
    eng::Ref<Red_Sprite> red_Sprite;

    const Beast_Data* m_BeastData() const { return beast_Data; }
    int m_Level() const { return beast_Data ? beast_Data->level : 0; }
    bool m_IsBoss() const { return m_Level() > kBossLevelAbove; }
    bool m_IsAggressive() const { return isAggressive; }
    bool m_IsMarked() const { return isMarked; }
    void m_IsMarked(bool v) { isMarked = v; }
    float m_Hp() const { return hp; }
    virtual bool m_IsDead() const { return hp <= 0; }
    Fog_Of_War_Object_SetActive* m_FogOfWarObjectSetActive() const { return fog_Of_War_Object_SetActive.get(); }
    Red_Sprite* m_RedSprite() const { return red_Sprite.get(); }

    // "BEAST_" and the position truncated to whole numbers, built at the first read and kept. A
    // second beast in the same unit cell gets a numbered key of its own ("_2", "_3", ...).
    const std::string& m_UID();
    // A new life (a respawn): the next read builds the key afresh where the beast stands then,
    // never one this beast held before.
    void RenewUID();
    // The living beast that holds the key, or null.
    static Beast_Base* FindByUID(const std::string& uid);

    void OnDestroy() override;

private:
    void ReleaseUID();
    bool IsKeyFree(const std::string& key) const;

    std::string uid;
    std::vector<std::string> formerUIDs;  // keys of earlier lives of this object
};

}  // namespace game
