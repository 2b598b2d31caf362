/*
 * Applies sprite masks by cutting them into a copy of the sprite's pixels, and keeps the cuts for
 * as long as frames go on using them. Apply gathers the masks that touch a command into scratch_,
 * finds the bucket for its image region, and either reuses an entry that Matches accepts or makes
 * one with Cut, which calls Cover per mask. Result then turns the entry into the command to draw.
 * Matches and Apply read what the last Gather left in scratch_, so Gather must come first.
 * EndFrame closes the frame and drops entries it did not use.
 */
#include "engine/render/masked_sprite_cache.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace eng {
namespace {

// How far, in the sprite's texels, a mask may seem to move before the cut is made again: float
// noise of a pan or zoom stays far below it.
constexpr float kPlaceTolerance = 0.01f;

// The smallest alpha byte whose value reaches the cutoff.
int ThresholdByte(float cutoff) {
    // A cutoff of 0.5 gives 128, since 127 / 255 falls just short. A cutoff above 1 gives 256,
    // which no alpha byte reaches; 0 or less gives 0, which every byte does.
    int b = 0;
    while (b <= 255 && b / 255.0f < cutoff) ++b;
    return b;
}

// A source without area stands for the whole image; with no texture there is nothing to measure,
// so it is passed through.
Rect WholeIfEmpty(const Rect& source, const Texture* t) {
    if ((source.width > 0 && source.height > 0) || !t) return source;
    return {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())};
}

// For each of n texel centres along an axis of the sprite's dest (0..1), the row or column of
// the mask region read there, or -1 outside the mask. `fromTop` counts texels from the top, as
// texture rows do; `flip` mirrors the sprite into its dest, `maskFlip` the mask into its rect.
std::vector<int> MaskTexels(int n, bool fromTop, bool flip, float start, float size, bool maskFlip,
                            float sourceStart, float sourceSize) {
    // Example without flips: n = 4, start 0.5, size 0.5 and a source of 0 to 8. The centres 0.125
    // and 0.375 lie before the mask, 0.625 and 0.875 fall at 0.25 and 0.75 of it, so the result is
    // -1, -1, 2, 6.
    std::vector<int> out(n, -1);
    const int first = static_cast<int>(sourceStart), last = first + std::max(1, static_cast<int>(sourceSize)) - 1;
    for (int i = 0; i < n; ++i) {
        float along = (i + 0.5f) / n;
        // Rows count down while dest runs up, so the position is turned over here and the place
        // within the mask is turned back below.
        if (fromTop) along = 1.0f - along;
        if (flip) along = 1.0f - along;
        float m = (along - start) / size;
        if (m < 0 || m >= 1) continue;
        if (maskFlip) m = 1.0f - m;
        if (fromTop) m = 1.0f - m;
        // A flipped m can be exactly 1, which would read one texel past the region without the
        // clamp.
        out[i] = std::clamp(static_cast<int>(std::floor(sourceStart + m * sourceSize)), first, last);
    }
    return out;
}

// The region's texels, rows top to bottom; a region past the image's edge repeats the edge.
void CopyRegion(const Texture& src, int x0, int y0, int w, int h, std::vector<std::uint8_t>& out) {
    const int bpp = src.bytesPerPixel(), tw = src.width(), th = src.height();
    const std::uint8_t* in = src.pixels().data();
    // A region inside the image is copied a whole row at a time; otherwise each texel's column is
    // clamped by itself.
    const bool within = x0 >= 0 && y0 >= 0 && x0 + w <= tw && y0 + h <= th;
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = out.data() + static_cast<std::size_t>(y) * w * bpp;
        const std::uint8_t* line = in + static_cast<std::size_t>(std::clamp(y0 + y, 0, th - 1)) * tw * bpp;
        if (within) {
            std::copy_n(line + static_cast<std::size_t>(x0) * bpp, static_cast<std::size_t>(w) * bpp, row);
            continue;
        }
        for (int x = 0; x < w; ++x)
            std::copy_n(line + static_cast<std::size_t>(std::clamp(x0 + x, 0, tw - 1)) * bpp, bpp, row + x * bpp);
    }
}

}  // namespace

std::size_t MaskedSpriteCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const Texture*>()(k.texture);
    // The last value packs interaction and both flips without overlap, so sprites that differ in
    // just those hash different numbers.
    for (int v : {k.x, k.y, k.width, k.height, static_cast<int>(k.interaction) * 4 + k.flipX * 2 + k.flipY})
        h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

// Sides are at least 1 texel, so the cut has pixels and MaskTexels never divides by zero.
MaskedSpriteCache::Key MaskedSpriteCache::KeyOf(const DrawCommand& c) {
    const Rect s = WholeIfEmpty(c.source, c.texture.get());
    return {c.texture.get(), static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)),
            std::max(1, static_cast<int>(std::lround(s.width))), std::max(1, static_cast<int>(std::lround(s.height))),
            c.flipX, c.flipY, c.maskInteraction};
}

