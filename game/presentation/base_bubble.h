#pragma once
// A world bubble whose fill counts down in play time and times out once per countdown.
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Base_Bubble : public eng::Component, public Holder_Access {
public:
    float selfTimer = 0;
    float maxTimer = 0;
    eng::Ref<eng::Entity> objBubble;
    eng::Ref<eng::Image> imgFillAmount;

    float m_SelfTimer() const { return selfTimer; }
    void m_SelfTimer(float v) { selfTimer = v; }
    float m_MaxTimer() const { return maxTimer; }
    void m_MaxTimer(float v) { maxTimer = v; }

    virtual void OnTimeOut() {}
    void OnUpdate() override;
};

}  // namespace game
