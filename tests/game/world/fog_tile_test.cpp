#include "game/world/render_texture_to_texture2d.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/png.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/foundation/tags.h"
#include "game/world/fog_of_war_shade.h"
#include "game/world/node_templates.h"
#include "game/world/node_key.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/log_capture.h"

namespace game::testing_world {
namespace {

constexpr int kMaskLayer = 10;

class FogTiles : public WorldFixture {
protected:
    RenderTextureToTexture2D& Tile() {
        auto& e = d.world().CreateEntity("tile");
        auto& tile = e.AddComponent<RenderTextureToTexture2D>();
        tile.spriteRenderer = &e.AddComponent<eng::SpriteRenderer>();
        tile.captureLayerMask = 1u << kMaskLayer;
        return tile;
    }
    // A revealer's mask sprite of 0.2 units in the tile's top-left corner.
    eng::Entity& MaskSprite() {
        auto tex = std::make_shared<eng::Texture>(20, 20);
        tex->Fill(eng::Color{1, 1, 1, 1});
        auto& e = d.world().CreateEntity("mask");
        e.SetLayer(kMaskLayer);
        e.transform().SetPosition({-0.2f, 0, 0.2f});
        e.AddComponent<eng::SpriteRenderer>(eng::Sprite::FromTexture(tex));
        return e;
    }
    const Fog_Of_War_Inventory::FoWSaveData* Saved(RenderTextureToTexture2D& t) {
        return World().fog_Of_War_Inventory.fowSaveDatas.Find(t.m_UID());
    }
};

TEST_F(FogTiles, KeyTruncatesTowardZero) {
    EXPECT_EQ(FogTileKey({-0.5f, 3.9f, 10}), "FOW_0_3_10");
    EXPECT_EQ(FogTileKey({12.7f, 0, -3.2f}), "FOW_12_0_-3");
}

TEST_F(FogTiles, ClearedCornerIsSavedAsPngAndShownAfterARestart) {
    RenderTextureToTexture2D& tile = Tile();
    eng::Entity& mask = MaskSprite();
    tile.World_Controller_onInit();
    ASSERT_NE(tile.lastTex2D, nullptr);
    EXPECT_FLOAT_EQ(tile.lastTex2D->GetAlpha(12, 12), 1);
    EXPECT_FLOAT_EQ(tile.lastTex2D->GetAlpha(50, 50), 0);
    tile.SaveTexture2D();
    const auto* saved = Saved(tile);
    ASSERT_NE(saved, nullptr);
    ASSERT_TRUE(eng::DecodePng(saved->texture2D, eng::PixelFormat::Alpha8).ok());

    // A new scene: no revealer is near, the saved mask alone clears the corner.
    d.world().Destroy(mask);
    d.world().Destroy(tile.entity());
    d.Frames(1);
    RenderTextureToTexture2D& again = Tile();
    again.World_Controller_onInit();
    EXPECT_FLOAT_EQ(again.lastTex2D->GetAlpha(12, 12), 1);
    EXPECT_FLOAT_EQ(again.lastTex2D->GetAlpha(50, 50), 0);
    ASSERT_NE(again.spriteRenderer->sprite, nullptr);
}

TEST_F(FogTiles, MasksAccumulateAcrossCaptures) {
    RenderTextureToTexture2D& tile = Tile();
    eng::Entity& mask = MaskSprite();
    tile.ConvertToTexture2D();
    mask.transform().SetPosition({0.2f, 0, -0.2f});
    tile.ConvertToTexture2D();
    EXPECT_FLOAT_EQ(tile.lastTex2D->GetAlpha(12, 12), 1);
    EXPECT_FLOAT_EQ(tile.lastTex2D->GetAlpha(52, 52), 1);
}

TEST_F(FogTiles, DamagedOrMisSizedMaskIsDroppedAndTheTileStartsHidden) {
    eng::Texture wrongSize(32, 32, eng::PixelFormat::Alpha8);
    wrongSize.Fill(eng::Color{1, 1, 1, 1});
    const std::vector<std::vector<std::uint8_t>> bad = {{1, 2, 3, 4, 5}, {}, eng::EncodePng(wrongSize)};
    for (const auto& bytes : bad) {
        testing_support::LogCapture log;
        RenderTextureToTexture2D& tile = Tile();
        World().fog_Of_War_Inventory.fowSaveDatas.Set(tile.m_UID(), {bytes});
        tile.World_Controller_onInit();
        EXPECT_TRUE(log.Contains("saved mask dropped"));
        EXPECT_EQ(Saved(tile), nullptr);
        ASSERT_NE(tile.lastTex2D, nullptr);
        EXPECT_EQ(tile.lastTex2D->width(), 64);
        EXPECT_FLOAT_EQ(tile.lastTex2D->GetAlpha(12, 12), 0);
        d.world().Destroy(tile.entity());
        d.Frames(1);
    }
}

TEST_F(FogTiles, WorkerContactStartsCapturesOncePerGameSecond) {
    RenderTextureToTexture2D& tile = Tile();
    auto& worker = d.world().CreateEntity("worker");
    worker.SetTag(Tags::Worker);
    auto& col = worker.AddComponent<eng::SphereCollider>();
    tile.OnTriggerEnter(col);
    EXPECT_TRUE(tile.m_IsEnableNow());
    EXPECT_TRUE(tile.isUpdatable);
    MaskSprite();
    EXPECT_FLOAT_EQ(tile.lastTex2D->GetAlpha(12, 12), 0);
    d.Seconds(1.1);
    EXPECT_FLOAT_EQ(tile.lastTex2D->GetAlpha(12, 12), 1);
    tile.OnBecameInvisible();
    EXPECT_TRUE(tile.isUpdatable);  // its worker is still inside
    tile.OnTriggerExit(col);
    tile.OnBecameInvisible();
    EXPECT_FALSE(tile.isUpdatable);
}

// The tiles over a shade are asked only where it cleared; one that could not look then (switched
// off) takes the clearing in once it is back, and a tile far from it captures nothing.
TEST_F(FogTiles, TilesOverTheShadeTakeInWhatItClearedEvenIfOffWhenItCleared) {
    auto& shade = d.world().CreateEntity("Fog_Of_War_Shade").AddComponent<Fog_Of_War_Shade>();
    shade.Setup(24, kFogSortingLayer);  // 6 by 6 tiles of 8 units, borders at multiples of 8
    RenderTextureToTexture2D::PlaceOver(d.world().CreateEntity("Fog_Mask_Tiles"), shade);
    d.Seconds(1.1);  // every tile looks once at the new shade
    auto tileAt = [&](float x, float z) -> RenderTextureToTexture2D* {
        for (RenderTextureToTexture2D* t : d.world().FindAll<RenderTextureToTexture2D>(true))
            if (t->transform().position() == eng::Vec3{x, 0, z}) return t;
        return nullptr;
    };
    RenderTextureToTexture2D* nearTile = tileAt(4, 4);
    RenderTextureToTexture2D* offTile = tileAt(-12, 12);
    RenderTextureToTexture2D* farTile = tileAt(-20, -20);
    ASSERT_TRUE(nearTile && offTile && farTile);
    RenderTextureToTexture2D &near = *nearTile, &off = *offTile, &far = *farTile;
    ASSERT_TRUE(near.lastTex2D && off.lastTex2D && far.lastTex2D);
    const std::uint64_t farVersion = far.lastTex2D->version();
    off.entity().SetActive(false);
    shade.Reveal({4, 0, 4}, 2);
    shade.Reveal({-12, 0, 12}, 2);
    d.Seconds(1);
    constexpr int kMiddle = Fog_Of_War_Shade::kTilePixels / 2;
    EXPECT_FLOAT_EQ(near.lastTex2D->GetAlpha(kMiddle, kMiddle), 1);
    EXPECT_FLOAT_EQ(off.lastTex2D->GetAlpha(kMiddle, kMiddle), 0) << "a switched-off tile captured";
    off.entity().SetActive(true);
    d.Seconds(1);
    EXPECT_FLOAT_EQ(off.lastTex2D->GetAlpha(kMiddle, kMiddle), 1) << "the clearing made while it was off is lost";
    EXPECT_EQ(far.lastTex2D->version(), farVersion);
}

// A clearing inside one tile is that tile's alone: the tiles around keep a clear mask and save
// nothing, and a save whose record went missing writes the same bytes again.
TEST_F(FogTiles, OnlyTheTileAClearingReachesTakesItInAndSavesIt) {
    auto& shade = d.world().CreateEntity("Fog_Of_War_Shade").AddComponent<Fog_Of_War_Shade>();
    shade.Setup(24, kFogSortingLayer);
    RenderTextureToTexture2D::PlaceOver(d.world().CreateEntity("Fog_Mask_Tiles"), shade);
    d.Seconds(1.1);
    shade.Reveal({4, 0, 4}, 2);  // its rim stays inside the tile from 0 to 8
    d.Seconds(1);
    const std::vector<RenderTextureToTexture2D*> tiles = d.world().FindAll<RenderTextureToTexture2D>(true);
    ASSERT_EQ(tiles.size(), 36u);
    for (RenderTextureToTexture2D* t : tiles) t->SaveTexture2D();
    for (RenderTextureToTexture2D* t : tiles) {
        SCOPED_TRACE(t->m_UID());
        ASSERT_NE(t->lastTex2D, nullptr);
        const std::vector<std::uint8_t>& px = t->lastTex2D->pixels();
        const bool cleared = std::any_of(px.begin(), px.end(), [](std::uint8_t b) { return b != 0; });
        EXPECT_EQ(cleared, t->transform().position() == eng::Vec3(4, 0, 4));
        EXPECT_EQ(Saved(*t) != nullptr, cleared);
    }
    RenderTextureToTexture2D& near = **std::find_if(tiles.begin(), tiles.end(), [](auto* t) {
        return t->transform().position() == eng::Vec3(4, 0, 4);
    });
    const std::vector<std::uint8_t> bytes = Saved(near)->texture2D;
    eng::ImageResult read = eng::DecodePng(bytes, eng::PixelFormat::Alpha8);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.texture->pixels(), near.lastTex2D->pixels());
    near.SaveTexture2D();
    EXPECT_EQ(Saved(near)->texture2D, bytes);
    World().fog_Of_War_Inventory.fowSaveDatas.Erase(near.m_UID());
    near.SaveTexture2D();
    ASSERT_NE(Saved(near), nullptr);
    EXPECT_EQ(Saved(near)->texture2D, bytes);
}

// After a restart a mask read back from its record saves as the record's own bytes, whoever wrote
// them, till it changes; once the shade clears more under it, the save holds the mask as it is then.
TEST_F(FogTiles, ARestoredMaskKeepsItsRecordsBytesTillItChanges) {
    const auto mapTiles = [&] {
        auto& shade = d.world().CreateEntity("Fog_Of_War_Shade").AddComponent<Fog_Of_War_Shade>();
        shade.Setup(24, kFogSortingLayer);
        RenderTextureToTexture2D::PlaceOver(d.world().CreateEntity("Fog_Mask_Tiles"), shade);
        return &shade;
    };
    const auto tileAt = [&](eng::Vec3 at) -> RenderTextureToTexture2D& {
        for (RenderTextureToTexture2D* t : d.world().FindAll<RenderTextureToTexture2D>(true))
            if (t->transform().position() == at && !t->entity().isDestroying()) return *t;
        throw std::runtime_error("no tile there");
    };
    Fog_Of_War_Shade* shade = mapTiles();
    d.Seconds(1.1);
    shade->Reveal({4, 0, 4}, 2);
    d.Seconds(1);
    tileAt({4, 0, 4}).SaveTexture2D();
    // Bytes another writer might have left: the same picture, something after its end.
    std::vector<std::uint8_t> foreign = Saved(tileAt({4, 0, 4}))->texture2D;
    foreign.insert(foreign.end(), {'e', 'n', 'd'});
    World().fog_Of_War_Inventory.fowSaveDatas.Set(tileAt({4, 0, 4}).m_UID(), {foreign});

    d.world().Destroy(shade->entity());
    d.world().Destroy(*d.world().FindEntity("Fog_Mask_Tiles"));
    d.Frames(1);
    shade = mapTiles();
    for (RenderTextureToTexture2D* t : d.world().FindAll<RenderTextureToTexture2D>(true)) t->World_Controller_onInit();
    RenderTextureToTexture2D& back = tileAt({4, 0, 4});
    d.Seconds(1.1);
    back.SaveTexture2D();
    EXPECT_EQ(Saved(back)->texture2D, foreign);

    shade->Reveal({5, 0, 5}, 2.5f);
    d.Seconds(1);
    back.SaveTexture2D();
    ASSERT_NE(Saved(back)->texture2D, foreign);
    eng::ImageResult read = eng::DecodePng(Saved(back)->texture2D, eng::PixelFormat::Alpha8);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.texture->pixels(), back.lastTex2D->pixels());
}

