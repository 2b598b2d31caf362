#include "game/world/fog_of_war_shade.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/render/channel_byte.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/presentation/touch_camera_control.h"

namespace game {

namespace {

constexpr float kTileUnits = Fog_Of_War_Shade::kTilePixels / Fog_Of_War_Shade::kPixelsPerUnit;
constexpr int kImagePixels = Fog_Of_War_Shade::kTilePixels + 2 * Fog_Of_War_Shade::kApron;
constexpr float kApronUnits = Fog_Of_War_Shade::kApron / Fog_Of_War_Shade::kPixelsPerUnit;
constexpr float kAlphaStep = 0.5f / 255;  // less than this is no change of an 8-bit opacity
static_assert(kImagePixels <= 64, "a tile's row of pixels, or its column of rows, fits a 64-bit mask");

// The bits first..last of a row's (or a tile's rows') mask.
std::uint64_t Bits(int first, int last) { return (~std::uint64_t{0} >> (63 - last)) & (~std::uint64_t{0} << first); }

// Along one axis of a tile's image, the mask texel under each pixel (-1 off the mask) and the
// pixels over the mask.
struct Texels_Along {
    std::array<int, kImagePixels> texel{};
    std::uint64_t over = 0;

    void Set(int pixel, int at) {
        texel[static_cast<std::size_t>(pixel)] = at;
        if (at >= 0) over |= std::uint64_t{1} << pixel;
    }
};

// Each image byte's opacity, as Texture::GetAlpha reads it, without the call or the division: a
// stamp reads every pixel left in its disc, most of them on old rims that stay as they are.
const std::array<float, 256>& Opacities() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int b = 0; b < 256; ++b) t[static_cast<std::size_t>(b)] = static_cast<float>(b) / 255.0f;
        return t;
    }();
    return table;
}

// Whether a pixel this opaque, lowered to at most alpha, changes by a step at least.
bool Lowers(float before, float alpha) { return before >= kAlphaStep && before - std::min(before, alpha) >= kAlphaStep; }

}  // namespace

void Fog_Of_War_Shade::Setup(float halfWidth, const std::string& sortingLayer) {
    tilesPerSide_ = std::max(1, static_cast<int>(std::ceil(2 * halfWidth / kTileUnits)));
    halfWidth_ = tilesPerSide_ * kTileUnits / 2;
    tiles_.clear();
    sprites_.clear();
    // Only the opacity varies: a tile holds it alone and its renderer tints it. Tiles never
    // cleared share one image; a tile gets its own at its first cleared pixel.
    fogged_ = std::make_shared<eng::Texture>(kImagePixels, kImagePixels, eng::PixelFormat::Alpha8, "fog_shade");
    fogged_->Fill(fogColor);
    ++revision_;
    const std::uint64_t all = fogged_->pixels()[0] != 0 ? Bits(0, kImagePixels - 1) : 0;
    pixelsLeft_.assign(static_cast<std::size_t>(tilesPerSide_ * tilesPerSide_ * kImagePixels), all);
    rowsLeft_.assign(static_cast<std::size_t>(tilesPerSide_ * tilesPerSide_), all);
    lowered_.assign(static_cast<std::size_t>(tilesPerSide_ * tilesPerSide_), false);
    // New tiles: every reader has all of them to look at again.
    changed_.resize(static_cast<std::size_t>(tilesPerSide_ * tilesPerSide_));
    for (std::size_t i = 0; i < changed_.size(); ++i) changed_[i] = static_cast<int>(i);
    changedListed_.assign(changed_.size(), true);
    transform().SetPosition({0, 0, 0});
    for (int tz = 0; tz < tilesPerSide_; ++tz)
        for (int tx = 0; tx < tilesPerSide_; ++tx) {
            eng::Entity& tile = world().CreateEntity("Fog_Tile", &transform());
            tile.transform().SetPosition(
                {-halfWidth_ + (tx + 0.5f) * kTileUnits, 0, -halfWidth_ + (tz + 0.5f) * kTileUnits});
            auto sprite = std::make_shared<eng::Sprite>();
            sprite->name = "fog_shade";
            sprite->texture = fogged_;
            sprite->rect = {static_cast<float>(kApron), static_cast<float>(kApron),
                            static_cast<float>(kTilePixels), static_cast<float>(kTilePixels)};
            sprite->pixelsPerUnit = kPixelsPerUnit;
            auto& r = tile.AddComponent<eng::SpriteRenderer>();
            r.sprite = sprite;
            r.color = {fogColor.r, fogColor.g, fogColor.b, 1};
            r.sortingLayerName = sortingLayer;
            tiles_.push_back(fogged_);
            sprites_.push_back(std::move(sprite));
        }
}

