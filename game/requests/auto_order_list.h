#pragma once
// The automatic-order queue: one bubble a second of game time, oldest first, tapped as an
// automatic tap; it holds back while the request panel is open and for two ticks after it
// opened or closed, so the player's own use of the panel is never overlapped.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Auto_Order;

class Auto_Order_List : public eng::Component, public Holder_Access {
public:
    static constexpr float kTickSeconds = 1;  // game time
    static constexpr int kTicksAfterPanel = 2;

    std::vector<eng::Ref<Auto_Order>> auto_Orders;  // each component at most once
    float timer = kTickSeconds;
    int timerBeforeReActiveAutoOrder = 0;

    void OnCreate() override;
    void OnUpdate() override;
    // The panel is open; the King reads the same flag.
    static bool m_IsRequestPanelActive();
    bool m_IsAutoOrder();
    void Tick();

private:
    void Queue(Auto_Order* order);
    void Request_Panel_onPanelActive(bool isActive);
};

}  // namespace game
