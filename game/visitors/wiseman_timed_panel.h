#pragma once
// What the healer's and the speed wise man's panels share: they follow the countdown of the
// bubble over their wise man (its bar, and the panel closes when it runs out), show his feature
// hint the first time, and answer Close and the watch button alike; each grants its own reward
// for a watched video.
#include <string>

#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/presentation/base_panel.h"

namespace game {

struct Save;
class Wandering_Worker_Bubble;
class Worker;

class Wiseman_Timed_Panel : public Base_Panel {
public:
    static constexpr float kTapBlockSeconds = 1.5f;
    static constexpr int kKeyGranted = 2;

    eng::Ref<eng::Button> btnClose, btnWatchAds;
    eng::Ref<eng::Entity> objTutorial;  // his feature hint
    eng::Ref<eng::Image> imgTimerFillAmount;
    eng::Ref<eng::Text> txtAmount, txtsRequestReward;
    eng::Ref<Worker> w;
    eng::Ref<Wandering_Worker_Bubble> selfTimerBubble;

    using Base_Panel::Base_Panel;

    void SetUp() override;
    void OnUpdate() override;
    void HidePanel(Panel_Hide how = {}) override;

    void OnCloseBtnTap();
    void OnWatchAdsBtnTap();
    virtual void OnWatchAdsCallback(bool isSuccess) = 0;
    // The bubble's whole time, for its bar.
    virtual float StayTime() = 0;

    // format with {1} and {2} filled in.
    static std::string FillOffer(const std::string& format, const std::string& one, const std::string& two);
    // Blocks taps for a moment under the panel's animator.
    static void BlockTaps(Base_Panel& panel);

protected:
    // Keeps the wise man; his hint shows once, while its save field says it was asked for.
    void Open(Worker* wiseman, int Save::*tutorial);
    // The grant's common start: the panel hides with its granted animation and the king-tap sound.
    void Granted();
    // The grant's common end: his bubble goes back to its pool.
    void ReturnBubble();
};

}  // namespace game
