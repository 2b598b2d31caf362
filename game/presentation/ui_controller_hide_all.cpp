/*
 * Drives a set of UIControllers as one and turns their separate completions into any and all
 * events. Init gives each list entry a slot in uiStateList, and the listeners capture that slot's
 * index; Record then marks the slot and checks the whole set. The bulk calls run Init first, so
 * the listeners are in place before a controller can report.
 */
#include "game/presentation/ui_controller_hide_all.h"

#include <algorithm>

#include "engine/scene/entity.h"

namespace game {

void UI_Controller_Hide_All::Init() {
    if (doneInit) return;
    if (collectFromChild) {
        list.clear();
        for (UIController* c : entity().GetComponentsInChildren<UIController>()) list.push_back(c);
    }
    uiStateList.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Null entries get a slot too, so slot i and list[i] stay the same controller.
        uiStateList.push_back({list[i], false, false});
        if (!list[i]) continue;
        Listen(list[i]->m_OnShow, [this, i] { onShowFromList(i); });
        Listen(list[i]->m_OnHide, [this, i] { onHideFromList(i); });
    }
    doneInit = true;
}

void UI_Controller_Hide_All::OnEnable() {
    Init();
    if (showAllUI_controllerOnEnable) CallAllChildShow();
}

void UI_Controller_Hide_All::CallAllChildShow() {
    Init();
    entity().SetActive(true);
    for (auto& c : list)
        if (c) c->Show();
}

void UI_Controller_Hide_All::CallAllChildHide() {
    Init();
    for (auto& c : list)
        if (c) c->Hide();
}

void UI_Controller_Hide_All::HideAll() {
    for (UIController* c : entity().GetComponentsInChildren<UIController>()) {
        // Reusable sets stay in place, hidden; the controller on this object keeps its action.
        if (reusable && &c->entity() != &entity()) c->onHideAction = UIController::OnHideAction::None;
        c->Hide();
    }
}

void UI_Controller_Hide_All::onShowFromList(std::size_t index) { Record(index, true); }

void UI_Controller_Hide_All::onHideFromList(std::size_t index) { Record(index, false); }

void UI_Controller_Hide_All::Record(std::size_t index, bool shown) {
    uiStateList[index].show = shown;
    uiStateList[index].hide = !shown;
    // With three controllers, shows from 0 and 1 raise only the any events; the show from 2 raises
    // the all events first, then the any events.
    const bool all = std::all_of(uiStateList.begin(), uiStateList.end(),
                                 [shown](const UI_State& s) { return shown ? s.show : s.hide; });
    if (all) {
        (shown ? onAllChildDoneShow : onAllChildDoneHide).Invoke();
        (shown ? OnAllChildDoneShow : OnAllChildDoneHide).Invoke();
    }
    (shown ? onAnyChildDoneShow : onAnyChildDoneHide).Invoke();
    (shown ? OnAnyChildDoneShow : OnAnyChildDoneHide).Invoke();
}

}  // namespace game
