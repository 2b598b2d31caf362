#pragma once
// The daily announcement. When a feature becomes ready the game slows to a tenth of its speed and
// a stage appears (a background and a group of characters); a tap on it opens the panel with
// "Day " and the feature's day, its title, two descriptions and its illustration. OK unlocks the
// feature, gives the speed back and closes the stage; the King then speaks the feature's notices,
// and when the last one is tapped away the next pending feature is staged. The view is built in
// code and handed in at construction.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/unlock_list.h"
#include "game/presentation/base_panel.h"

namespace game {

class Dailyman_Panel : public Base_Panel, public eng::WorldInstance<Dailyman_Panel> {
  public:
    using OnDailymanPanelShow = eng::StaticEvent<const std::string&>;

    static constexpr int kIllustrations = 10;
    // The illustrations' order, one per feature kind.
    static constexpr Unlock_List::Unlock_Type kIllustrationKinds[kIllustrations] = {
        Unlock_List::Unlock_Type::boar,    Unlock_List::Unlock_Type::explorer,
        Unlock_List::Unlock_Type::iap,     Unlock_List::Unlock_Type::miner,
        Unlock_List::Unlock_Type::museum,  Unlock_List::Unlock_Type::stamina,
        Unlock_List::Unlock_Type::throne,  Unlock_List::Unlock_Type::map,
        Unlock_List::Unlock_Type::dungeon, Unlock_List::Unlock_Type::portal};
    static constexpr int kIllustrationsWithText = 8;  // UpdateIllustration fills the texts below this
    static constexpr float kTapBlockSeconds = 1.5f;
    static constexpr float kHideSeconds = 0.5f;
    static constexpr int kKeyClosed = 2;
    static constexpr int kStageShow = 0;
    static constexpr int kStageClose = 1;

    static OnDailymanPanelShow onDailymanPanelShow;  // an announcement was staged (the feature)
    eng::Event<> onStaged;                           // the stage is up (automatic ordering taps it)
    eng::Event<> onOpened;                           // the panel is open (automatic ordering confirms)

    bool isSlowMotion = false;
    eng::Ref<eng::Button> btnOkay;
    eng::Ref<eng::Text> txtDay, txtDayCopy, txtTitle, txtDesc, txtDesc2;
    std::vector<eng::Ref<eng::Entity>> objIllustrations;
    eng::Ref<eng::Animator> backgroundAnimator;
    eng::Ref<eng::Button> btnTapToPopPanel;
    eng::Ref<eng::Entity> objGroupCharacter;

    Dailyman_Panel() = default;
    Dailyman_Panel(Base_Panel::Objects objects, const std::function<void(Dailyman_Panel&)>& assignView)
        : Base_Panel(std::move(objects)) {
        if (assignView) assignView(*this);
    }

    void SetUp() override;
    void HidePanel(Panel_Hide how = {}) override;
    void OnShowPanel() override { onOpened.Invoke(); }

    // Stages the pending feature's announcement; nothing while one is under way. During the intro
    // it waits for the intro's end: its slow motion would hold the intro still under its banner.
    void Dailyman_Controller_onReadyToUnlock();
    // Takes down an announcement staged but not opened when the intro starts; it comes back at the
    // intro's end.
    void WaitForIntro();
    // The next pending feature, once the King has spoken.
    void Dailyman_Text_Hint_onKingSpeechDone();
    void OnPopPanel() { ShowPanel(1); }
    void OnOkayBtnTap();
    // index below 0: the pending feature's row; 0 to 9: the row of that illustration's kind;
    // otherwise empty texts and day "0".
    void UpdateTitle(int index);
    // index below 0: the pending feature's illustration (none when its name is no kind); 0 to 7:
    // that illustration, and its row's texts; otherwise every illustration off.
    void UpdateIllustration(int index);
    // "0" for a day below 1, else the day.
    static std::string DayText(int day);
    bool IsStaged() const { return isSlowMotion && !IsShow(); }

  private:
    bool isWaitingForIntro = false;
    bool isWaitingForTutorial = false;
    // The save holds the first tutorial as finished.
    bool FirstTutorialSavedDone();

    const Unlock_List* List();
    void SetStage(int key);
};

}  // namespace game
