#pragma once
// The least of the worker parts still to come that the worker and its orders read: the injury
// (knocked out, healing). Its own class replaces this when built.
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace game {

class Base_Object;

class Worker_Hurt : public eng::Component {
public:
    using OnHealed = eng::StaticEvent<Base_Object*>;
    static inline OnHealed onHealed;  // a worker was healed
    bool isHurt = false;     // knocked out
    float healTimer = 0;     // seconds of healing left
    bool m_IsHurt() const { return isHurt; }
};

}  // namespace game
