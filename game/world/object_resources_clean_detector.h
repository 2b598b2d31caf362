#pragma once
// Sits on a building site: once the zones around it have spawned it finds the nodes on its land
// (to be felled and their stumps cleaned) and the treasure holes to be dug and bosses to be
// beaten first, registers the site with the work-target priorities and reports when the land is clean. On a portal or
// dungeon spot it clears the spot instead.
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/world/beast_base.h"
#include "game/world/site_node.h"

namespace game {

class Object_Resources_Priority_Container;

class Object_Resources_Clean_Detector : public eng::Component {
public:
    using NoArg = eng::Event<>;
    using NoArgStatic = eng::StaticEvent<>;
    using OnPriorityInit = eng::StaticEvent<Object_Resources_Priority_Container*>;
    using OnPrioritySpecialInit = eng::StaticEvent<Object_Resources_Clean_Detector*>;

    eng::Ref<eng::Entity> detector;
    std::vector<eng::Ref<Site_Node>> stumps;
    bool isCleaned = false;
    float detectRange = 1;
    bool isNotStoreStump = false;
    bool isInit = false;
    std::vector<eng::Ref<Site_Node>> treasureHoles;
    std::vector<eng::Ref<Beast_Base>> boss;  // bosses guarding the land
    NoArg onCleaned;
    static NoArgStatic onCleanedStatic;
    static OnPriorityInit onPriorityInit;
    static OnPrioritySpecialInit onPrioritySpecialInit;
    eng::Ref<Site_Node> object_Resources;
    bool isMarked = false;

    void OnCreate() override;

    // Phase two of a zone, or the zone's own call for its child detectors.
    void World_onInitPhase2();
    // A node filed its stump: one of ours is filed under the site's worker type.
    void Object_Resources_onAddStump(Site_Node* node);
    void FireEventWhenTargeted();

    bool IsSpecialClean() const;
    bool m_IsCleaned() const { return IsSpecialClean() && isCleaned; }
    void m_IsCleaned(bool v) { isCleaned = v; }
    bool m_IsReadyToClean() const;
    Site_Node* GetStumpRemaining() const;
    std::vector<Site_Node*> GetAllStumpRemaining() const;
    bool m_IsInit() const { return isInit; }
    Site_Node* m_ObjectResource() const { return object_Resources.get(); }

private:
    void OnSaveDataLoaded();
    void ClearSpot();
    // False when a marker in range has not turned into a node yet.
    bool CollectLand();
    void CollectWayToKing(Object_Resources_Priority_Container& container);
    void FinishSiteSetUp();
    void ObjRes_onClean();
    void RetryWhilePostponed();
    static bool Contains(const std::vector<eng::Ref<Site_Node>>& list, const Site_Node* n);
    void AddSpecial(eng::Collider& c, Site_Node* n);

    eng::CallHandle retryCall_;  // the look each second while postponed
};

}  // namespace game
