#pragma once
// A bold, one-line text that lets taps through: the label of HUD elements, plates and timers.
#include <string>

#include "engine/core/color.h"
#include "engine/scene/entity.h"
#include "engine/ui/alignment.h"
#include "engine/ui/text.h"

namespace game {

eng::Text& AddText(eng::Entity& e, const std::string& text, float size, eng::Alignment alignment,
                   eng::Color color = eng::Color::White());

}  // namespace game
