#pragma once
// A building site's entry in the work-target priorities: its node, its kind and its distance
// from the King when it was made, with the nodes standing between it and the King.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/shared_types.h"
#include "game/world/site_node.h"

namespace game {

class Object_Resources_Priority_Container : public eng::Component {
public:
    std::vector<eng::Ref<Site_Node>> containers;
    eng::Ref<Site_Node> object_Resources;
    float distance = 0;

    void OnCreate() override;

    bool m_IsFarm() const;
    bool m_IsDecoration() const;
    float m_Distance() const { return distance; }
    Site_Node* m_ObjectResource() const { return object_Resources.get(); }

    bool IsContainerAllDead(Worker_Group_Type type, bool isNotCheckType = false) const;
    bool IsContainerAllClean(Worker_Group_Type type, bool isNotCheckType = false) const;
    bool IsContainerAllDeadAndClean(Worker_Group_Type type, bool isNotCheckType = false) const;

private:
    template <class Test>
    bool AllPass(Worker_Group_Type type, bool isNotCheckType, Test test) const;
};

}  // namespace game