// Collects the masks that overlap the command and act on its sorting layer. Apply has already
// turned away a dest without area, so the divisions below hold.
void MaskedSpriteCache::Gather(const DrawCommand& c, const std::vector<MaskCommand>& masks) {
    scratch_.clear();
    const Rect& d = c.dest;
    for (const MaskCommand& m : masks) {
        const Rect& md = m.quad.dest;
        if (md.width <= 0 || md.height <= 0 || !md.Overlaps(d)) continue;
        if (!m.sortingLayers.empty() &&
            std::find(m.sortingLayers.begin(), m.sortingLayers.end(), c.sortingLayer) == m.sortingLayers.end())
            continue;
        MaskPlace p;
        p.texture = m.quad.texture;
        p.version = p.texture ? p.texture->version() : 0;
        p.source = WholeIfEmpty(m.quad.source, p.texture.get());
        // The mask's place as a share of the dest: a mask at x 110, 25 wide, over a dest at x 100,
        // 50 wide, gives 0.2 and 0.5. Moving or scaling both together leaves these shares as they
        // were, so the cut can be reused.
        p.rect = {(md.x - d.x) / d.width, (md.y - d.y) / d.height, md.width / d.width, md.height / d.height};
        p.alphaCutoff = m.alphaCutoff;
        p.flipX = m.quad.flipX;
        p.flipY = m.quad.flipY;
        scratch_.push_back(std::move(p));
    }
}

bool MaskedSpriteCache::Matches(const Entry& e, const DrawCommand& c, const Key& k) const {
    // A new version of the sprite's texture makes the old cut stale even though the key is the
    // same.
    if ((c.texture ? c.texture->version() : 0) != e.sourceVersion || e.masks.size() != scratch_.size()) return false;
    for (std::size_t i = 0; i < scratch_.size(); ++i) {
        // Masks are compared pairwise in list order, so the same masks in another order make a new
        // entry.
        const MaskPlace &a = e.masks[i], &b = scratch_[i];
        if (a.texture != b.texture || a.version != b.version || !(a.source == b.source) ||
            a.alphaCutoff != b.alphaCutoff || a.flipX != b.flipX || a.flipY != b.flipY)
            return false;
        // Shares are scaled to texels before comparing: on a sprite 64 texels wide a shift of
        // 0.0001 is 0.0064 texels and still counts as the same place.
        auto near = [](float p, float q, int texels) { return std::fabs(p - q) * texels < kPlaceTolerance; };
        if (!near(a.rect.x, b.rect.x, k.width) || !near(a.rect.width, b.rect.width, k.width) ||
            !near(a.rect.y, b.rect.y, k.height) || !near(a.rect.height, b.rect.height, k.height))
            return false;
    }
    return true;
}

// Sets inside to 1 for each texel of the sprite that this mask covers, and never back to 0, so
// several masks add up to their union.
void MaskedSpriteCache::Cover(const MaskPlace& m, const Key& k, std::vector<std::uint8_t>& inside) {
    const int w = k.width, h = k.height;
    std::vector<int> cols = MaskTexels(w, false, k.flipX, m.rect.x, m.rect.width, m.flipX, m.source.x, m.source.width);
    std::vector<int> rows = MaskTexels(h, true, k.flipY, m.rect.y, m.rect.height, m.flipY, m.source.y, m.source.height);
    // The texels under the mask form one run of columns and one of rows.
    const auto x0 = std::find_if(cols.begin(), cols.end(), [](int c) { return c >= 0; }) - cols.begin();
    // When no column lies under the mask, x0 and x1 both equal w and the loops below do nothing.
    const auto x1 = std::find_if(cols.begin() + x0, cols.end(), [](int c) { return c < 0; }) - cols.begin();
    const Texture* t = m.texture.get();
    const int threshold = ThresholdByte(m.alphaCutoff);
    const int bpp = t ? t->bytesPerPixel() : 1;
    if (t) {
        // Regions reaching past the image read its edge, as Texture::GetAlpha does.
        for (auto x = x0; x < x1; ++x) cols[x] = std::clamp(cols[x], 0, t->width() - 1) * bpp + bpp - 1;
        // Unlike the columns, which just became byte offsets of the alpha (column 3 at 4 bytes per
        // texel is 3 * 4 + 3 = 15), rows stay row numbers, and -1 must survive the clamp for the
        // skip below.
        for (int& r : rows) r = r < 0 ? -1 : std::clamp(r, 0, t->height() - 1);
    }
    for (int y = 0; y < h; ++y) {
        if (rows[y] < 0) continue;
        std::uint8_t* out = inside.data() + static_cast<std::size_t>(y) * w;
        if (!t) {  // a mask without an image covers its whole rect
            std::fill(out + x0, out + x1, std::uint8_t{1});
            continue;
        }
        const std::uint8_t* line = t->pixels().data() + static_cast<std::size_t>(rows[y]) * t->width() * bpp;
        const int* col = cols.data();
        for (auto x = x0; x < x1; ++x) out[x] |= static_cast<std::uint8_t>(line[col[x]] >= threshold);
    }
}

