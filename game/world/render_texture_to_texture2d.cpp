#include "game/world/render_texture_to_texture2d.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/mask_rasterizer.h"
#include "engine/render/png.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"
#include "game/foundation/play_scene_controller.h"
#include "game/foundation/save.h"
#include "game/foundation/tags.h"
#include "game/world/fog_of_war_shade.h"
#include "game/world/map_time.h"
#include "game/world/node_key.h"
#include "game/world/world_controller.h"

namespace game {

namespace {

// The mask tiles of one shade and those still to look at a change of the shade under them.
struct Mask_Tile_Clock {
    eng::Ref<Fog_Of_War_Shade> shade;
    std::vector<eng::Ref<RenderTextureToTexture2D>> tiles;  // as the shade's tiles
    std::vector<int> changed;     // scratch: the shade tiles changed this second
    std::vector<bool> waiting;    // per tile: listed in waitingList
    std::vector<int> waitingList;

    void Wait(int tile) {
        if (waiting[static_cast<std::size_t>(tile)]) return;
        waiting[static_cast<std::size_t>(tile)] = true;
        waitingList.push_back(tile);
    }

    void Tick() {
        if (!shade) return;
        shade->TakeChangedTiles(changed);
        // A mask tile reads the shade only at its own texel centres, all inside the drawn part of
        // the shade tile under it: a neighbour's change (its apron included) reaches no texel, and
        // a stamp over this tile's drawn part changes this tile itself.
        for (int t : changed) Wait(t);
        // One switched off or not updating looks when it is back.
        std::erase_if(waitingList, [&](int t) {
            RenderTextureToTexture2D* tile = tiles[static_cast<std::size_t>(t)].get();
            const bool done = !tile || tile->CaptureWhenChanged();
            if (done) waiting[static_cast<std::size_t>(t)] = false;
            return done;
        });
    }
};

}  // namespace

void RenderTextureToTexture2D::PlaceOver(eng::Entity& parent, Fog_Of_War_Shade& shade) {
    constexpr float kTileUnits = Fog_Of_War_Shade::kTilePixels / Fog_Of_War_Shade::kPixelsPerUnit;
    const int n = shade.tilesPerSide();
    auto clock = std::make_shared<Mask_Tile_Clock>();
    clock->shade = &shade;
    clock->waiting.assign(static_cast<std::size_t>(n * n), false);
    for (int tz = 0; tz < n; ++tz)
        for (int tx = 0; tx < n; ++tx) {
            eng::Entity& e = parent.world().CreateEntity("Fog_Mask_Tile", &parent.transform());
            e.transform().SetPosition({-shade.halfWidth() + (tx + 0.5f) * kTileUnits, 0, -shade.halfWidth() + (tz + 0.5f) * kTileUnits});
            auto& tile = e.AddComponent<RenderTextureToTexture2D>();
            tile.renderTextureWidth = tile.renderTextureHeight = Fog_Of_War_Shade::kTilePixels;
            tile.pixelsPerUnit = Fog_Of_War_Shade::kPixelsPerUnit;
            tile.isEnableNow = tile.isUpdatable = true;
            // Hundreds of tiles each counting down every frame cost more than their captures: they
            // keep no frame hook, and one clock, kept by the first tile, asks them each second.
            tile.SetEnabled(false);
            clock->tiles.emplace_back(&tile);
        }
    if (clock->tiles.empty()) return;
    clock->tiles.front()->CallRepeating(1, 1, [clock] { clock->Tick(); });
}

void RenderTextureToTexture2D::OnCreate() {
    Listen(World_Controller::onInit, [this] { World_Controller_onInit(); });
    Listen(Play_Scene_Controller::onSaving, [this](eng::World& w) {
        if (&w == &world() && !entity().isDestroying()) SaveTexture2D();
    });
    timer = 1;
    if (objCamera) objCamera->SetActive(false);
}

const std::string& RenderTextureToTexture2D::m_UID() {
    if (uid.empty()) uid = FogTileKey(transform().position());
    return uid;
}

eng::Texture& RenderTextureToTexture2D::m_MyTex() {
    if (!myTex) myTex = std::make_shared<eng::Texture>(renderTextureWidth, renderTextureHeight, eng::PixelFormat::Alpha8);
    return *myTex;
}

Fog_Of_War_Inventory* RenderTextureToTexture2D::Fog() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save_Data* world = (h && h->m_Save()) ? h->m_Save()->GetWorldData() : nullptr;
    return world ? &world->fog_Of_War_Inventory : nullptr;
}

