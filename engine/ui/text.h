#pragma once
// A text in the element's rect: rich-text runs (see rich_text.h) laid out in lines, wrapped
// within most of the rect's width, placed by alignment. fontSize is in interface units; a text
// that does not fit its rect even wrapped is drawn smaller until it does (FitFontSize). Icons of <sprite=N>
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

    // Below this share of fontSize a text is not shrunk further (it then passes its rect).
    static constexpr float kMinFitShare = 0.25f;

    std::vector<TextRun> Runs() const;
    // Size of the laid-out text in interface units at a width (wrapping when wrap is on), at
    // fontSize: what the text asks of a layout.
    Vec2 Measure(float width) const;
    // The font size the text is drawn at in a rect of that size (interface units): fontSize when
    // the text fits, else the largest smaller size at which it fits, wrapped when wrap is on.
    // A rect without width or height takes the text at fontSize.
    float FitFontSize(Vec2 box) const;
    std::optional<Vec2> PreferredSize(float width) const override { return Measure(width); }
    void Draw(const UIElement& at, std::vector<DrawCommand>& out) const override;

private:
    // What a layout depends on besides its width.
    struct Key {
        std::string text;
        float fontSize = 0, lineSpacing = 0;
        bool bold = false, richText = false, wrap = false;
    };
    Key KeyAt(float size) const { return {text, size, lineSpacing, bold, richText, wrap}; }
    bool IsKeyAt(const Key& k, float size) const {
        return k.fontSize == size && k.lineSpacing == lineSpacing && k.bold == bold && k.richText == richText &&
               k.wrap == wrap && k.text == text;
    }
    // A layout, kept while nothing it depends on changes (texts are drawn every frame).
    struct Cache {
        bool valid = false;
        Key key;
        float width = 0;
        std::vector<TextRun> runs;
        TextLayout layout;  // points into runs
    };
    // The last fit: the text, its rect and the size found.
    struct Fit {
        bool valid = false;
        Key key;
        Vec2 box;
        float size = 0;
    };
    const TextLayout& Layout(float width, float size, Cache& c) const;
    bool Fits(float size, Vec2 box) const;
    SpritePtr Icon(const TextRun& r) const;
    mutable Cache measured_, drawn_;
    mutable Fit fit_;
};

}  // namespace eng
