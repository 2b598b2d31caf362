/*
 * Each builder creates a child entity, or takes a given one, adds the UI components and returns a
 * reference the caller uses to finish the setup. Element and Fill place the rect, AddImage and
 * AddText give it a look, and the larger builders combine these.
 */
#include "game/scenes/hud_widgets.h"

#include <utility>

#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/vertical_layout_group.h"

namespace game::hud {

eng::UIRect& Element(eng::Entity& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size) {
    eng::Entity& e = parent.world().CreateEntity(name, &parent.transform());
    auto& rect = e.AddComponent<eng::UIRect>();
    // With one point for all three, a position reads as an inset from that edge: anchor {1, 0.5}
    // and position {-20, 0} put the element's right side 20 units inside its parent's.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

eng::UIRect& Fill(eng::Entity& parent, const std::string& name) {
    eng::Entity& e = parent.world().CreateEntity(name, &parent.transform());
    auto& rect = e.AddComponent<eng::UIRect>();
    rect.Stretch();
    return rect;
}

eng::Image& AddImage(eng::Entity& e, const std::string& sprite, eng::Color color, bool catchesPointer) {
    auto& img = e.AddComponent<eng::Image>();
    // The lookup happens once, here, so the atlas must be loaded before anything is built. An
    // unknown name gives no message.
    if (!sprite.empty())
        if (eng::SpritePtr found = e.world().Service<eng::SpriteLibrary>().FindIfAny(sprite)) img.sprite = std::move(found);
    img.color = color;
    img.raycastTarget = catchesPointer;
    return img;
}

eng::Text& Label(eng::Entity& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size,
                 float font, eng::Alignment align, eng::Color color) {
    return AddText(Element(parent, name, anchor, at, size).entity(), "", font, align, color);
}

eng::Button& TextButton(eng::Entity& parent, const char* name, const char* sprite, const char* label,
                        eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size) {
    eng::Entity& b = Element(parent, name, anchor, position, size).entity();
    AddImage(b, sprite, eng::Color::White(), true);
    // An empty label adds no child; null is not allowed, since the pointer is read.
    if (*label) AddText(Fill(b, "Label").entity(), label, 56, eng::Alignment::MiddleCenter);
    return b.AddComponent<eng::Button>();
}

Scroll_List ScrollList(eng::Entity& parent, eng::Vec2 position, eng::Vec2 viewportSize, float listWidth, float gap) {
    eng::UIRect& viewport = Element(parent, "Viewport", {0.5f, 1}, position, viewportSize);
    viewport.entity().AddComponent<eng::RectMask>();
    // The height of 100 is only a start, as the stack below fits it to the rows. Two rows of 140
    // with a gap of 20 give 20 + 140 + 20 + 140 + 20 = 340.
    eng::UIRect& content = Element(viewport.entity(), "Content", {0.5f, 1}, {0, 0}, {listWidth, 100});
    auto& stack = content.entity().AddComponent<eng::VerticalLayoutGroup>();
    stack.padding = {0, 0, gap, gap};
    stack.spacing = gap;
    stack.childAlignment = eng::Alignment::UpperCenter;
    stack.childForceExpandWidth = stack.childForceExpandHeight = false;
    stack.fitContentHeight = true;
    auto& scroll = viewport.entity().AddComponent<eng::ScrollView>();
    scroll.content = &content;
    scroll.viewport = &viewport;
    return {viewport, content, scroll};
}

Panel_Frame PanelFrame(eng::Entity& root, eng::Vec2 position, eng::Vec2 size) {
    static const eng::Color shadeColor{0.05f, 0.06f, 0.08f, 0.55f};
    static const eng::Color frameColor{0.46f, 0.30f, 0.17f, 1};
    static const eng::Color paperColor{0.98f, 0.94f, 0.84f, 1};
    // Made before the window so that it lies under it; the other way round it would take the
    // window's taps.
    eng::Entity& shade = Fill(root, "Shade").entity();
    AddImage(shade, "", shadeColor, true);
    eng::Entity& window = Element(root, "Window", {0.5f, 0.5f}, position, size).entity();
    AddImage(window, "", frameColor, true);
    eng::UIRect& page = Fill(window, "Page");
    // On a stretched rect this is a difference from the parent: an 860 by 1300 window gets an 832
    // by 1272 page, and the rest shows as the wooden rim.
    page.sizeDelta = {-28, -28};
    AddImage(page.entity(), "", paperColor);
    return {shade, window};
}

}  // namespace game::hud