eng::Rect RenderTextureToTexture2D::ViewRect() const {
    const eng::Vec2 c = eng::ViewPoint(transform().position());
    const float w = renderTextureWidth / pixelsPerUnit, h = renderTextureHeight / pixelsPerUnit;
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

void RenderTextureToTexture2D::World_Controller_onInit() {
    LoadSavedMask();
    if (Fog_Of_War_Shade* shade = Fog_Of_War_Shade::Of(world()); shade && lastTex2D) shade->ClearWhereMasked(ViewRect(), *lastTex2D);
    ConvertToTexture2D();
}

// A damaged image, or one of another size than the tile, would break the compositing: it is
// dropped and the tile starts hidden again.
void RenderTextureToTexture2D::LoadSavedMask() {
    Fog_Of_War_Inventory* fog = Fog();
    if (!fog) return;
    const Fog_Of_War_Inventory::FoWSaveData* saved = fog->GetFoWSaveData(m_UID());
    if (!saved) return;
    eng::ImageResult img = eng::DecodePng(saved->texture2D, eng::PixelFormat::Alpha8, m_UID());
    std::string problem = img.error;
    if (img.ok() && (img.texture->width() != renderTextureWidth || img.texture->height() != renderTextureHeight))
        problem = "size " + std::to_string(img.texture->width()) + "x" + std::to_string(img.texture->height()) +
                  " instead of " + std::to_string(renderTextureWidth) + "x" + std::to_string(renderTextureHeight);
    if (!problem.empty()) {
        eng::Log::Warning("Fog tile " + m_UID() + ": saved mask dropped (" + problem + "); the tile starts hidden.");
        fog->fowSaveDatas.Erase(m_UID());
        return;
    }
    lastTex2D = img.texture;
    // The record holds this mask's bytes: a save keeps them till the mask changes (after a
    // restart every save would otherwise encode every mask of the map once more).
    encoded_ = lastTex2D;
    encodedVersion_ = lastTex2D->version();
}

// Hundreds of mask tiles stay hidden all game: they share one clear image of their size, and a
// tile makes its own only when something clears in it.
eng::TexturePtr RenderTextureToTexture2D::ClearMask() const {
    static std::vector<eng::TexturePtr> clear;  // main thread only, never written
    for (const eng::TexturePtr& t : clear)
        if (t->width() == renderTextureWidth && t->height() == renderTextureHeight) return t;
    return clear.emplace_back(std::make_shared<eng::Texture>(renderTextureWidth, renderTextureHeight, eng::PixelFormat::Alpha8));
}

bool RenderTextureToTexture2D::ShowsOwnMask() const { return lastTex2D && lastTex2D != ClearMask(); }

void RenderTextureToTexture2D::ConvertToTexture2D() {
    // Without mask layers the capture is clear, and a clear capture "over" a mask leaves it as it is.
    if (captureLayerMask) {
        eng::Texture& capture = m_MyTex();
        capture.pixels().assign(capture.pixels().size(), 0);
        eng::MaskRasterizer::DrawInto(world(), captureLayerMask, ViewRect(), capture);
        if (lastTex2D && lastTex2D == shown_ && ShowsOwnMask()) {
            // Merged where it stands: a capture that adds nothing changes nothing, not even the version.
            eng::CompositeOverInto(capture, *lastTex2D);
        } else if (lastTex2D) {
            eng::ImageResult over = eng::CompositeOver(capture, *lastTex2D);
            if (!over.ok()) {
                eng::Log::Warning("Fog tile " + m_UID() + ": " + over.error);
                return;
            }
            lastTex2D = over.texture;
        } else {
            lastTex2D = std::make_shared<eng::Texture>(capture);
        }
    } else if (!lastTex2D) {
        lastTex2D = ClearMask();
    }
    // What the shade cleared goes in as it is (the clearer of the two), not "over": read again
    // and again, a soft rim must not harden.
    if (const Fog_Of_War_Shade* shade = Fog_Of_War_Shade::Of(world())) {
        if (ShowsOwnMask()) {
            shade->ReadClearInto(ViewRect(), *lastTex2D);
        } else if (shade->ClearedUnder(ViewRect())) {
            if (auto own = std::make_shared<eng::Texture>(*lastTex2D); shade->ReadClearInto(ViewRect(), *own))
                lastTex2D = std::move(own);
        }
        shadeRevision_ = shade->RevisionIn(ViewRect());
        shadeSeen_ = shade->revision();
    }
    if (lastTex2D != shown_) {
        shown_ = lastTex2D;
        // Only a tile that shows its mask needs a sprite of it.
        sprite_ = spriteRenderer || spriteMask ? eng::Sprite::FromTexture(lastTex2D, {0.5f, 0.5f}, pixelsPerUnit, m_UID())
                                               : nullptr;
    }
    if (spriteRenderer) spriteRenderer->sprite = sprite_;
    if (spriteMask) spriteMask->sprite = sprite_;
}

void RenderTextureToTexture2D::SaveTexture2D() {
    Fog_Of_War_Inventory* fog = Fog();
    if (!fog) return;
    // Up to the moment of the save, not of the last refresh.
    const Fog_Of_War_Shade* shade = Fog_Of_War_Shade::Of(world());
    if (shade && isEnableNow && shade->RevisionIn(ViewRect()) != shadeRevision_) ConvertToTexture2D();
    if (!lastTex2D) return;
    // A tile with nothing cleared saves nothing: with no saved mask it starts from its first capture.
    const std::vector<std::uint8_t>& bytes = lastTex2D->pixels();
    if (lastTex2D->format() == eng::PixelFormat::Alpha8 && std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; }))
        return;
    // A mask unchanged since the last save keeps the bytes the record holds.
    if (encoded_.lock() == lastTex2D && lastTex2D->version() == encodedVersion_ && fog->GetFoWSaveData(m_UID())) return;
    std::vector<std::uint8_t> png = eng::EncodePng(*lastTex2D);
    if (png.empty()) return;
    encoded_ = lastTex2D;
    encodedVersion_ = lastTex2D->version();
    fog->UpdateFoWSaveData(m_UID(), std::move(png));
}