bool Fog_Of_War_Shade::AlongAxis(float at, int& tile, int& pixel) const {
    const float u = (at + halfWidth_) / kTileUnits;
    tile = static_cast<int>(std::floor(u));
    if (tile < 0 || tile >= tilesPerSide_) return false;
    pixel = std::min(kTilePixels - 1, static_cast<int>((u - tile) * kTilePixels));
    return true;
}

bool Fog_Of_War_Shade::Locate(float x, float z, int& tile, int& px, int& py) const {
    int tx = 0, tz = 0;
    if (!AlongAxis(x, tx, px) || !AlongAxis(z, tz, py)) return false;
    tile = tz * tilesPerSide_ + tx;
    px += kApron;
    // Row 0 is the top of a tile, its largest z.
    py = kApron + kTilePixels - 1 - py;
    return true;
}

// Inline, as the next: a start's stamps write a million pixels through them.
inline void Fog_Of_War_Shade::WriteLowered(std::uint8_t* own, int tile, int x, int y, float alpha) {
    const std::uint8_t byte = eng::ChannelByte(alpha);
    own[y * kImagePixels + x] = byte;
    if (byte != 0) return;  // a byte of 1 is still above the step: not yet clear
    std::uint64_t& row = pixelsLeft_[static_cast<std::size_t>(tile * kImagePixels + y)];
    row &= ~(std::uint64_t{1} << x);
    if (row == 0) rowsLeft_[static_cast<std::size_t>(tile)] &= ~(std::uint64_t{1} << y);
}

inline bool Fog_Of_War_Shade::LowerIn(int tile, const std::uint8_t*& image, std::uint8_t*& own, int x, int y, float alpha) {
    const float before = Opacities()[image[y * kImagePixels + x]];
    if (!Lowers(before, alpha)) return false;
    if (!own) image = own = OwnBytes(tile);
    WriteLowered(own, tile, x, y, std::min(before, alpha));
    return true;
}

