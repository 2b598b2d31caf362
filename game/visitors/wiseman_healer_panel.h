#pragma once
// The healer wise man's offer: how many tired workers he energises (by the design's heal scope)
// and the bar of his bubble's time; for a watched video he heals them, leaves and lets the
// workers waiting without a house try his house. The view is built in code and handed in at
// construction.
#include <functional>
#include <string>

#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/text.h"
#include "game/visitors/wiseman_timed_panel.h"

namespace game {

class House_Queue;

class Wiseman_Healer_Panel : public Wiseman_Timed_Panel,
                             public eng::WorldInstance<Wiseman_Healer_Panel> {
public:
    static constexpr const char* kOfferFormat =
        "Use magic to energise <color=#FDA11C>{1}</color> <color=#646349>{2}</color>";
    static constexpr const char* kWho = "tired workers";

    eng::Ref<eng::Text> txtAmountWorkerOnTop;
    eng::Ref<House_Queue> house;
    std::string rewardAmount;

    Wiseman_Healer_Panel() = default;
    Wiseman_Healer_Panel(Base_Panel::Objects objects, const std::function<void(Wiseman_Healer_Panel&)>& assignView)
        : Wiseman_Timed_Panel(std::move(objects)) {
        if (assignView) assignView(*this);
    }

    void SetUp() override;
    void OnWatchAdsCallback(bool isSuccess) override;
    float StayTime() override;
    // The workers the grant would heal, as the offer shows them.
    int HealAmount();

private:
    void Wiseman_Healing_Controller_onWisemanHealerBubbleTap(Worker* healer, House_Queue* queue);
    void HealEverybody();
};

}  // namespace game