void RenderTextureToTexture2D::OnUpdate() {
    if (timer <= 0) return;
    timer -= MapDeltaTime();
    if (timer > 0) return;
    timer = 1;
    CaptureWhenChanged();
}

bool RenderTextureToTexture2D::CaptureWhenChanged() {
    if (!isUpdatable || !entity().activeInHierarchy() || !isEnableNow) return false;
    // With no mask sprites to draw, a capture over a shade that cleared nothing here adds nothing.
    const Fog_Of_War_Shade* shade = Fog_Of_War_Shade::Of(world());
    if (!captureLayerMask && (!shade || !ShadeClearedMore(*shade))) return true;
    ConvertToTexture2D();
    return true;
}

// The whole shade's count first: the tiles under this one are summed only when some pixel cleared.
bool RenderTextureToTexture2D::ShadeClearedMore(const Fog_Of_War_Shade& shade) {
    if (shade.revision() == shadeSeen_) return false;
    if (shade.RevisionIn(ViewRect()) != shadeRevision_) return true;
    shadeSeen_ = shade.revision();
    return false;
}

void RenderTextureToTexture2D::SetUpdatable(bool on) {
    isUpdatable = on;
    if (objCamera) objCamera->SetActive(on);
}

void RenderTextureToTexture2D::OnTriggerEnter(eng::Collider& other) {
    if (isEnableNow || !other.entity().CompareTag(Tags::Worker)) return;
    SetUpdatable(true);
    ConvertToTexture2D();
    isEnableNow = true;
    workersInside.emplace_back(&other.entity());
}

void RenderTextureToTexture2D::OnTriggerExit(eng::Collider& other) {
    if (!other.entity().CompareTag(Tags::Worker)) return;
    std::erase_if(workersInside, [&](const eng::Ref<eng::Entity>& e) { return e.get() == &other.entity(); });
}

void RenderTextureToTexture2D::OnBecameVisible() { SetUpdatable(true); }

void RenderTextureToTexture2D::OnBecameInvisible() {
    std::erase_if(workersInside, [](const eng::Ref<eng::Entity>& e) { return !e; });
    if (workersInside.empty()) SetUpdatable(false);
}

}  // namespace game
