#pragma once
// Shows or hides a whole set of UIControllers and reports when any or all of them finished.
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/presentation/ui_controller.h"

namespace game {

class UI_Controller_Hide_All : public eng::Component {
public:
    struct UI_State {
        eng::Ref<UIController> controller;
        bool show = false;
        bool hide = false;
    };

    bool reusable = true;
    bool collectFromChild = true;
    bool showAllUI_controllerOnEnable = false;
    std::vector<eng::Ref<UIController>> list;
    std::vector<UI_State> uiStateList;
    bool doneInit = false;
    eng::Event<> OnAnyChildDoneShow, OnAnyChildDoneHide, OnAllChildDoneShow, OnAllChildDoneHide;
    eng::Event<> onAnyChildDoneShow, onAnyChildDoneHide, onAllChildDoneShow, onAllChildDoneHide;  // scene-bound

    // Collects the controllers (with collectFromChild, the active ones at or below this object)
    // and listens to their completions; runs again only while it has not run.
    void Init();
    void HideAll();
    void CallAllChildShow();
    void CallAllChildHide();
    void onShowFromList(std::size_t index);
    void onHideFromList(std::size_t index);

    void OnEnable() override;

private:
    void Record(std::size_t index, bool shown);
};

}  // namespace game