void Fog_Of_War_Shade::Stamp(int tile, eng::Vec3 c, float radius) {
    // Over ground already clear, most stamps of a grown village, no row of the disc's box has a
    // pixel left: then neither the image nor a distance is touched.
    std::uint64_t rows = rowsLeft_[static_cast<std::size_t>(tile)];
    if (!rows) return;
    const int tx = tile % tilesPerSide_, tz = tile / tilesPerSide_;
    // The image's top-left corner, apron included.
    const float left = -halfWidth_ + tx * kTileUnits - kApronUnits,
                top = -halfWidth_ + (tz + 1) * kTileUnits + kApronUnits;
    // Only the pixels the disc and its rim reach; past them nothing changes. (Truncated, not
    // floored: below 0 both clamp to 0.)
    const float reach = radius + kEdge;
    const auto pixel = [](float units) {
        return std::clamp(static_cast<int>(units * kPixelsPerUnit), 0, kImagePixels - 1);
    };
    rows &= Bits(pixel(top - (c.z + reach)), pixel(top - (c.z - reach)));
    if (!rows) return;
    const int x0 = pixel(c.x - reach - left), x1 = pixel(c.x + reach - left);
    const std::uint64_t columns = Bits(x0, x1);
    const std::uint64_t* rowPixels = &pixelsLeft_[static_cast<std::size_t>(tile * kImagePixels)];
    while (rows && !(rowPixels[std::countr_zero(rows)] & columns)) rows &= rows - 1;
    if (!rows) return;
    const std::uint8_t* image = tiles_[static_cast<std::size_t>(tile)]->pixels().data();
    std::uint8_t* own = nullptr;  // the tile's own image, taken at the first pixel that lowers
    const float reach2 = reach * reach;
    // Within the radius the disc clears outright: a root of d2 at most radius² is at most the
    // radius (the rounded root of a rounded square gives the number back), so those pixels skip
    // the rim's sums.
    const float inner2 = radius * radius;
    // Each column's distance squared along x, as every row of the disc reads it.
    std::array<float, kImagePixels> dx2{};
    for (int x = x0; x <= x1; ++x) {
        const float dx = left + (static_cast<float>(x) + 0.5f) / kPixelsPerUnit - c.x;
        dx2[static_cast<std::size_t>(x)] = dx * dx;
    }
    // A pixel of opacity 0 stays so: only those left are visited, row by row and left to right.
    for (; rows; rows &= rows - 1) {
        const int y = std::countr_zero(rows);
        const float wz = top - (static_cast<float>(y) + 0.5f) / kPixelsPerUnit;
        const float dz = wz - c.z;
        const float dz2 = dz * dz;
        for (std::uint64_t pixels = rowPixels[y] & columns; pixels; pixels &= pixels - 1) {
            const int x = std::countr_zero(pixels);
            const float d2 = dx2[static_cast<std::size_t>(x)] + dz2;
            if (d2 >= reach2) continue;  // past the rim: as it was
            const float alpha = d2 <= inner2 ? 0.0f : fogColor.a * std::clamp((std::sqrt(d2) - radius) / kEdge, 0.0f, 1.0f);
            LowerIn(tile, image, own, x, y, alpha);
        }
    }
    // A disc over ground already clear changes no picture: nothing to upload, nothing to redraw.
    if (own) NoteChanged(tile);
}

void Fog_Of_War_Shade::NoteChanged(int tile) {
    tiles_[static_cast<std::size_t>(tile)]->MarkChanged();
    ++revision_;
    if (changedListed_[static_cast<std::size_t>(tile)]) return;
    changedListed_[static_cast<std::size_t>(tile)] = true;
    changed_.push_back(tile);
}

void Fog_Of_War_Shade::TakeChangedTiles(std::vector<int>& out) {
    out.swap(changed_);
    changed_.clear();
    for (int tile : out) changedListed_[static_cast<std::size_t>(tile)] = false;
}

std::uint8_t* Fog_Of_War_Shade::OwnBytes(int tile) {
    eng::TexturePtr& image = tiles_[static_cast<std::size_t>(tile)];
    if (image == fogged_) {
        image = std::make_shared<eng::Texture>(*fogged_);
        sprites_[static_cast<std::size_t>(tile)]->texture = image;
    }
    lowered_[static_cast<std::size_t>(tile)] = true;
    return image->pixels().data();
}

eng::Vec2 Fog_Of_War_Shade::PixelCentre(int tile, int x, int y) const {
    const int tx = tile % tilesPerSide_, tz = tile / tilesPerSide_;
    const float left = -halfWidth_ + tx * kTileUnits - kApronUnits,
                top = -halfWidth_ + (tz + 1) * kTileUnits + kApronUnits;
    return {left + (static_cast<float>(x) + 0.5f) / kPixelsPerUnit,
            top - (static_cast<float>(y) + 0.5f) / kPixelsPerUnit};
}

void Fog_Of_War_Shade::TilesOver(const eng::Rect& area, int& tx0, int& tx1, int& tz0, int& tz1) const {
    auto tileOf = [&](float v) {
        return std::clamp(static_cast<int>(std::floor((v + halfWidth_) / kTileUnits)), 0, tilesPerSide_ - 1);
    };
    tx0 = tileOf(area.x - kApronUnits);
    tx1 = tileOf(area.xMax() + kApronUnits);
    tz0 = tileOf(area.y - kApronUnits);
    tz1 = tileOf(area.yMax() + kApronUnits);
}

