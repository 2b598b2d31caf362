#pragma once
// What to draw this frame, already sorted back to front, in screen pixels (origin bottom-left).
// The sprite renderers fill the world list, the interface fills the overlay list; the desktop
// backend draws both, headless nobody does (tests may read them). A world draws from the frame
// its draw list is made: until someone asks for the pictures, no frame is drawn. The lists hold
// one frame: they empty themselves as the next frame starts, so runs never pile commands up.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace eng {

// How a sprite meets the sprite masks of its sorting layer.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

struct DrawCommand {
    enum class Kind { Sprite, Rect, Text };
    Kind kind = Kind::Sprite;
    TexturePtr texture;      // Sprite: the image (null draws a plain rect)
    Rect source;             // Sprite: region of the texture in pixels, top-left origin
    Rect dest;               // screen rect in pixels, bottom-left origin
    float rotationDegrees = 0;  // about the dest centre, counter-clockwise
    bool flipX = false;
    bool flipY = false;
    Color color = Color::White();
    // Sprite or Rect: share of a sweep from the top that is drawn, clockwise when positive,
    // counter-clockwise when negative (a radial fill); 1 draws it whole.
    float radialFill = 1;
    // Text: one already laid-out run; fontSize in pixels.
    std::string text;
    float fontSize = 0;
    bool bold = false;
    // Clip rect in screen pixels; width 0 means no clip.
    Rect clip;
    // World sprites: the sorting layer's index and how the masks of that layer apply.
    int sortingLayer = 0;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
};

// A sprite mask on screen: where its image's alpha reaches alphaCutoff it is "inside". It acts
// on the world commands of the listed sorting layers (all layers when the list is empty).
struct MaskCommand {
    DrawCommand quad;
    float alphaCutoff = 0.2f;
    std::vector<int> sortingLayers;
};

class DrawList : public WorldService {
public:
    explicit DrawList(World& world) { world.SetDrawing(true); }
    std::vector<DrawCommand>& world() { return world_; }
    std::vector<DrawCommand>& overlay() { return overlay_; }
    std::vector<MaskCommand>& masks() { return masks_; }
    void Clear() {
        world_.clear();
        overlay_.clear();
        masks_.clear();
    }
    void OnInput(World&) override { Clear(); }

private:
    std::vector<DrawCommand> world_;
    std::vector<DrawCommand> overlay_;
    std::vector<MaskCommand> masks_;
};

}  // namespace eng