void MaskedSpriteCache::Cut(Entry& e, const Key& k) const {
    const int w = k.width, h = k.height;
    std::vector<std::uint8_t> inside(static_cast<std::size_t>(w) * h, 0);
    for (const MaskPlace& m : e.masks) Cover(m, k, inside);
    // The value in inside that marks a visible texel: covered ones for VisibleInsideMask,
    // uncovered ones otherwise.
    const std::uint8_t keep = k.interaction == SpriteMaskInteraction::VisibleInsideMask ? 1 : 0;
    const auto kept = static_cast<std::size_t>(std::count(inside.begin(), inside.end(), keep));
    // When all texels or none are kept, no texture is needed: Result hands back the original
    // command or nothing.
    e.outcome = kept == inside.size() ? Outcome::Whole : kept == 0 ? Outcome::Hidden : Outcome::Cut;
    e.cut.reset();
    if (e.outcome != Outcome::Cut) return;
    const Texture* src = e.source.get();
    e.cut = std::make_shared<Texture>(w, h, src ? src->format() : PixelFormat::RGBA8,
                                      (src ? src->name() : std::string("rect")) + " (masked)");
    const int bpp = e.cut->bytesPerPixel();
    std::vector<std::uint8_t>& pixels = e.cut->pixels();
    // A plain rect has no pixels to copy, so it starts as opaque white.
    if (!src) std::fill(pixels.begin(), pixels.end(), std::uint8_t{255});
    else CopyRegion(*src, k.x, k.y, w, h, pixels);
    // Alpha is the last byte of a texel in both one-byte and wider formats. Just that byte is
    // cleared; the colour bytes keep their values.
    std::uint8_t* alpha = pixels.data() + bpp - 1;
    const std::uint8_t* in = inside.data();
    for (std::size_t i = 0, n = inside.size(); i < n; ++i)
        if (in[i] != keep) alpha[i * bpp] = 0;
}

// Returns the caller's command, null for nothing to draw, or the entry's own command. The last is
// overwritten when the entry is used again and gone once EndFrame drops the entry, so draw it
// before either.
const DrawCommand* MaskedSpriteCache::Result(Entry& e, const DrawCommand& c) {
    e.lastUsed = frame_;
    switch (e.outcome) {
        case Outcome::Whole: return &c;
        case Outcome::Hidden: return nullptr;
        case Outcome::Cut: break;
    }
    // Copied afresh on each use, as dest, colour and clip may change while the cut stays good. The
    // flips carry over too, because the cut keeps the texture's unflipped layout.
    e.command = c;
    e.command.kind = DrawCommand::Kind::Sprite;
    e.command.texture = e.cut;
    e.command.source = {0, 0, static_cast<float>(e.cut->width()), static_cast<float>(e.cut->height())};
    return &e.command;
}

const DrawCommand* MaskedSpriteCache::Apply(const DrawCommand& c, const std::vector<MaskCommand>& masks) {
    if (c.maskInteraction == SpriteMaskInteraction::None || c.kind != DrawCommand::Kind::Sprite ||
        c.dest.width <= 0 || c.dest.height <= 0)
        return &c;
    Gather(c, masks);
    // With no mask in reach, a sprite visible only inside masks vanishes and one visible outside
    // them is drawn as it is.
    if (scratch_.empty()) return c.maskInteraction == SpriteMaskInteraction::VisibleInsideMask ? nullptr : &c;
    const Key key = KeyOf(c);
    std::deque<Entry>& bucket = entries_[key];
    // One bucket holds the same image region under different mask placements, such as one sprite
    // drawn in several spots.
    for (Entry& e : bucket)
        if (Matches(e, c, key)) return Result(e, c);
    Entry& e = bucket.emplace_back();
    // Holding the texture keeps it alive, so its address, which the key stores as a bare pointer,
    // cannot pass to another texture while the entry exists.
    e.source = c.texture;
    e.sourceVersion = c.texture ? c.texture->version() : 0;
    e.masks = scratch_;
    Cut(e, key);
    ++cuts_;
    return Result(e, c);
}

// Call once per frame, after the commands from Apply have been drawn: erasing may move or destroy
// the entries they point into.
void MaskedSpriteCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        std::erase_if(it->second, [&](const Entry& e) { return e.lastUsed < frame_; });
        it = it->second.empty() ? entries_.erase(it) : std::next(it);
    }
    // Advanced after the sweep, so entries used in the frame just closed survive until the end of
    // the next.
    ++frame_;
}

// Counts entries across all buckets, not the keys.
std::size_t MaskedSpriteCache::size() const {
    std::size_t n = 0;
    for (const auto& [key, bucket] : entries_) n += bucket.size();
    return n;
}

}  // namespace eng
