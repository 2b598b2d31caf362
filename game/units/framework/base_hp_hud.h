#pragma once
// A unit's world-space hit-point bar: a fill image that fades in over `duration` when the scene
// gives it a longer one than the default.
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"

namespace game {

class Base_HP_HUD : public eng::Component {
public:
    eng::Ref<eng::Entity> objHpHUD;
    eng::Ref<eng::Image> imgHpFill;
    float duration = 0.5f;
    float timeCount = 0.5f;

    void ShowHpHUD(bool isShow) {
        if (objHpHUD) objHpHUD->SetActive(isShow);
    }
    // amount: hit points over their maximum.
    void SetHPFill(float amount) {
        if (imgHpFill) imgHpFill->SetFillAmount(amount);
    }
    void OnTakingDamage(float amount) { SetHPFill(amount); }
    void OnUpdate() override;
};

class Worker_HP_HUD : public Base_HP_HUD {};
class Beast_HUD : public Base_HP_HUD {};

}  // namespace game
