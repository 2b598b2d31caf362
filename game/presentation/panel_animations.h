#pragma once
// The animator controllers of the interface, built in code. Every one is driven by the integer
// "key": panels 0 show, 1 hide (2 too: the request panel's accept), -1 with "Show Reverse";
// menu bars 1 shown, 0 hidden, -1 the state after the intro; banners 0 show, 1 close; stamina
// boxes 0 full, 1 emptying; select bubbles 0 and 1 pop, 2 rest. A HUD counter's shake is played by its
// state's name.
#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"

namespace game {

namespace panel_animations {

inline constexpr float kShowLength = 0.25f;
inline constexpr float kHideLength = 0.2f;
inline constexpr float kSlideLength = 0.25f;

// Pops the panel in from a smaller scale; hides by shrinking.
eng::ControllerPtr Panel();
// Slides the bar in from hiddenOffset (its local position while hidden) to its place.
eng::ControllerPtr MenuBar(eng::Vec3 hiddenOffset);
// Pops the banner in and shrinks it away; its window (a child path) shows only while it is up.
eng::ControllerPtr Banner(const std::string& windowPath = "Window");
// A stamina box: 0 full, 1 its fill (a child path) swells and empties.
eng::ControllerPtr StaminaDot(const std::string& fillPath = "Fill");
// A HUD counter at rest ("Idle"); played, kIconShakeAlert wobbles it once and it rests again.
inline constexpr const char* kIconShakeAlert = "Icon Shake Alert";
inline constexpr float kIconShakeLength = 0.4f;
eng::ControllerPtr IconShake();
// A select bubble: "key" 0 or 1 pops it in from nothing (Animator_Controller::Run toggles them),
// 2 rests at full size.
inline constexpr float kSelectPopLength = 0.3f;
eng::ClipPtr SelectBubblePop();
eng::ControllerPtr SelectBubble();

}  // namespace panel_animations

}  // namespace game
