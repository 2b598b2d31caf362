/*
 * Paints sprites' alpha into an Alpha8 image and lays one image over another. Draw makes a fresh
 * texture and hands it to DrawInto, which filters the renderers by layer and has DrawOne sample
 * each one pixel by pixel. CompositeOver blends whole images, passing pairs of masks to
 * CompositeOverInto, which looks each result up in a table built from the same Over function that
 * DrawOne uses, so both paths round alike.
 */
#include "engine/render/mask_rasterizer.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

namespace {

// The bottom shows through by what the top leaves free: bottom 51 (0.2) under top 0.5 gives 0.5 +
// 0.5 * 0.2 = 0.6, stored as 153.
std::uint8_t Over(std::uint8_t bottom, float top) {
    float a = top + (1.0f - top) * (bottom / 255.0f);
    return static_cast<std::uint8_t>(std::lround(Clamp01(a) * 255.0f));
}

// The texel a sprite coordinate falls on along one axis, as Sprite::AlphaAt picks it; -1 off the
// sprite.
int Texel(float uv, float start, float length, bool down) {
    // With start 16 and length 8, uv 0.25 reads texel 18 going up and 22 when down is set, as
    // texture rows count from the top. The clamp matters at the edge: down with uv 0 lands on 24,
    // one past the last texel, and is pulled back to 23.
    if (uv < 0 || uv >= 1) return -1;
    const int first = static_cast<int>(start);
    const float at = down ? start + (1.0f - uv) * length : start + uv * length;
    return Clamp(static_cast<int>(std::floor(at)), first, first + static_cast<int>(length) - 1);
}

// Sprite::AlphaAt(place.UV(p)) worked out once per column and once per row: the coordinate along
// x depends on the column only, the one along y on the row only.
void DrawOne(const SpriteRenderer& r, const Rect& view, Texture& target, std::vector<int>& columns) {
    const SpritePlacement place = r.placement();
    const Rect& box = place.viewRect;
    if (!box.Overlaps(view)) return;
    const int w = target.width(), h = target.height();
    // The size of one target pixel in view units; the caller has made sure that the view is not
    // empty.
    const float pw = view.width / w, ph = view.height / h;
    // Columns left to right, rows from the top of the view down.
    int x0 = std::max(0, static_cast<int>(std::floor((box.x - view.x) / pw)));
    // The floor of the near edge and the ceiling of the far one take in pixels the box covers
    // partly. Those whose centre misses the sprite get -1 from Texel and are skipped later.
    int x1 = std::min(w, static_cast<int>(std::ceil((box.xMax() - view.x) / pw)));
    int y0 = std::max(0, static_cast<int>(std::floor((view.yMax() - box.yMax()) / ph)));
    int y1 = std::min(h, static_cast<int>(std::ceil((view.yMax() - box.y) / ph)));
    if (x0 >= x1 || y0 >= y1) return;
    const Sprite& sprite = *r.sprite;
    const Texture* tex = sprite.texture.get();
    const float colourAlpha = r.color.a;
    // The buffer is shared by all sprites of one DrawInto call, so its old contents are
    // overwritten for each of them.
    columns.resize(static_cast<std::size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x)
        columns[static_cast<std::size_t>(x - x0)] =
            Texel(place.UV({view.x + (x + 0.5f) * pw, 0}).x, sprite.rect.x, sprite.rect.width, false);
    auto& px = target.pixels();
    for (int y = y0; y < y1; ++y) {
        const float vz = view.yMax() - (y + 0.5f) * ph;
        const int row = Texel(place.UV({0, vz}).y, sprite.rect.y, sprite.rect.height, true);
        if (row < 0) continue;
        std::uint8_t* line = px.data() + static_cast<std::size_t>(y) * w;
        for (int x = x0; x < x1; ++x) {
            const int column = columns[static_cast<std::size_t>(x - x0)];
            if (column < 0) continue;
            // A sprite without a texture counts as opaque, leaving the renderer's colour alpha to
            // decide.
            const float a = (tex ? tex->GetAlpha(column, row) : 1.0f) * colourAlpha;
            if (a <= 0) continue;
            std::uint8_t& dst = line[x];
            dst = a >= 1 ? 255 : Over(dst, a);  // a full top covers whatever lies below
        }
    }
}

// Over(bottom, top / 255) for every pair of bytes.
const std::array<std::uint8_t, 256 * 256>& OverTable() {
    // Filled on the first call and kept from then on: 65536 bytes, with the top byte choosing the
    // block of 256 and the bottom byte the place in it.
    static const auto table = [] {
        std::array<std::uint8_t, 256 * 256> t{};
        for (int top = 0; top < 256; ++top)
            for (int bottom = 0; bottom < 256; ++bottom)
                t[static_cast<std::size_t>(top * 256 + bottom)] = Over(static_cast<std::uint8_t>(bottom), top / 255.0f);
        return t;
    }();
    return table;
}

}  // namespace

