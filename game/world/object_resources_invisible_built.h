#pragma once
// A site that stays invisible until built (a farm's building): once finished during play it sets
// up the nodes it stands for, once per save.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/world/site_node.h"

namespace game {

class Object_Resources_Group;

class Object_Resources_Invisible_Built : public eng::Component, public Holder_Access {
public:
    eng::Ref<Site_Node> self;
    eng::Ref<Site_Node> target;
    eng::Ref<Object_Resources_Group> targetGroup;

    void OnCreate() override;
    void Bind(Site_Node& node);
    bool IsBuilt() const { return self && !self->m_IsAlive(); }
    Site_Node* m_Self() const { return self.get(); }
    Site_Node* m_Target() const { return target.get(); }
    Object_Resources_Group* m_TargetGroup() const { return targetGroup.get(); }

private:
    void Self_onSpriteChange();
    void SetUp(Site_Node& node);
};

}  // namespace game
