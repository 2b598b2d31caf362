#pragma once
// The fog's shade over the map: a dark picture drawn above the ground and the nodes, with a clear
// disc stamped where each revealer has cleared the fog. Reveals only add up, as the fog record
// only grows, so a stamp touches only the pixels of its disc. The picture is cut into square
// tiles, each its own sprite, so that only the tiles on screen are drawn and a stamp re-uploads
// only the tiles it touches. Each tile's image carries a one-pixel apron that repeats its
// neighbours' edge pixels, and a stamp writes every tile whose image (apron included) it reaches,
// so filtering at a tile border reads the neighbour and the fog edge runs on without a step.
// The square around every disc cleared so far is the discovered map, which the camera keeps to.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/static_registry.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"

namespace game {

class Fog_Of_War_Shade : public eng::Component, public eng::WorldInstance<Fog_Of_War_Shade> {
  public:
    // Of(world) (eng::WorldInstance): the last one created.

    static constexpr float kPixelsPerUnit = 4;
    static constexpr int kTilePixels = 32;  // 8 units a side, drawn; the image is 2 pixels wider
    static constexpr int kApron = 1;        // pixels of the neighbours around each tile's image
    static constexpr float kEdge = 1.5f;    // the disc's soft rim, in units
    eng::Color fogColor{0.08f, 0.1f, 0.16f, 0.85f};

    void OnCreate() override { SetInstance(); }
    // A square shade of at least the given half width around the origin, its tiles drawn in the
    // sorting layer given.
    void Setup(float halfWidth, const std::string& sortingLayer);
    void Reveal(eng::Vec3 centre, float radius);
    // A disc cleared along a passing actor's way: the picture clears, the discovered map stays.
    void ClearOnly(eng::Vec3 centre, float radius);
    // Mask images over an x-z area, row 0 at its largest z, 1 where the fog is cleared. Read: the
    // mask takes in what the shade has cleared (true when it changed). Apply: the shade clears
    // wherever the mask says, as a saved mask asks at a restart.
    bool ReadClearInto(const eng::Rect& area, eng::Texture& mask) const;
    // Whether any pixel of the tiles an area reaches has cleared: when not, a read takes in nothing.
    bool ClearedUnder(const eng::Rect& area) const;
    void ClearWhereMasked(const eng::Rect& area, const eng::Texture& mask);
    // Grows whenever a pixel of the tiles overlapping area clears: a reader that saw the same
    // count has nothing new to read there.
    std::uint64_t RevisionIn(const eng::Rect& area) const;
    // Grows whenever a pixel anywhere clears (or the tiles are made anew): while it stays, no
    // area has anything new to read.
    std::uint64_t revision() const { return revision_; }
    // Hands over the tiles whose picture changed since the last call (all of them after a
    // Setup), each once, into out: the one reader that follows them looks nowhere else.
    void TakeChangedTiles(std::vector<int>& out);
    // The shade's opacity at a map point, 0 clear .. fogColor.a hidden; 0 off the shade.
    float AlphaAt(eng::Vec3 p) const;
    // Whether an x-z area holds ground at least half cleared.
    bool ShowsClearGround(const eng::Rect& view) const;
    // The camera shows no view whose middle (its central fifth) holds no cleared ground: land
    // then stays in view on every side, not in a corner the drags left behind.
    bool KeepsLandInMiddle(const eng::Rect& view) const;
    // The x-z square around every disc cleared so far; none before the first reveal.
    const std::optional<eng::Rect>& revealedArea() const { return revealed_; }
    float halfWidth() const { return halfWidth_; }
    int tilesPerSide() const { return tilesPerSide_; }
    // The image of tile (tx, tz), counted from the smallest x and z; apron included.
    const eng::Texture& TileImage(int tx, int tz) const {
        return *tiles_[static_cast<std::size_t>(tz * tilesPerSide_ + tx)];
    }

  private:
    // The tile and the pixel in it of a map point; false off the shade.
    bool Locate(float x, float z, int& tile, int& px, int& py) const;
    // Along one axis: the tile and the pixel in its drawn part (from the smallest coordinate); false off the shade.
    bool AlongAxis(float at, int& tile, int& pixel) const;
    void Stamp(int tile, eng::Vec3 c, float radius);
    // Lowers one image pixel of a tile, read from image, to at most the opacity given; true when
    // it changed. The tile's own bytes are taken at its first change (own, which image then
    // reads), once for all the pixels of a stamp or a mask.
    bool LowerIn(int tile, const std::uint8_t*& image, std::uint8_t*& own, int x, int y, float alpha);
    // Writes a pixel's lowered opacity into the tile's own image bytes and drops it from those
    // left once clear.
    void WriteLowered(std::uint8_t* own, int tile, int x, int y, float alpha);
    void StampAll(eng::Vec3 c, float radius);
    // The map point at the centre of a tile's image pixel (apron included) and back.
    eng::Vec2 PixelCentre(int tile, int x, int y) const;
    // The tiles whose images (aprons included) an x-z area reaches, as index ranges.
    void TilesOver(const eng::Rect& area, int& tx0, int& tx1, int& tz0, int& tz1) const;
    void NoteChanged(int tile);
    // Widens the discovered square to hold the disc and tells the camera when it grew.
    void Discover(eng::Vec3 c, float radius);

    // How clear a mask reads a shade byte; per shade byte the least mask byte that takes nothing
    // from it (256: every byte takes it) and the byte a mask takes; per mask byte the opacity it
    // lowers the shade to. Kept while fogColor's opacity stays.
    float Clearness(std::uint8_t shade) const;
    struct Mask_Tables {
        std::array<std::uint16_t, 256> takenFrom{};
        std::array<std::uint8_t, 256> clearByte{};
        std::array<float, 256> shadeUnder{};
    };
    const Mask_Tables& MaskTables() const;

    // The bytes of the tile's own image, made from the shared fogged one at its first write; the
    // tile counts as lowered from then on.
    std::uint8_t* OwnBytes(int tile);

    std::vector<eng::TexturePtr> tiles_;  // row by row from the smallest x and z
    std::vector<std::shared_ptr<eng::Sprite>> sprites_;  // each tile's, showing its image
    eng::TexturePtr fogged_;               // shared by the tiles never cleared
    // Per tile, per image row, a bit per pixel not yet clear (opacity above 0), and per tile a
    // bit per row with any: a stamp over ground already clear walks no pixel of it.
    std::vector<std::uint64_t> pixelsLeft_;
    std::vector<std::uint64_t> rowsLeft_;
    std::vector<bool> lowered_;  // per tile: some pixel cleared at all (a reader of the others finds nothing)
    int tilesPerSide_ = 0;
    float halfWidth_ = 0;
    std::optional<eng::Rect> revealed_;
    std::uint64_t revision_ = 0;
    std::vector<int> changed_;          // since the last TakeChangedTiles
    std::vector<bool> changedListed_;   // per tile: in changed_
    mutable Mask_Tables tables_;
    mutable float tablesFor_ = -1;  // the opacity tables_ were reckoned for
};

}  // namespace game
