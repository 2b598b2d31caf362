#pragma once
// The HUD switch of the speed boost, the shop's offer "IAP_018": shown once the boost has an offer
// row (its take creates one), it turns the boost on and off, and the game-speed factor follows.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/ui/toggle.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class IAP_Speed_Toggle : public eng::Component, public Holder_Access {
public:
    static constexpr const char* kSpeedBoostOffer = "IAP_018";

    std::vector<eng::Ref<eng::Entity>> objsSpeedToggle;
    eng::Ref<eng::Toggle> toggleSpeed;

    void OnCreate() override;
    void OnStart() override;
    void SetActiveToggle(bool isOn);
    void OnToggleStateChange(bool isOn);

private:
    void World_Controller_onInit();
    void IAP_Panel_Item_onIAPOtherBought(const std::string& uid);
    bool HasBoostRow();
};

}  // namespace game
