#pragma once
// A HUD button that opens a feature. A press blocks taps for a moment over the whole screen;
// subclasses that replace OnButtonTap without calling it block nothing.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace game {

class Base_Button : public eng::Component {
public:
    eng::Ref<eng::Button> btn;

    virtual void OnButtonTap();
    void OnStart() override;
};

}  // namespace game
