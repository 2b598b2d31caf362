#pragma once
// An animated show/hide switch for one interface object. Its animator has the bool "Is Show",
// the trigger "Play", the bool "Can Transition To Self" and the states "Show" and "Hide", whose
// ends UIControllerStateMachine reports back. Without an animator controller it shows and hides
// at once.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class UIController : public eng::Component {
public:
    enum class OnHideAction { None = 0, Disable = 1, Destory = 2 };

    // A wait on one show or hide; it ends with the completion, or with an error when the
    // controller is destroyed first.
    struct PlayAsync {
        eng::Ref<UIController> m_Obj;
        std::string m_ObjName;
        bool m_IsDone = false;
        bool keepWaiting() const;
    };
    using PlayAsyncPtr = std::shared_ptr<PlayAsync>;
    static eng::WaitUntil Wait(PlayAsyncPtr p) {
        return eng::WaitUntil([p] { return !p->keepWaiting(); });
    }

    bool onShowTurnOffAnimator = false;
    bool onHideTurnOffAnimator = false;  // only with the hide action None
    bool showOnAwake = true;
    OnHideAction onHideAction = OnHideAction::Disable;
    eng::Event<> m_OnShow, m_OnHide;
    eng::Event<> m_OnShowDisposable, m_OnHideDisposable;  // cleared after each completion

    explicit UIController(bool showOnAwake_ = true) : showOnAwake(showOnAwake_) {}

    static constexpr const char* kIsShow = "Is Show";
    static constexpr const char* kPlay = "Play";
    static constexpr const char* kCanTransitionToSelf = "Can Transition To Self";

    virtual void Show();
    virtual void Hide();
    void Show(std::function<void()> once);
    void Hide(std::function<void()> once);
    PlayAsyncPtr ShowAsync();
    PlayAsyncPtr HideAsync();
    virtual void OnShow();
    virtual void OnHide();

    bool isShow() const;
    void isShow(bool value);
    bool isPlaying() const;
    bool isValidController() const;
    bool canTransitionToSelf() const;
    eng::Animator* animator() const;
    eng::Event<>& onShow() { return m_OnShow; }
    eng::Event<>& onHide() { return m_OnHide; }

    void OnEnable() override;
    void OnMessage(const std::string& message) override;

private:
    PlayAsyncPtr Async(bool show);
    mutable eng::Ref<eng::Animator> m_Animator;
    bool showing_ = false;  // the enable that Show itself causes does not show a second time
};

// On the "Show" and "Hide" states: reports when one has just played to its end.
class UIControllerStateMachine : public eng::Component {
public:
    std::map<std::string, float> normalizedTimes;  // by state
    void OnCreate() override;

private:
    void OnStateUpdate(const std::string& state, float normalizedTime);
};

}  // namespace game