// Clearings over a border, a corner, a tile's apron alone and many tiles at once, a second
// apart: each second every mask tile holds what a fresh read of the shade under it gives, the
// tiles a clearing missed included.
TEST_F(FogTiles, EveryTileHoldsAFreshReadOfTheShadeUnderItEachSecond) {
    auto& shade = d.world().CreateEntity("Fog_Of_War_Shade").AddComponent<Fog_Of_War_Shade>();
    shade.Setup(24, kFogSortingLayer);  // borders at multiples of 8
    RenderTextureToTexture2D::PlaceOver(d.world().CreateEntity("Fog_Mask_Tiles"), shade);
    d.Seconds(1.1);
    const std::vector<RenderTextureToTexture2D*> tiles = d.world().FindAll<RenderTextureToTexture2D>(true);
    ASSERT_EQ(tiles.size(), 36u);
    const struct {
        const char* where;
        eng::Vec3 centre;
        float radius;
    } clearings[] = {
        {"over a border", {8, 0, 4}, 2},
        {"on a corner", {-8, 0, -8}, 2.5f},
        {"its rim on the next tile's apron alone", {13.4f, 0, 20}, 1},
        {"over many tiles", {-3, 0, 10}, 9},
        {"again over cleared ground", {-3, 0, 10}, 8},
    };
    for (const auto& c : clearings) {
        SCOPED_TRACE(c.where);
        shade.Reveal(c.centre, c.radius);
        d.Seconds(1);
        for (RenderTextureToTexture2D* t : tiles) {
            SCOPED_TRACE(t->m_UID());
            const eng::Vec2 at = eng::ViewPoint(t->transform().position());
            const float side = Fog_Of_War_Shade::kTilePixels / Fog_Of_War_Shade::kPixelsPerUnit;
            eng::Texture fresh(Fog_Of_War_Shade::kTilePixels, Fog_Of_War_Shade::kTilePixels, eng::PixelFormat::Alpha8);
            shade.ReadClearInto({at.x - side / 2, at.y - side / 2, side, side}, fresh);
            ASSERT_NE(t->lastTex2D, nullptr);
            ASSERT_EQ(t->lastTex2D->pixels(), fresh.pixels());
        }
    }
}

}  // namespace
}  // namespace game::testing_world
