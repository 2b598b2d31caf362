#pragma once
// The advice wise man's offer: his gift as quoted (wiseman_gift.h: the currency, its icon and
// amount) and the bar of his stay; the watch button plays a rewarded video and, once it was
// watched, executes the gift (stored, he is sent off), then flies it to the counters. Closing brings his
// bubble back; he waits out his stay. Any wise man's record running out closes it. The view is built in code
// and handed in at construction.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/base_timer_inventory.h"
#include "game/presentation/base_panel.h"

namespace game {

class Worker;

class Wiseman_Panel : public Base_Panel, public eng::WorldInstance<Wiseman_Panel> {
public:
    using OnWatchAds = eng::StaticEvent<const std::string&>;  // the placement
    static constexpr const char* kPlacement = "instantlyGetResource";
    static constexpr const char* kOfferFormat =
        "Listen to advice and gain <color=#FDA11C>{1}</color> <color=#646349>{2}</color>";
    static constexpr int kKeyGranted = 2;

    static OnWatchAds onWatchAds;  // a gift was granted

    eng::Ref<eng::Button> btnClose, btnWatchAds;
    eng::Ref<eng::Image> imgTimerFillAmount;  // his stay
    eng::Ref<eng::Image> imgReward;
    eng::Ref<eng::Text> txtAmount, txtsRequestReward;
    eng::Ref<eng::Entity> tutorialFingerAction;
    std::string rewardAmount;  // as written, no separators
    std::string rewardName;

    Wiseman_Panel() = default;
    Wiseman_Panel(Base_Panel::Objects objects, const std::function<void(Wiseman_Panel&)>& assignView)
        : Base_Panel(std::move(objects)) {
        if (assignView) assignView(*this);
    }

    void SetUp() override;
    void ShowPanel(int sfxType = 0) override;
    void HidePanel(Panel_Hide how = {}) override;

    void OnWatchAdsBtnTap();
    void OnCloseBtnTap();
    void OnWatchAdsCallback(bool isSuccess);
    // "Listen to advice and gain ..." with the amount and the currency's name.
    static std::string OfferText(const std::string& amount, const std::string& name);

private:
    void Wandering_Worker_Bubble_onWisemanBubbleTap();
    void UpdateTimerBar();
    void FlyGift(Currency_Type currency, int amount);
};

}  // namespace game
