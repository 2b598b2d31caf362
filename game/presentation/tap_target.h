#pragma once
// On a tappable collider whose tap has one receiver: the tap dispatch hands the tap straight to it
// instead of raising its tag's event for every object of that kind to filter. The receiver is a
// component that may die before the collider (a pooled bubble's face); a tap then goes unheard.
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class Tap_Target : public eng::Component {
  public:
    using Handler = std::function<void()>;

    // Sends the taps on this object to handler while receiver lives.
    void Route(eng::Component& receiver, Handler handler);
    bool IsHeard() const { return receiver && handler; }
    // Passes a tap on; false when no receiver hears it.
    bool Tap() const;

  private:
    eng::Ref<eng::Component> receiver;
    Handler handler;
};

}  // namespace game
