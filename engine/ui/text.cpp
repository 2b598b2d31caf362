#include "engine/ui/text.h"

namespace eng {

namespace {
// The share of its rect's width a text may fill: a font drawn at a small pixel size runs a little
// wider than its measure at the layout's size.
constexpr float kFitWidthShare = 0.97f;
}  // namespace

std::vector<TextRun> Text::Runs() const {
    if (richText) return ParseRichText(text);
    TextRun plain;
    plain.text = text;
    return {plain};
}

const TextLayout& Text::Layout(float width, float size, Cache& c) const {
    if (!wrap) width = 0;
    if (!c.valid || c.width != width || !IsKeyAt(c.key, size)) {
        c.key = KeyAt(size);
        c.width = width;
        c.runs = Runs();
        c.layout = LayoutText(c.runs, size, bold, width, lineSpacing);
        c.valid = true;
    }
    return c.layout;
}

Vec2 Text::Measure(float width) const {
    const TextLayout& l = Layout(width, fontSize, measured_);
    return {l.width, l.height};
}

bool Text::Fits(float size, Vec2 box) const {
    constexpr float kSlack = 1e-3f;  // for the sums of glyph widths
    // Wrapped at the width it may fill: a line wrapped at the whole width could end in the last
    // few percent, and only a much smaller size would then wrap it apart.
    const float width = box.x * kFitWidthShare;
    const TextLayout& l = Layout(width, size, drawn_);
    return l.width <= width * (1 + kSlack) && l.height <= box.y * (1 + kSlack);
}

float Text::FitFontSize(Vec2 box) const {
    if (box.x <= 0 || box.y <= 0 || fontSize <= 0) return fontSize;
    if (fit_.valid && fit_.box == box && IsKeyAt(fit_.key, fontSize)) return fit_.size;
    float size = fontSize;
    if (!Fits(size, box)) {
        // Searched, not scaled: wrapping at a smaller size fills lines differently.
        float lo = fontSize * kMinFitShare, hi = fontSize;
        if (Fits(lo, box))
            for (int i = 0; i < 12; ++i) {
                const float mid = (lo + hi) / 2;
                (Fits(mid, box) ? lo : hi) = mid;
            }
        size = lo;
    }
    fit_ = {true, KeyAt(fontSize), box, size};
    return size;
}

SpritePtr Text::Icon(const TextRun& r) const {
    if (r.iconIndex >= 0) return r.iconIndex < static_cast<int>(icons.size()) ? icons[r.iconIndex] : nullptr;
    for (const SpritePtr& s : icons)
        if (s && s->name == r.iconName) return s;
    return nullptr;
}

void Text::Draw(const UIElement& at, std::vector<DrawCommand>& out) const {
    const Rect& box = at.screenRect;
    Vec2 s = at.pixelScale;
    if (s.x <= 0 || s.y <= 0) return;
    const float size = FitFontSize({box.width / s.x, box.height / s.y});
    const TextLayout& l = Layout(box.width / s.x * kFitWidthShare, size, drawn_);  // as it was fitted
    float blockTop = box.yMax() - (box.height - l.height * s.y) * VerticalShare(alignment);
    Color base = DrawColor(at.alpha);
    for (const PlacedRun& p : l.runs) {
        float lineLeft = box.x + (box.width - l.lineWidths[p.line] * s.x) * HorizontalShare(alignment);
        DrawCommand cmd;
        cmd.dest = {lineLeft + p.x * s.x, blockTop - (p.top + p.height) * s.y, p.width * s.x, p.height * s.y};
        cmd.clip = at.clip;
        if (p.run->isIcon) {
            SpritePtr icon = Icon(*p.run);
            if (!icon) continue;
            cmd.kind = DrawCommand::Kind::Sprite;
            cmd.texture = icon->texture;
            cmd.source = icon->rect;
            cmd.dest.height = p.fontSize * s.y;
            cmd.color = {1, 1, 1, base.a};
        } else {
            cmd.kind = DrawCommand::Kind::Text;
            cmd.text = p.text;
            cmd.fontSize = p.fontSize * s.y;
            cmd.bold = bold || p.run->bold;
            Color c = p.run->color ? *p.run->color * tint : base;
            if (p.run->color) c.a *= at.alpha * color.a;
            cmd.color = c;
        }
        out.push_back(std::move(cmd));
    }
}

}  // namespace eng
