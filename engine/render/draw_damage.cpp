#include "engine/render/draw_damage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_signature.h"

namespace eng {
namespace {

// Pixels around each mark: edges snap to whole pixels and linear filtering bleeds one more.
constexpr float kMargin = 2;
// No glyph of ours runs wider than its font size, nor a line taller than this many sizes.
constexpr float kTextLineHeights = 1.6f;

bool Empty(const Rect& r) {
    return r.width <= 0 || r.height <= 0;
}

Rect Union(const Rect& a, const Rect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const float w = std::min(a.xMax(), b.xMax()) - x, h = std::min(a.yMax(), b.yMax()) - y;
    return w > 0 && h > 0 ? Rect{x, y, w, h} : Rect{};
}

// Whole pixels, grown by the margin and kept on the screen.
Rect Snap(const Rect& r, int width, int height) {
    if (Empty(r)) return {};
    const float x0 = std::max(0.0f, std::floor(r.x - kMargin)),
                y0 = std::max(0.0f, std::floor(r.y - kMargin));
    const float x1 = std::min(static_cast<float>(width), std::ceil(r.xMax() + kMargin));
    const float y1 = std::min(static_cast<float>(height), std::ceil(r.yMax() + kMargin));
    return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

}  // namespace

Rect CommandBounds(const DrawCommand& c) {
    Rect r = c.dest;
    if (c.kind == DrawCommand::Kind::Text) {
        // The run sits on dest's bottom edge at its left and keeps its own size.
        r.width = std::max(r.width, c.fontSize * static_cast<float>(c.text.size()));
        r.height = std::max(r.height, c.fontSize * kTextLineHeights);
    }
    if (c.rotationDegrees != 0) {
        const Vec2 mid = r.center();
        const float half = 0.5f * std::hypot(r.width, r.height);
        r = {mid.x - half, mid.y - half, 2 * half, 2 * half};
    }
    if (c.clip.width > 0) r = Intersect(r, c.clip);
    return r;
}

std::vector<DrawDamage::Mark> DrawDamage::Marks(DrawList& list) const {
    std::vector<Mark> marks;
    marks.reserve(list.world().size() + list.overlay().size());
    for (const DrawCommand& c : list.world()) marks.push_back({CommandSignature(c), CommandBounds(c)});
    // The same command over the interface is another one.
    for (const DrawCommand& c : list.overlay()) marks.push_back({~CommandSignature(c), CommandBounds(c)});
    std::sort(marks.begin(), marks.end());
    return marks;
}

std::vector<Rect> DrawDamage::Update(DrawList& list, int width, int height) {
    std::vector<Mark> marks = Marks(list);
    const std::uint64_t masks = MaskSignature(list);
    std::vector<Rect> changed;
    if (!known_ || masks != lastMasks_ || width != width_ || height != height_)
        changed.push_back({0, 0, static_cast<float>(width), static_cast<float>(height)});
    else {
        // Both lists are sorted by signature: what one holds and the other lacks has changed.
        std::size_t i = 0, j = 0;
        while (i < last_.size() || j < marks.size()) {
            if (j == marks.size() || (i < last_.size() && last_[i].signature < marks[j].signature))
                changed.push_back(last_[i++].bounds);
            else if (i == last_.size() || marks[j].signature < last_[i].signature)
                changed.push_back(marks[j++].bounds);
            else
                ++i, ++j;
        }
    }
    last_ = std::move(marks);
    lastMasks_ = masks;
    width_ = width;
    height_ = height;
    known_ = true;
    return Merge(changed, width, height);
}

std::vector<Rect> DrawDamage::Merge(const std::vector<Rect>& changed, int width, int height) {
    std::vector<Rect> parts;
    if (changed.size() > kMaxParts * kMaxParts) {
        // So much moved (a pan moves everything) that one rect is as good as many.
        Rect all;
        for (const Rect& r : changed) all = Union(all, r);
        parts.push_back(Snap(all, width, height));
    } else {
        for (const Rect& r : changed) {
            Rect part = Snap(r, width, height);
            if (Empty(part)) continue;
            // Parts that touch become one, so no pixel is drawn twice in a frame.
            for (auto it = parts.begin(); it != parts.end();) {
                if (it->Overlaps(part)) {
                    part = Union(part, *it);
                    parts.erase(it);
                    it = parts.begin();
                } else
                    ++it;
            }
            parts.push_back(part);
        }
        if (parts.size() > kMaxParts) {
            Rect all;
            for (const Rect& r : parts) all = Union(all, r);
            parts = {all};
        }
    }
    std::erase_if(parts, Empty);
    return parts;
}

}  // namespace eng
