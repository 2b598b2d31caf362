/*
 * Shows and hides an interface object through its animator and announces when the change is
 * complete. Show and Hide set the animator's parameters; UIControllerStateMachine watches the
 * states' progress and, at the end of one, sends a message that OnMessage turns into OnShow or
 * OnHide. Those two raise the lasting events, then the one-time ones, and OnHide first disables or
 * destroys the object if so configured. Without an animator controller the same two are called
 * directly.
 */
#include "game/presentation/ui_controller.h"

#include "engine/core/log.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace game {

bool UIController::PlayAsync::keepWaiting() const {
    // Completion is tested first, so a hide that destroys its object after finishing ends the wait
    // without an error.
    if (m_IsDone) return false;
    if (!m_Obj) {
        eng::Log::Error(m_ObjName + " is be destroy, you can't keep waiting.");
        return false;
    }
    return true;
}

eng::Animator* UIController::animator() const {
    // The lookup repeats until an animator is found, so one added later is still picked up.
    if (!m_Animator) m_Animator = entity().GetComponent<eng::Animator>();
    return m_Animator.get();
}

bool UIController::isValidController() const { return animator() && animator()->hasController(); }

bool UIController::isShow() const {
    if (!isValidController()) return entity().activeSelf();
    return entity().activeInHierarchy() && animator()->GetBool(kIsShow);
}

void UIController::isShow(bool value) {
    if (!isValidController()) {
        value ? OnShow() : OnHide();
        return;
    }
    // On an inactive object neither parameter is set, and no completion follows from this call.
    if (!entity().activeInHierarchy()) return;
    animator()->SetBool(kIsShow, value);
    animator()->SetTrigger(kPlay);
}

bool UIController::isPlaying() const {
    if (!isValidController() || !entity().activeInHierarchy()) return false;
    const eng::Animator& a = *animator();
    return (a.IsInState("Show") || a.IsInState("Hide")) && a.normalizedTime() < 1;
}

bool UIController::canTransitionToSelf() const {
    // Counting these cases as allowed makes Show go on to activate the object.
    if (!isValidController() || !entity().activeInHierarchy()) return true;
    return animator()->GetBool(kCanTransitionToSelf);
}

void UIController::Show() {
    // An earlier completion may have switched the animator off, and it must run again to play.
    if (eng::Animator* a = animator()) a->SetEnabled(true);
    if (!canTransitionToSelf() && isShow()) {
        // Already shown: the completion is announced again without replaying.
        if (!isPlaying()) OnShow();
        return;
    }
    showing_ = true;
    // Activation must come before isShow(true), which ignores an inactive object.
    entity().SetActive(true);
    showing_ = false;
    isShow(true);
}

void UIController::Hide() {
    if (eng::Animator* a = animator()) a->SetEnabled(true);
    if (canTransitionToSelf() || isShow()) {
        isShow(false);
        return;
    }
    if (!isPlaying()) OnHide();
}

void UIController::Show(std::function<void()> once) {
    // Queued before the call, because without an animator controller the completion runs inside
    // Show itself.
    m_OnShowDisposable.Add(std::move(once));
    Show();
}

void UIController::Hide(std::function<void()> once) {
    m_OnHideDisposable.Add(std::move(once));
    Hide();
}

UIController::PlayAsyncPtr UIController::Async(bool show) {
    auto p = std::make_shared<PlayAsync>();
    p->m_Obj = this;
    p->m_ObjName = entity().name() + " (UIController)";
    // The callback shares ownership of the wait, so it can mark it done even if the caller has
    // dropped its pointer.
    auto done = [p] { p->m_IsDone = true; };
    show ? Show(done) : Hide(done);
    return p;
}

UIController::PlayAsyncPtr UIController::ShowAsync() { return Async(true); }
UIController::PlayAsyncPtr UIController::HideAsync() { return Async(false); }

void UIController::OnShow() {
    m_OnShow.Invoke();
    m_OnShowDisposable.Invoke();
    m_OnShowDisposable.Clear();
    if (onShowTurnOffAnimator)
        if (eng::Animator* a = animator()) a->SetEnabled(false);
}

void UIController::OnHide() {
    // A hide that ends after a new show has begun leaves the object in place.
    if (!(isValidController() && isShow())) {
        switch (onHideAction) {
            case OnHideAction::Destory: world().Destroy(entity()); break;
            case OnHideAction::Disable: entity().SetActive(false); break;
            case OnHideAction::None:
                if (onHideTurnOffAnimator)
                    if (eng::Animator* a = animator()) a->SetEnabled(false);
                break;
        }
    }
    // These run even when a new show has kept the object in place, so callers waiting on the hide
    // are released.
    m_OnHide.Invoke();
    m_OnHideDisposable.Invoke();
    m_OnHideDisposable.Clear();
}

void UIController::OnEnable() {
    if (showOnAwake && !showing_) Show();
}

void UIController::OnMessage(const std::string& message) {
    if (message == "OnShow") OnShow();
    else if (message == "OnHide") OnHide();
}

void UIControllerStateMachine::OnCreate() {
    eng::Animator* a = entity().GetComponent<eng::Animator>();
    if (!a) return;
    // Starting again from 0 lets a state that is replayed report its end again.
    Listen(a->onStateEnter, [this](const std::string& state, float) { normalizedTimes[state] = 0; });
    Listen(a->onStateUpdate, [this](const std::string& state, float t) { OnStateUpdate(state, t); });
}

void UIControllerStateMachine::OnStateUpdate(const std::string& state, float t) {
    const float before = normalizedTimes[state];
    // Only the update that crosses 1 reports: going from 0.9 to 1.05 does, going on from 1.05 to
    // 1.2 does not. A finished Hide is also dropped if a show has set the bool meanwhile.
    if (before < 1 && t >= 1) {
        eng::Animator* a = entity().GetComponent<eng::Animator>();
        if (state == "Show") entity().SendMessage("OnShow");
        else if (state == "Hide" && a && !a->GetBool(UIController::kIsShow)) entity().SendMessage("OnHide");
    }
    normalizedTimes[state] = t;
}

}  // namespace game
