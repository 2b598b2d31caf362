#include "engine/render/mask_rasterizer.h"

#include <cmath>

#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

namespace {

std::uint8_t Over(std::uint8_t bottom, float top) {
    float a = top + (1.0f - top) * (bottom / 255.0f);
    return static_cast<std::uint8_t>(std::lround(Clamp01(a) * 255.0f));
}

void DrawOne(const SpriteRenderer& r, const Rect& view, Texture& target) {
    const SpritePlacement place = r.placement();
    const Rect& box = place.viewRect;
    if (!box.Overlaps(view)) return;
    const int w = target.width(), h = target.height();
    const float pw = view.width / w, ph = view.height / h;
    // Columns left to right, rows from the top of the view down.
    int x0 = std::max(0, static_cast<int>(std::floor((box.x - view.x) / pw)));
    int x1 = std::min(w, static_cast<int>(std::ceil((box.xMax() - view.x) / pw)));
    int y0 = std::max(0, static_cast<int>(std::floor((view.yMax() - box.yMax()) / ph)));
    int y1 = std::min(h, static_cast<int>(std::ceil((view.yMax() - box.y) / ph)));
    auto& px = target.pixels();
    for (int y = y0; y < y1; ++y) {
        float vz = view.yMax() - (y + 0.5f) * ph;
        for (int x = x0; x < x1; ++x) {
            float a = r.sprite->AlphaAt(place.UV({view.x + (x + 0.5f) * pw, vz})) * r.color.a;
            if (a <= 0) continue;
            std::uint8_t& dst = px[static_cast<std::size_t>(y) * w + x];
            dst = Over(dst, a);
        }
    }
}

}  // namespace

void MaskRasterizer::DrawInto(World& world, std::uint32_t layerMask, const Rect& view, Texture& target) {
    if (target.format() != PixelFormat::Alpha8 || view.width <= 0 || view.height <= 0) return;
    for (const SpriteRenderer* r : world.Service<RenderService>().renderers()) {
        if (!r->isActiveAndEnabled() || !r->sprite) continue;
        const int layer = r->entity().layer();
        if (layer < 0 || layer > 31 || !(layerMask & (1u << layer))) continue;
        DrawOne(*r, view, target);
    }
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
        for (std::size_t i = 0; i < out->pixels().size(); ++i)
            out->pixels()[i] = Over(bottom.pixels()[i], top.pixels()[i] / 255.0f);
        return {out, {}};
    }
    for (int y = 0; y < out->height(); ++y)
        for (int x = 0; x < out->width(); ++x) {
            Color t = top.GetPixel(x, y), b = bottom.GetPixel(x, y);
            float a = t.a + (1.0f - t.a) * b.a;
            Color c{0, 0, 0, a};
            if (a > 0) {
                auto mix = [&](float ct, float cb) { return (ct * t.a + cb * b.a * (1.0f - t.a)) / a; };
                c = {mix(t.r, b.r), mix(t.g, b.g), mix(t.b, b.b), a};
            }
            out->SetPixel(x, y, c);
        }
    return {out, {}};
}

}  // namespace eng
