#pragma once
// A text in the element's rect: rich-text runs (see rich_text.h) laid out in lines, wrapped at
// the rect's width, placed by alignment. fontSize is in interface units. Icons of <sprite=N>
// come from `icons` by index, those of <sprite name=X> by sprite name; an unknown icon takes
// its space and draws nothing. Each laid-out run becomes one text command whose dest is its
// box on the line (runs of one line share its bottom edge, where the backend puts the text).
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace eng {

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36;
    Alignment alignment = Alignment::UpperLeft;
    bool bold = false;
    bool richText = true;  // false: tags are shown as they are
    bool wrap = true;
    float lineSpacing = 1;
    std::vector<SpritePtr> icons;

    std::vector<TextRun> Runs() const;
    // Size of the laid-out text in interface units at a width (wrapping when wrap is on).
    Vec2 Measure(float width) const;
    std::optional<Vec2> PreferredSize(float width) const override { return Measure(width); }
    void Draw(const UIElement& at, std::vector<DrawCommand>& out) const override;

private:
    // The last layout, kept while nothing it depends on changes (texts are drawn every frame).
    struct Cache {
        bool valid = false;
        std::string text;
        float fontSize = 0, width = 0, lineSpacing = 0;
        bool bold = false, richText = false;
        std::vector<TextRun> runs;
        TextLayout layout;  // points into runs
    };
    const TextLayout& Layout(float width) const;
    SpritePtr Icon(const TextRun& r) const;
    mutable Cache cache_;
};

}  // namespace eng
