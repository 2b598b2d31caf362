#pragma once
// A building the world starts with: at the first world-ready its land is cleared, it is built at
// once and booked in the build order as if it had been ordered.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/world/site_node.h"

namespace game {

class Free_Building : public eng::Component, public Holder_Access {
public:
    eng::Ref<Site_Node> objRes;

    void OnCreate() override;
    void World_Controller_onInit();

private:
    void ClearLand(Site_Node& node);
    void Book(Site_Node& node);
};

}  // namespace game
