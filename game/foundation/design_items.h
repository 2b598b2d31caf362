/*
 * Defines the records that the design database stores and looks up. The item types build on
 * Base_Scriptable_Object, which carries the uid used for lookups, and add their own fields;
 * smaller row types are nested in them or stand alone. Each visit passes names and references to a
 * visitor, the base's fields first where there is a base. Apart from picking a sound or a sprite,
 * the types hold data and leave the searching to Game_Database.
 */
#pragma once
// The design item classes of the database. Sprites, templates, animator controllers and sound
// clips are named by their asset keys.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/foundation/base_scriptable_object.h"

namespace game {

struct Resources_Data : Base_Scriptable_Object {
    Currency_Type currency_Type = Currency_Type::Wood;
    template <class V> void visit(V& v) {
        // The base goes first in each derived visit. Without this call the uid, by which the
        // database finds items, would never reach the visitor.
        visitBase(v);
        v("currency_Type", currency_Type);
    }
};

struct Worker_Data : Base_Scriptable_Object {
    Sprite iconClass, illustrationClass;
    std::string animatorController;
    // GetTargetResourcesDataByWorkerGroupType indexes this list by state when asked for the
    // target. A state outside the list falls back to entry 0, so the first entry should suit as a
    // general answer.
    std::vector<Base_Scriptable_Object> targetResourcesIconData;  // by resource state
    // The same method uses this list when asked for the reward. Each list is checked against its
    // own size, so the two may differ in length.
    std::vector<Base_Scriptable_Object> rewardResourcesData;
    // Listing a key twice raises its chance of being picked by m_AttackSfx.
    std::vector<std::string> attackSfxs;
    template <class V> void visit(V& v) {
        visitBase(v);
        v("iconClass", iconClass);
        v("illustrationClass", illustrationClass);
        v("animatorController", animatorController);
        v("targetResourcesIconData", targetResourcesIconData);
        v("rewardResourcesData", rewardResourcesData);
        v("attackSfxs", attackSfxs);
    }
    // One of the attack sounds at random; "" without any.
    std::string m_AttackSfx() const;
};

struct Beast_Data : Base_Scriptable_Object {
    float hp = 0, atkRange = 0, atkDmg = 0, atkCd = 0;
    int maxAttackerInit = 0;
    float projectilePower = 0, projectileStopDistance = 0;
    bool isProjectileNoHeight = false;
    float moveSpeed = 0, wanderRange = 0, maxWanderPerMoveRange = 0;
    eng::Vec2 idleTimerMinMax;
    // GetBeastDropCountByLv considers a beast only when isWandering is true and isWorker is false,
    // so changing either flag can change the drop count of a whole level.
    bool isWandering = false, isWorker = false, isNotAttackBack = false;
    // Need not be unique: where several wandering beasts share a level, the first in the database
    // list decides that level's drop count.
    int level = 0;
    std::string animatorController;
    // Holds a uid, while the field of the same name in Resources_Drop_Data holds a template name.
    // The two are not interchangeable.
    std::string objDrop;  // drop uid
    std::vector<std::string> attackSfxs;
    template <class V> void visit(V& v) {
        visitBase(v);
        v("hp", hp);
        v("atkRange", atkRange);
        v("atkDmg", atkDmg);
        v("atkCd", atkCd);
        v("maxAttackerInit", maxAttackerInit);
        v("projectilePower", projectilePower);
        v("projectileStopDistance", projectileStopDistance);
        v("isProjectileNoHeight", isProjectileNoHeight);
        v("moveSpeed", moveSpeed);
        v("wanderRange", wanderRange);
        v("maxWanderPerMoveRange", maxWanderPerMoveRange);
        v("idleTimerMinMax", idleTimerMinMax);
        v("isWandering", isWandering);
        v("isWorker", isWorker);
        v("isNotAttackBack", isNotAttackBack);
        v("level", level);
        v("animatorController", animatorController);
        v("objDrop", objDrop);
        v("attackSfxs", attackSfxs);
    }
    // One of the attack sounds at random; "" without any.
    std::string m_AttackSfx() const;
};

// A gem offer and a hiring-board worker offer share one layout.
struct IAP_Gem_Data : Base_Scriptable_Object {
    float showTimer = 0;
    bool isActive = false;
    Worker_Group_Type _class = Worker_Group_Type::Miner;
    int costOrReward = 0;
    float costIncreaseOrBonus = 0;
    Currency_Type currency = Currency_Type::Gem;
    // Separate from the inherited uid: the database finds offers by uid, not by this.
    std::string sku;
    template <class V> void visit(V& v) {
        visitBase(v);
        v("showTimer", showTimer);
        v("isActive", isActive);
        v("_class", _class);
        v("costOrReward", costOrReward);
        v("costIncreaseOrBonus", costIncreaseOrBonus);
        v("currency", currency);
        v("sku", sku);
    }
};
// Inherits the layout and visit unchanged but remains a type of its own, so the database keeps
// these offers in a separate list with a separate lookup. A field added to IAP_Gem_Data appears
// here as well.
struct IAP_Hiring_Board_Data : IAP_Gem_Data {};

struct IAP_Other_Data : Base_Scriptable_Object {
    float showTimer = 0;
    bool isActive = false;
    Currency_Type currency = Currency_Type::Gem;
    std::string sku;
    template <class V> void visit(V& v) {
        visitBase(v);
        v("showTimer", showTimer);
        v("isActive", isActive);
        v("currency", currency);
        v("sku", sku);
    }
};

// One offer that bundles several entries. The sku, timer and discount belong to the pack as a
// whole, while class, amount and currency are set for each entry in datas.
struct IAP_Pack_Data : Base_Scriptable_Object {
    struct Data {
        Worker_Group_Type _class = Worker_Group_Type::Miner;
        int costOrReward = 0;
        Currency_Type currency = Currency_Type::Gem;
        template <class V> void visit(V& v) {
            v("_class", _class);
            v("costOrReward", costOrReward);
            v("currency", currency);
        }
    };
    float showTimer = 0;
    bool isActive = false;
    float discountPercentage = 0;
    std::vector<Data> datas;
    std::string sku;
    template <class V> void visit(V& v) {
        visitBase(v);
        v("showTimer", showTimer);
        v("isActive", isActive);
        v("discountPercentage", discountPercentage);
        v("datas", datas);
        v("sku", sku);
    }
};

struct Portal_Data : Base_Scriptable_Object {
    int worldIndex = 0;
    template <class V> void visit(V& v) {
        visitBase(v);
        v("worldIndex", worldIndex);
    }
};
// Adds no fields, so the inherited base members are all there is to it. The separate type lets
// GetArtifactData return something that cannot be mixed up with other items.
struct Artifact_Data : Base_Scriptable_Object {};
struct Icon_Data : Base_Scriptable_Object {};

struct Resource_State_Data {
    int hitCount = 0;
    std::string dropResourceUID;
    int dropQuantity = 0;
    // This field and the next two describe one extra drop together: which one, its chance and its
    // amount. They are separate from the main drop above.
    std::string additionalDrop01;
    float additionalDrop01Chance = 0;
    int additionalDrop01Amount = 0;
    float setToThisChance = 0;
    template <class V> void visit(V& v) {
        v("hitCount", hitCount);
        v("dropResourceUID", dropResourceUID);
        v("dropQuantity", dropQuantity);
        v("additionalDrop01", additionalDrop01);
        v("additionalDrop01Chance", additionalDrop01Chance);
        v("additionalDrop01Amount", additionalDrop01Amount);
        v("setToThisChance", setToThisChance);
    }
};

// Groups the rows of several states under one uid and one worker group, so the group is stated
// once rather than in each row.
struct Resources_State_Data : Base_Scriptable_Object {
    Worker_Group_Type worker_Group_Type = Worker_Group_Type::Miner;
    // A row carries no state number of its own, so its position in the list is all that tells it
    // apart; reordering the rows changes which is which.
    std::vector<Resource_State_Data> resource_State_Datas;
    template <class V> void visit(V& v) {
        visitBase(v);
        v("worker_Group_Type", worker_Group_Type);
        v("resource_State_Datas", resource_State_Datas);
    }
};

// A drop kind: the currency a pickup is worth, its pickup template and the kind of floor drop
// the carrying worker remembers.
struct Resources_Drop_Data : Base_Scriptable_Object {
    Currency_Type currency_Type = Currency_Type::Wood;
    // GetDropPrefabFromUID returns this string for a drop's uid, and returns an empty string when
    // the uid is unknown.
    std::string objDrop;
    Drop_Type drop_Type = Drop_Type::wood;
    template <class V> void visit(V& v) {
        visitBase(v);
        v("currency_Type", currency_Type);
        v("objDrop", objDrop);
        v("drop_Type", drop_Type);
    }
};

// A beast template: its name and the beast data its Beast component carries.
struct Beast_Prefab {
    std::string name;
    // When false, GetBeastPrefabByUID skips the template without looking at beastDataUid.
    bool hasBeast = true;
    // Refers to a Beast_Data by uid. If two templates name the same beast, the lookup returns the
    // earlier one.
    std::string beastDataUid;
    template <class V> void visit(V& v) {
        v("name", name);
        v("hasBeast", hasBeast);
        v("beastDataUid", beastDataUid);
    }
};

struct BonusDecoration_Data {
    struct Data {
        Sprite sprite;
        float stateDurationWeight = 0;
        template <class V> void visit(V& v) {
            v("sprite", sprite);
            v("stateDurationWeight", stateDurationWeight);
        }
    };
    std::vector<Data> datas;
    bool hasFire = false;
    template <class V> void visit(V& v) {
        v("datas", datas);
        v("hasFire", hasFire);
    }
};

struct IconData {
    struct Data {
        std::string name;
        Sprite defaultSprite;
        // Returns the sprite by value, so callers hold no reference into the list.
        Sprite GetSprite() const { return defaultSprite; }
        template <class V> void visit(V& v) {
            v("name", name);
            v("defaultSprite", defaultSprite);
        }
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }
};

}  // namespace game
