#pragma once
// A read-out of the playing time for testers: "Playing Time: hh:mm:ss", hours within the day.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"

namespace game::DebugMode {

class Debug_PlayingTime : public eng::Component {
  public:
    eng::Ref<eng::Text> text;

    static std::string Text(float totalSeconds);
    void OnUpdate() override;
};

}  // namespace game::DebugMode
