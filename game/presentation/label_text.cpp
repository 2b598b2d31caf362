/*
 * Adds a text component to an entity and fills in the fixed label style, leaving wording, size,
 * alignment and colour to the caller.
 */
#include "game/presentation/label_text.h"

namespace game {

eng::Text& AddText(eng::Entity& e, const std::string& text, float size, eng::Alignment alignment, eng::Color color) {
    auto& t = e.AddComponent<eng::Text>();
    t.text = text;
    t.fontSize = size;
    t.alignment = alignment;
    t.bold = true;
    t.wrap = false;
    t.color = color;
    t.raycastTarget = false;
    return t;
}

}  // namespace game