// Over shade tiles never cleared, every pixel reads as hidden: nothing to take in. (At a start
// every mask tile reads the shade, and most of the map is still under the fog.)
bool Fog_Of_War_Shade::ClearedUnder(const eng::Rect& area) const {
    if (tiles_.empty()) return false;
    int tx0 = 0, tx1 = 0, tz0 = 0, tz1 = 0;
    TilesOver(area, tx0, tx1, tz0, tz1);
    for (int tz = tz0; tz <= tz1; ++tz)
        for (int tx = tx0; tx <= tx1; ++tx)
            if (lowered_[static_cast<std::size_t>(tz * tilesPerSide_ + tx)]) return true;
    return false;
}

float Fog_Of_War_Shade::Clearness(std::uint8_t shade) const { return 1 - shade / 255.0f / fogColor.a; }

// A mask texel takes the shade's clearness when it is clearer by a step at least. Both sides rise
// with their bytes, so per shade byte the test is a least mask byte that no longer takes it,
// found by halving over the very same sums.
const Fog_Of_War_Shade::Mask_Tables& Fog_Of_War_Shade::MaskTables() const {
    if (tablesFor_ == fogColor.a) return tables_;
    tablesFor_ = fogColor.a;
    for (int shade = 0; shade < 256; ++shade) {
        const float clear = Clearness(static_cast<std::uint8_t>(shade));
        tables_.clearByte[static_cast<std::size_t>(shade)] = eng::ChannelByte(std::clamp(clear, 0.0f, 1.0f));
        tables_.shadeUnder[static_cast<std::size_t>(shade)] = fogColor.a * (1 - static_cast<float>(shade) / 255.0f);
        int lo = 0, hi = 256;  // the first byte that is not taken lies in [lo, hi]
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (clear - static_cast<float>(mid) / 255.0f < kAlphaStep)
                hi = mid;
            else
                lo = mid + 1;
        }
        tables_.takenFrom[static_cast<std::size_t>(shade)] = static_cast<std::uint16_t>(lo);
    }
    return tables_;
}

// Whole masks are read and written here, so the pixels are reached as bytes: every coordinate
// along x depends on the column only, the one along z on the row only.
bool Fog_Of_War_Shade::ReadClearInto(const eng::Rect& area, eng::Texture& mask) const {
    if (fogColor.a <= 0 || mask.width() <= 0 || mask.height() <= 0 || !ClearedUnder(area)) return false;
    const int w = mask.width(), h = mask.height();
    const float du = area.width / static_cast<float>(w), dv = area.height / static_cast<float>(h);
    // Per column the shade tile's column and pixel, per row its row and pixel row; -1 off the shade.
    std::vector<int> colTile(static_cast<std::size_t>(w)), colPixel(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x)
        if (!AlongAxis(area.x + (static_cast<float>(x) + 0.5f) * du, colTile[static_cast<std::size_t>(x)], colPixel[static_cast<std::size_t>(x)]))
            colTile[static_cast<std::size_t>(x)] = -1;
    const std::size_t step = static_cast<std::size_t>(mask.bytesPerPixel()), alpha = step - 1;
    const Mask_Tables& tables = MaskTables();
    std::uint8_t* bytes = mask.pixels().data();
    bool changed = false;
    for (int y = 0; y < h; ++y) {
        int tz = 0, row = 0;
        if (!AlongAxis(area.yMax() - (static_cast<float>(y) + 0.5f) * dv, tz, row)) continue;
        row = kApron + kTilePixels - 1 - row;
        const std::uint8_t* line = nullptr;  // the row in the shade tile under the column
        for (int x = 0, lineTx = -1; x < w; ++x) {
            const int tx = colTile[static_cast<std::size_t>(x)];
            if (tx < 0) continue;
            if (tx != lineTx) {
                lineTx = tx;
                line = tiles_[static_cast<std::size_t>(tz * tilesPerSide_ + tx)]->pixels().data() + row * kImagePixels + kApron;
            }
            const std::uint8_t shade = line[colPixel[static_cast<std::size_t>(x)]];
            std::uint8_t* texel = bytes + static_cast<std::size_t>(y * w + x) * step;
            if (texel[alpha] >= tables.takenFrom[shade]) continue;
            // As SetPixel writes white of that clearness, without its call and sums per texel.
            std::fill_n(texel, alpha, std::uint8_t{255});
            texel[alpha] = tables.clearByte[shade];
            changed = true;
        }
    }
    if (changed) mask.MarkChanged();
    return changed;
}

