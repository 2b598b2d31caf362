#pragma once
// Sets a currency icon to the current world's skin at world-ready. A world without a skin entry
// in the currency's design item shows the base icon (logged by the lookup).
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "game/foundation/design_items.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Currency_Icon_Changer : public eng::Component, public Holder_Access {
public:
    eng::Ref<eng::Image> imgs;
    Resources_Data resources_Data;

    void Refresh();
    void OnCreate() override;
};

}  // namespace game
