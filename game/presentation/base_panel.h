#pragma once
// Base of every modal panel: its objects show and hide together, its animator is driven by the
// integer "key" (0 show, 1 hide, -1 with the state "Show Reverse"), and two static events tell
// the tap blocker, the hint and the menu bars that some panel showed or began to hide.
//
// The panel's objects and animator are handed in at construction, so the set-up step (run when
// the component is created) already hides them.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Not_Enough_Cost_Hint;

// How a panel leaves.
struct Panel_Hide {
    bool isForceHide = false;               // its objects off at once, no animation
    bool isUsingShowReverseToHide = false;  // plays "Show Reverse" instead of the hide
    float timer = 0.5f;                     // s until the objects go off
    bool isNotSendEvent = false;            // onHidePanel not raised
};

class Base_Panel : public eng::Component, public Holder_Access {
public:
    using NoArg = eng::StaticEvent<>;
    static constexpr const char* kKey = "key";
    static constexpr const char* kShowReverseState = "Show Reverse";
    static constexpr int kKeyShow = 0;
    static constexpr int kKeyHide = 1;
    static constexpr int kKeyShowReverse = -1;

    struct Objects {
        std::vector<eng::Ref<eng::Entity>> objsPanel;
        std::vector<eng::Ref<eng::Entity>> objsPanelToHide;
        eng::Ref<eng::Animator> animator;  // may be empty
    };

    Base_Panel() = default;
    explicit Base_Panel(Objects objects)
        : objsPanel(std::move(objects.objsPanel)), objsPanelToHide(std::move(objects.objsPanelToHide)),
          animator(objects.animator) {}

    std::vector<eng::Ref<eng::Entity>> objsPanel;
    std::vector<eng::Ref<eng::Entity>> objsPanelToHide;
    eng::Ref<eng::Animator> animator;
    eng::Ref<Not_Enough_Cost_Hint> not_Enough_Cost_Hint;  // the panel's hint line, when it has one

    Not_Enough_Cost_Hint* m_NotEnoughCostHint() const { return not_Enough_Cost_Hint.get(); }

    static NoArg onHidePanel;
    static NoArg onShowPanel;

    // Virtual steps, in the order subclasses override them.
    virtual void TearDown() {}
    virtual void SetUp();
    virtual void ShowPanel(int sfxType = 0);
    virtual void HidePanel(Panel_Hide how = {});
    virtual void OnHidePanelCompleteAnimation() {}
    virtual void OnShowPanel() {}

    // Switches the animator on (when there is one) on every read.
    eng::Animator* m_Animator();
    bool m_IsAnyPanelOpened() const;
    bool IsShow() const;
    bool isHidePending() const { return hidePanelCoroutine.IsRunning(); }

    void OnCreate() override { SetUp(); }
    void OnDestroy() override { TearDown(); }

protected:
    // Binds a button of the panel to one of its own answers. A tap is answered at once while the
    // panel shows; once an answer has started the hide, further taps are not, so a double tap
    // answers once. No tap blocker: that belongs to the HUD's feature buttons.
    template <class Panel>
    void Bind(const eng::Ref<eng::Button>& button, void (Panel::*answer)()) {
        if (!button) return;
        Listen(button->onClick, [this, answer] {
            if (IsShow() && !isHidePending()) (static_cast<Panel*>(this)->*answer)();
        });
    }

private:
    eng::Routine HidePanelRoutine(float timer);
    void CompleteHide();

    eng::RoutineHandle hidePanelCoroutine;
};

// Sets every object active or inactive, skipping missing ones.
void SetAllActive(const std::vector<eng::Ref<eng::Entity>>& objects, bool active);

}  // namespace game