void Fog_Of_War_Shade::ClearWhereMasked(const eng::Rect& area, const eng::Texture& mask) {
    if (tiles_.empty() || mask.width() <= 0 || mask.height() <= 0 || area.width <= 0 || area.height <= 0)
        return;
    int tx0 = 0, tx1 = 0, tz0 = 0, tz1 = 0;
    TilesOver(area, tx0, tx1, tz0, tz1);
    const int w = mask.width(), h = mask.height();
    const std::uint8_t* bytes = mask.pixels().data();
    const std::size_t step = static_cast<std::size_t>(mask.bytesPerPixel()), alpha = step - 1;
    const std::array<float, 256>& shadeUnder = MaskTables().shadeUnder;
    // Every image pixel, apron included, takes the mask's texel under its centre: its column from
    // the pixel's x alone (so from the tile's column), its row from its z alone; -1 outside the area.
    std::vector<Texels_Along> columns(static_cast<std::size_t>(tx1 - tx0 + 1)), rows(static_cast<std::size_t>(tz1 - tz0 + 1));
    for (int tx = tx0; tx <= tx1; ++tx)
        for (int i = 0; i < kImagePixels; ++i) {
            const float x = PixelCentre(tz0 * tilesPerSide_ + tx, i, i).x;
            columns[static_cast<std::size_t>(tx - tx0)].Set(
                i, x >= area.x && x < area.x + area.width ? std::min(w - 1, static_cast<int>((x - area.x) / area.width * w)) : -1);
        }
    for (int tz = tz0; tz <= tz1; ++tz)
        for (int i = 0; i < kImagePixels; ++i) {
            const float z = PixelCentre(tz * tilesPerSide_ + tx0, i, i).y;
            rows[static_cast<std::size_t>(tz - tz0)].Set(
                i, z >= area.y && z < area.y + area.height ? std::min(h - 1, static_cast<int>((area.yMax() - z) / area.height * h)) : -1);
        }
    for (int tz = tz0; tz <= tz1; ++tz)
        for (int tx = tx0; tx <= tx1; ++tx) {
            const int tile = tz * tilesPerSide_ + tx;
            const Texels_Along& tileColumns = columns[static_cast<std::size_t>(tx - tx0)];
            const Texels_Along& tileRows = rows[static_cast<std::size_t>(tz - tz0)];
            // A pixel already clear takes nothing from a mask: only those left are visited (of a
            // neighbour, only its apron's are over the area).
            std::uint64_t left = rowsLeft_[static_cast<std::size_t>(tile)] & tileRows.over;
            if (!left || !tileColumns.over) continue;
            const std::uint8_t* image = tiles_[static_cast<std::size_t>(tile)]->pixels().data();
            std::uint8_t* own = nullptr;
            bool changed = false;
            for (; left; left &= left - 1) {
                const int y = std::countr_zero(left);
                const int my = tileRows.texel[static_cast<std::size_t>(y)];
                for (std::uint64_t pixels = pixelsLeft_[static_cast<std::size_t>(tile * kImagePixels + y)] & tileColumns.over;
                     pixels; pixels &= pixels - 1) {
                    const int x = std::countr_zero(pixels);
                    const int mx = tileColumns.texel[static_cast<std::size_t>(x)];
                    const std::uint8_t m = bytes[static_cast<std::size_t>(my * w + mx) * step + alpha];
                    if (m > 0) changed |= LowerIn(tile, image, own, x, y, shadeUnder[m]);
                }
            }
            if (changed) NoteChanged(tile);
        }
}

