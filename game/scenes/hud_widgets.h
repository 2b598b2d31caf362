#pragma once
// Small builders for the HUD's elements, in canvas units of the 1080x1920 reference.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/entity.h"
#include "engine/ui/alignment.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/presentation/label_text.h"

namespace game::hud {

// A fixed-size element whose anchor and pivot are the same point of its parent.
eng::UIRect& Element(eng::Entity& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size);
// An element that fills its parent.
eng::UIRect& Fill(eng::Entity& parent, const std::string& name);
// An image of an atlas sprite (a plain colour rect when the name is empty or unknown).
eng::Image& AddImage(eng::Entity& e, const std::string& sprite, eng::Color color = eng::Color::White(),
                     bool catchesPointer = false);
using game::AddText;

// A text element of that size at that place of its parent, in the panels' ink unless told.
inline const eng::Color kPanelInk{0.25f, 0.18f, 0.12f, 1};
eng::Text& Label(eng::Entity& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size,
                 float font, eng::Alignment align = eng::Alignment::MiddleCenter, eng::Color color = kPanelInk);

// A button of that sprite with a centred label (none when empty).
eng::Button& TextButton(eng::Entity& parent, const char* name, const char* sprite, const char* label,
                        eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size);

// A list that scrolls vertically: a masked viewport of that size at that place of its parent
// (anchored at its top centre) and the content inside it, which stacks its children top to
// bottom with that gap (also above the first and below the last) and grows with them.
struct Scroll_List {
    eng::UIRect& viewport;
    eng::UIRect& content;
    eng::ScrollView& scroll;
};
Scroll_List ScrollList(eng::Entity& parent, eng::Vec2 position, eng::Vec2 viewportSize, float listWidth, float gap);

// A modal panel's frame under root: a shade over the screen that takes the taps meant for what
// lies behind, and a wooden window of that size at its centre with a paper page inside.
struct Panel_Frame {
    eng::Entity& shade;
    eng::Entity& window;
};
Panel_Frame PanelFrame(eng::Entity& root, eng::Vec2 position, eng::Vec2 size);

}  // namespace game::hud
