#pragma once
// What building sites, buildings, farms and their companions need of a resource node. The node
// class implements it (tests use a light stand-in); the defaults stand for parts a node may lack
// (no bar, no portal).
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/foundation/object_resources_data.h"
#include "game/foundation/save_damaged_resources.h"
#include "game/foundation/shared_types.h"

namespace game {

class Base_Object;
class Object_Resources_Group;
class Object_Resources_Invisible_Built;

class Site_Node : public eng::Component {
public:
    using DecorationType = Object_Resources_Data::DecorationType;

    // A builder group is to build the site (its request may not have marked it yet): set by the group.
    bool isBuildTarget = false;
    // The build-order step a builder's accepted request marked for the site, -1 for none.
    int buildIndex = -1;

    virtual const std::string& m_UID() = 0;
    virtual bool m_IsAlive() const = 0;
    virtual bool IsJobUnfinished() const { return m_IsAlive(); }
    virtual bool m_IsMarked() const = 0;
    // Marked by a request (or never to be worked), not only held as a builder group's target.
    virtual bool m_IsMarkedByRequest() const { return m_IsMarked(); }
    virtual bool m_IsClean() const = 0;
    virtual void m_IsCannotBeAttack(bool v) = 0;
    virtual Worker_Group_Type m_WorkerGroupType() const = 0;
    virtual const Object_Resources_Data* m_ObjectResourcesData() const = 0;
    virtual int m_CurrentSpriteSector() const = 0;

    virtual void Gathering(float dmg, Base_Object* worker) = 0;
    virtual void Cleaning(float dmg, Base_Object* worker) = 0;
    virtual void Initialize(float damage, Save_Damaged_Resources::Data* saveData, bool isFromFarmUpgrade = false,
                            bool isForce = false, bool isNotChangeSprite = false) = 0;
    virtual void AddStump(Worker_Group_Type type) = 0;

    // The node's own events, heard by who for its life.
    virtual void ListenHit(eng::Component& who, std::function<void()> fn) = 0;
    virtual void ListenClean(eng::Component& who, std::function<void()> fn) = 0;
    virtual void ListenSpriteChange(eng::Component& who, std::function<void()> fn) = 0;

    // Parts a node may carry.
    virtual bool HasTreasureHole() const { return false; }
    virtual bool HasPortal() const { return false; }
    virtual bool HasDungeon() const { return false; }
    virtual void SetObjectResourcesGroup(Object_Resources_Group*) {}
    // The invisible-until-built site the node links, if any.
    virtual Object_Resources_Invisible_Built* m_ObjectResourcesInvisibleBuilt() const { return nullptr; }
    // The node's progress bar.
    virtual bool IsActionTimerShown() const { return false; }
    virtual void ShowActionTimer(const std::string& text, float fill) {}
    virtual void SetObjActionTimerHeight(float extra) {}
    virtual void HideActionTimer() {}
    virtual void PlayTakeDamage() {}
    virtual void FarmUpdateLevelSprite(bool isRefreshSprite, int tier) {}

    bool IsBuilderSite() const { return m_WorkerGroupType() == Worker_Group_Type::Builder; }
    bool IsDecoration() const {
        const Object_Resources_Data* d = m_ObjectResourcesData();
        return d && d->buildingsType == Object_Resources_Data::BuildingsType::Decoration;
    }
    // The material of a decoration site: a stone or copper one waits for the miners.
    DecorationType m_DecorationType() const {
        const Object_Resources_Data* d = m_ObjectResourcesData();
        return d ? d->decorationType : DecorationType::Wood;
    }
    // The builders' work on the node ended: its building may rise a tier.
    void MarkAsUpgradable();
};

}  // namespace game