std::uint64_t Fog_Of_War_Shade::RevisionIn(const eng::Rect& area) const {
    if (tiles_.empty()) return 0;
    int tx0 = 0, tx1 = 0, tz0 = 0, tz1 = 0;
    TilesOver(area, tx0, tx1, tz0, tz1);
    std::uint64_t sum = 0;
    for (int tz = tz0; tz <= tz1; ++tz)
        for (int tx = tx0; tx <= tx1; ++tx)
            sum += tiles_[static_cast<std::size_t>(tz * tilesPerSide_ + tx)]->version();
    return sum;
}

void Fog_Of_War_Shade::Discover(eng::Vec3 c, float radius) {
    eng::Rect disc{c.x - radius, c.z - radius, 2 * radius, 2 * radius};
    if (revealed_) {
        const eng::Rect& r = *revealed_;
        const float x0 = std::min(r.x, disc.x), z0 = std::min(r.y, disc.y);
        const float x1 = std::max(r.xMax(), disc.xMax()), z1 = std::max(r.yMax(), disc.yMax());
        disc = {x0, z0, x1 - x0, z1 - z0};
        if (disc == r) return;
    }
    revealed_ = disc;
    Touch_Camera_Control::KeepOnDiscovered(world(), disc, [&world = world()](const eng::Rect& view) {
        const Fog_Of_War_Shade* shade = Of(world);
        return !shade || shade->KeepsLandInMiddle(view);
    });
}

bool Fog_Of_War_Shade::ShowsClearGround(const eng::Rect& view) const {
    // Points a unit or so apart: a cleared disc is wider than that.
    const int across = std::max(2, static_cast<int>(std::ceil(view.width))),
              down = std::max(2, static_cast<int>(std::ceil(view.height)));
    for (int j = 0; j <= down; ++j)
        for (int i = 0; i <= across; ++i) {
            const eng::Vec3 p{view.x + view.width * static_cast<float>(i) / static_cast<float>(across), 0,
                              view.y + view.height * static_cast<float>(j) / static_cast<float>(down)};
            if (AlphaAt(p) < fogColor.a * 0.5f) return true;
        }
    return false;
}

bool Fog_Of_War_Shade::KeepsLandInMiddle(const eng::Rect& view) const {
    return ShowsClearGround(
        {view.x + view.width * 2 / 5, view.y + view.height * 2 / 5, view.width / 5, view.height / 5});
}

void Fog_Of_War_Shade::Reveal(eng::Vec3 c, float radius) {
    if (tiles_.empty()) return;
    Discover(c, radius);
    StampAll(c, radius);
}

void Fog_Of_War_Shade::ClearOnly(eng::Vec3 c, float radius) {
    if (!tiles_.empty()) StampAll(c, radius);
}

void Fog_Of_War_Shade::StampAll(eng::Vec3 c, float radius) {
    // Every tile whose image the disc's rim reaches, aprons included.
    const float outer = radius + kEdge;
    int tx0 = 0, tx1 = 0, tz0 = 0, tz1 = 0;
    TilesOver({c.x - outer, c.z - outer, 2 * outer, 2 * outer}, tx0, tx1, tz0, tz1);
    for (int tz = tz0; tz <= tz1; ++tz)
        for (int tx = tx0; tx <= tx1; ++tx) Stamp(tz * tilesPerSide_ + tx, c, radius);
}

float Fog_Of_War_Shade::AlphaAt(eng::Vec3 p) const {
    int tile = 0, px = 0, py = 0;
    if (!Locate(p.x, p.z, tile, px, py)) return 0;
    return tiles_[static_cast<std::size_t>(tile)]->GetAlpha(px, py);
}

}  // namespace game
