#pragma once
// One world's row on the travel panel's mini-map: locked until the world is bought (a restored
// portal alone still shows the lock), marked while it is the current world.
#include "engine/core/event.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/design_items.h"
#include "game/presentation/base_item.h"

namespace game {

class Portal_Item : public Base_Item {
public:
    using OnPortalMinimapTap = eng::StaticEvent<const Portal_Data&, bool>;  // portalData, isLocked
    static OnPortalMinimapTap onPortalMinimapTap;

    Portal_Data portalData;
    eng::Ref<eng::Entity> objLocked, objCurrentWorld;

    void OnStart() override;
    void Refresh();
    void OnButtonTap();

private:
    bool IsLocked();
};

}  // namespace game
