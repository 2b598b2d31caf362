#pragma once
// A coloured state label floating over a scene object, for following one object's state while
// testing: the text says the state, the backgrounds take the colour of its code.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class DebugTextWorldCanvas : public eng::Component {
  public:
    static constexpr const char* kLogPrefix = "<color=red>[DebugTextWorldCanvas] : </color>";

    eng::Ref<eng::Entity> debugCanvas;
    // Colour codes 0, 1 and 2.
    std::vector<eng::Color> debugColors{{0, 1, 0, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}};
    std::vector<eng::Ref<eng::Image>> debugbackground;
    eng::Ref<eng::Text> debugText;

    void TurnOnOff(bool on);
    // Nothing while the component is off; a code outside the colours is logged and leaves the
    // backgrounds as they are, after the text has taken the state.
    void DebugState(const std::string& state, int colorCode);
    static void Log(std::string_view s);
};

}  // namespace game