void MaskRasterizer::DrawInto(World& world, std::uint32_t layerMask, const Rect& view, Texture& target) {
    // The pixel loops write one byte per pixel, which fits Alpha8 alone, and an empty view would
    // make the pixel size zero.
    if (target.format() != PixelFormat::Alpha8 || view.width <= 0 || view.height <= 0) return;
    std::vector<int> columns;
    for (const SpriteRenderer* r : world.Service<RenderService>().renderers()) {
        if (!r->isActiveAndEnabled() || !r->sprite) continue;
        const int layer = r->entity().layer();
        // The range is tested before the shift, because shifting a 32-bit value by a negative
        // count or by 32 and more is undefined.
        if (layer < 0 || layer > 31 || !(layerMask & (1u << layer))) continue;
        DrawOne(*r, view, target, columns);
    }
    // Marked even when no sprite reached the target, unlike CompositeOverInto, which compares
    // bytes first.
    target.MarkChanged();
}

TexturePtr MaskRasterizer::Draw(World& world, std::uint32_t layerMask, const Rect& view, int width, int height) {
    auto tex = std::make_shared<Texture>(width, height, PixelFormat::Alpha8);
    DrawInto(world, layerMask, view, *tex);
    return tex;
}

ImageResult CompositeOver(const Texture& top, const Texture& bottom) {
    if (top.width() != bottom.width() || top.height() != bottom.height())
        return {nullptr, "cannot composite images of different sizes (" + std::to_string(top.width()) + "x" +
                             std::to_string(top.height()) + " over " + std::to_string(bottom.width()) + "x" +
                             std::to_string(bottom.height()) + ")"};
    auto out = std::make_shared<Texture>(bottom.width(), bottom.height(), bottom.format(), bottom.name());
    if (top.format() == PixelFormat::Alpha8 && bottom.format() == PixelFormat::Alpha8) {
        // The fog's case: masks only, no colour to weigh.
        out->pixels() = bottom.pixels();
        // Blends in place, so out had to receive the bottom's pixels beforehand.
        CompositeOverInto(top, *out);
        return {out, {}};
    }
    for (int y = 0; y < out->height(); ++y)
        for (int x = 0; x < out->width(); ++x) {
            Color t = top.GetPixel(x, y), b = bottom.GetPixel(x, y);
            float a = t.a + (1.0f - t.a) * b.a;
            Color c{0, 0, 0, a};
            // Fully clear pixels stay black and skip the division by a.
            if (a > 0) {
                // Colours are weighted by alpha and divided by the total again: white at alpha 0.5
                // over opaque black gives a = 1 and 0.5 in each channel.
                auto mix = [&](float ct, float cb) { return (ct * t.a + cb * b.a * (1.0f - t.a)) / a; };
                c = {mix(t.r, b.r), mix(t.g, b.g), mix(t.b, b.b), a};
            }
            out->SetPixel(x, y, c);
        }
    return {out, {}};
}

}  // namespace eng

namespace eng {

bool CompositeOverInto(const Texture& top, Texture& bottom) {
    if (top.format() != PixelFormat::Alpha8 || bottom.format() != PixelFormat::Alpha8 ||
        top.width() != bottom.width() || top.height() != bottom.height())
        return false;
    const auto& table = OverTable();
    const std::uint8_t* t = top.pixels().data();
    std::uint8_t* b = bottom.pixels().data();
    bool changed = false;
    // Formats and sizes are equal by now, so one index walks both images.
    for (std::size_t i = 0, n = bottom.pixels().size(); i < n; ++i) {
        const std::uint8_t over = table[static_cast<std::size_t>(t[i]) * 256 + b[i]];
        changed = changed || over != b[i];
        b[i] = over;
    }
    // An unchanged image keeps its mark, so whoever watches its version has nothing to redo.
    if (changed) bottom.MarkChanged();
    return changed;
}

}  // namespace eng
