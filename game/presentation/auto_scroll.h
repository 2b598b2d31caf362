#pragma once
// Eases a scroll view to one of its ends over lerpTimer seconds of plain frame time.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/scroll_view.h"

namespace game {

class Auto_Scroll : public eng::Component {
public:
    enum Type { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

    eng::Ref<eng::ScrollView> scrollRect;
    float currentLerpTimer = 0;
    float lerpTimer = 0.5f;
    int autoScrollType = None;
    bool isScrolling = false;
    float currentPos = 0;

    void AutoScrollToTop() { Begin(Top); }
    void AutoScrollToBottom() { Begin(Bottom); }
    void AutoScrollToLeft() { Begin(Left); }
    void AutoScrollToRight() { Begin(Right); }
    // Jumps at once; a running scroll goes on.
    void ForceToTop() {
        if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
    }

    void OnUpdate() override;

private:
    void Begin(int type);
    bool Vertical() const { return autoScrollType == Top || autoScrollType == Bottom; }
};

}  // namespace game
