#pragma once
// Shows a farm plot's field once its land is ready (its site built or the plot targeted after
// clean-up), until the plot begins to grow; a plot that grows before its field showed never
// shows it.
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/world/site_node.h"

namespace game {

class Object_Resources_Invisible_Built;

class Farm_Visual_Helper : public eng::Component, public Holder_Access {
public:
    bool isDone = false;
    eng::Ref<eng::Entity> objFarm;
    eng::Ref<eng::Entity> objDirt;
    eng::Ref<Site_Node> object_Resources;

    // Once the designer links above are in place.
    void SetUp();
    void Refresh();

private:
    Object_Resources_Invisible_Built* InvisibleSite() const;
    bool HasSavedRecord();
};

}  // namespace game
