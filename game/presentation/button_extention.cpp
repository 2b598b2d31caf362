/*
 * Makes a button unclickable for a short time after a click and keeps its lock and notification
 * objects in step with two flags. A click runs OnClickButton, which switches the button off and
 * starts CoolDown, which switches it on again.
 */
#include "game/presentation/button_extention.h"

namespace game {
namespace {

// Empty references are skipped, and SetActive is called only on a real change.
void Follow(std::vector<eng::Ref<eng::Entity>>& objects, bool on) {
    for (auto& o : objects)
        if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

eng::Button* ButtonExtention::ThisButton() {
    if (!thisButton) thisButton = entity().GetComponent<eng::Button>();
    return thisButton.get();
}

eng::Graphic* ButtonExtention::ButtonGraphic() {
    eng::Button* b = ThisButton();
    if (!b) return nullptr;
    return b->targetGraphic ? b->targetGraphic.get() : b->entity().GetComponent<eng::Graphic>();
}

void ButtonExtention::OnStart() {
    if (eng::Button* b = ThisButton()) Listen(b->onClick, [this] { OnClickButton(); });
    ToggleNotifications(isNotificationOn);
    ToggleLocks(isLocked);
}

void ButtonExtention::OnEnable() {
    if (eng::Button* b = ThisButton()) b->interactable = true;
}

// The button is left clickable here and on enable, so a cool-down that did not reach its end
// cannot keep it off.
void ButtonExtention::OnDisable() {
    if (eng::Button* b = ThisButton()) b->interactable = true;
}

void ButtonExtention::OnClickButton() {
    if (!entity().activeInHierarchy()) return;
    if (disableGraphicOnCoolDown)
        if (eng::Graphic* g = ButtonGraphic()) g->SetEnabled(false);
    if (eng::Button* b = ThisButton()) b->interactable = false;
    // A call during a cool-down starts the wait afresh: with 0.5 s and calls at 0 and 0.3 s, the
    // button returns at 0.8 s.
    StopRoutine(coolDown);
    coolDown = StartRoutine(CoolDown());
}

eng::Routine ButtonExtention::CoolDown() {
    co_await eng::WaitSeconds(coolDownDuration);
    if (disableGraphicOnCoolDown)
        if (eng::Graphic* g = ButtonGraphic()) g->SetEnabled(true);
    if (eng::Button* b = ThisButton()) b->interactable = true;
}

void ButtonExtention::ToggleNotifications(bool on) {
    isNotificationOn = on;
    Follow(notificationsObjects, on);
}

void ButtonExtention::ToggleLocks(bool on) {
    isLocked = on;
    Follow(lockObjects, on);
}

}  // namespace game
