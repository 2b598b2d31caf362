#pragma once
// The speed wise man's offer: "Super Speed" for some minutes and the bar of his bubble's time;
// for a watched video the world gets the timed multiplier "wisemanSpeed" and he leaves. The view
// is built in code and handed in at construction.
#include <functional>
#include <string>

#include "engine/scene/world_instance.h"
#include "game/visitors/wiseman_timed_panel.h"

namespace game {

class Wiseman_Speed_Panel : public Wiseman_Timed_Panel, public eng::WorldInstance<Wiseman_Speed_Panel> {
public:
    static constexpr const char* kMultiplier = "wisemanSpeed";
    static constexpr const char* kTitle = "Super Speed";

    Wiseman_Speed_Panel() = default;
    Wiseman_Speed_Panel(Base_Panel::Objects objects, const std::function<void(Wiseman_Speed_Panel&)>& assignView)
        : Wiseman_Timed_Panel(std::move(objects)) {
        if (assignView) assignView(*this);
    }

    void SetUp() override;
    void OnWatchAdsCallback(bool isSuccess) override;
    float StayTime() override;
    // "Use magic to x<N> speed for <M> minutes", both whole numbers.
    static std::string OfferText(float multiplier, float seconds);

private:
    void Wiseman_Speed_Controller_onWisemanSpeedBubbleTap(Worker* wiseman);
};

}  // namespace game
