#pragma once
// One fog tile: its capture draws the revealers' mask sprites inside the tile (on the CPU), takes in
// what the fog's shade has cleared there, and accumulates both "over" the mask so far, shown
// through a sprite and a sprite mask. The mask is saved as PNG bytes under the tile's "FOW_" key
// and read back at world-ready, when it clears the shade again: so what any revealer cleared, a
// worker walking by included, stays cleared after a restart.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

struct Fog_Of_War_Inventory;
class Fog_Of_War_Shade;

class RenderTextureToTexture2D : public eng::Component, public Holder_Access {
public:
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Ref<eng::SpriteMask> spriteMask;
    // The render texture's size in pixels, at 100 pixels per unit around the tile's position.
    int renderTextureWidth = 64;
    int renderTextureHeight = 64;
    float pixelsPerUnit = 100;
    std::uint32_t captureLayerMask = 0;  // the layers of the revealers' mask sprites
    eng::TexturePtr lastTex2D;
    float timer = 1;
    bool isEnableNow = false;
    std::vector<eng::Ref<eng::Entity>> workersInside;
    eng::Ref<eng::Entity> objCamera;
    bool isUpdatable = false;

    // The tiles of a map: one over each tile of its shade, of the shade's size and resolution.
    // They have no capture camera; they start at once and capture, once a second, when the shade
    // under them changed, so a worker's contact or the screen is not needed to tell them. Only
    // the tiles over shade tiles that changed are asked, so a second costs what was cleared in it.
    static void PlaceOver(eng::Entity& parent, Fog_Of_War_Shade& shade);

    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    const std::string& m_UID();
    bool m_IsEnableNow() const { return isEnableNow; }
    eng::Texture& m_MyTex();

    // Captures now if the tile shows mask sprites or the shade under it changed since the last;
    // false when the tile is off or not updating, so it could not look.
    bool CaptureWhenChanged();
    void World_Controller_onInit();
    void SaveTexture2D();
    void ConvertToTexture2D();

private:
    Fog_Of_War_Inventory* Fog();
    void LoadSavedMask();
    void SetUpdatable(bool on);
    eng::Rect ViewRect() const;
    std::string uid;
    eng::TexturePtr myTex;
    eng::TexturePtr shown_;    // the mask the sprite below shows, merged into in place
    eng::SpritePtr sprite_;
    // The mask the saved record was made from, at encodedVersion_; watched, not held.
    std::weak_ptr<eng::Texture> encoded_;
    std::uint64_t encodedVersion_ = 0;
    std::uint64_t shadeRevision_ = 0;  // of the shade under the tile at the last capture
    std::uint64_t shadeSeen_ = 0;      // the whole shade's, when shadeRevision_ last held
    bool ShadeClearedMore(const Fog_Of_War_Shade& shade);
    eng::TexturePtr ClearMask() const;
    bool ShowsOwnMask() const;  // lastTex2D is this tile's own, not the shared clear one
};

}  // namespace game
