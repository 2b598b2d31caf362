#pragma once
// Sprite masks for backends that cannot stencil (SDL_Renderer, software drawing under Xvfb): a
// world command with a mask interaction is drawn from a copy of its image region whose texels
// the masks over it cut away (alpha 0). The rule is RenderService::ShowsAt's, per texel centre:
// a texel is inside where some mask of its sorting layer reaches its alpha cutoff there.
//
// The copy is kept and cut again only when the sprite's image, the masks' images or where the
// masks lie relative to the sprite change. A pan or a zoom moves sprite and masks alike, so it
// keeps every cut. The fog has many masks: each command only tests the masks whose rects
// overlap its own, and only the texels under each.
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"

namespace eng {

class MaskedSpriteCache {
public:
    // The command as it is to be drawn this frame: c itself when no mask changes it, a copy that
    // draws the cut image (valid until EndFrame), or null when the masks hide all of it.
    const DrawCommand* Apply(const DrawCommand& c, const std::vector<MaskCommand>& masks);
    // Drops the cuts no command asked for since the last EndFrame.
    void EndFrame();

    std::size_t size() const;
    // Cuts computed so far (cache misses).
    std::int64_t cuts() const { return cuts_; }

private:
    // A mask as the sprite sees it: its rect in the sprite's dest, 0..1 from the bottom-left.
    struct MaskPlace {
        TexturePtr texture;  // held, so that its address cannot come back as another image
        std::uint64_t version = 0;
        Rect source;
        Rect rect;
        float alphaCutoff = 0;
        bool flipX = false, flipY = false;
    };
    struct Key {
        const Texture* texture = nullptr;
        int x = 0, y = 0, width = 0, height = 0;
        bool flipX = false, flipY = false;
        SpriteMaskInteraction interaction = SpriteMaskInteraction::None;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    enum class Outcome { Whole, Cut, Hidden };
    struct Entry {
        TexturePtr source;
        std::uint64_t sourceVersion = 0;
        std::vector<MaskPlace> masks;
        Outcome outcome = Outcome::Whole;
        TexturePtr cut;
        DrawCommand command;
        std::int64_t lastUsed = 0;
    };

    static Key KeyOf(const DrawCommand& c);
    void Gather(const DrawCommand& c, const std::vector<MaskCommand>& masks);
    bool Matches(const Entry& e, const DrawCommand& c, const Key& k) const;
    static void Cover(const MaskPlace& m, const Key& k, std::vector<std::uint8_t>& inside);
    void Cut(Entry& e, const Key& k) const;
    const DrawCommand* Result(Entry& e, const DrawCommand& c);

    std::unordered_map<Key, std::deque<Entry>, KeyHash> entries_;  // a deque keeps returned commands in place
    std::vector<MaskPlace> scratch_;  // the masks over the command being applied
    std::int64_t frame_ = 1;
    std::int64_t cuts_ = 0;
};

}  // namespace eng
