#pragma once
// A unit's world-space hit-point bar: a fill image that fades in over `duration` when the scene
// gives it a longer one than the default. The fade is a routine that runs from the bar's start
// (and on from a switch back on) while it lasts, so a bar that does not fade costs no frame.
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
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
    void OnStart() override;
    void OnEnable() override;

private:
    bool IsFading() const { return timeCount < duration && duration > 0; }
    // Each frame: timeCount grows by engine frame time over duration, twice; the fill's alpha follows.
    eng::Routine Fade(bool stepNow);

    bool started_ = false;
};

class Worker_HP_HUD : public Base_HP_HUD {};
class Beast_HUD : public Base_HP_HUD {};

}  // namespace game
