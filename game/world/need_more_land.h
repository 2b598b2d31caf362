#pragma once
// Hands each builder its own building site and remembers it until the site is taken by a request
// or built. A builder left without a site shows that more land is needed. A builder is known by
// its group's first worker; the assignments live for the scene only.
#include <vector>

#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/unit_framework/base_object.h"
#include "game/world/site_node.h"

namespace game {

class Resource_Priority;

class Need_More_Land : public eng::Component, public Holder_Access, public eng::WorldInstance<Need_More_Land> {
public:
    struct NeedMoreLandRequestList {
        eng::Ref<Base_Object> worker;
        eng::Ref<Site_Node> object_Resources;
    };

    // Of(world) (eng::WorldInstance): the last one created.
    std::vector<NeedMoreLandRequestList> needMoreLandRequestLists;

    void OnCreate() override;

    // The builder's site, kept or newly chosen; null before the sites are sorted or when none fits.
    Site_Node* RequestNeedMoreLand(Base_Object* w, bool isRemoveNotWoodRequest = false);
    Site_Node* m_GetNextTargetToBuild();
    std::vector<Site_Node*> m_AlreadyTargetList() const;
    Site_Node* m_GetNextTargetForCutter();
    bool IsBuilderNotHadInList(const Base_Object* w) const;

private:
    Resource_Priority* Priority() const;
    // Marked by a request, or held by another builder's group: the builder's own group holding it
    // leaves it the builder's.
    static bool IsTakenFrom(const Base_Object* w, const Site_Node& site);
    // The site the builder's group holds, when still free for it and nobody else's.
    Site_Node* HeldSite(const Base_Object* w) const;
    void PruneTakenSites();
    // The builder gives up a pending stone or copper decoration and its group's marked step.
    void DropEntry(std::size_t i);
};

}  // namespace game
