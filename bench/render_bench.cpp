// Cost of the world's drawing work headless: a frame of a map full of sprites (visibility, sort,
// draw list) with animated units, and a fog tile's capture (rasterise, composite, PNG).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/controller_builder.h"
#include "engine/render/camera.h"
#include "engine/render/mask_rasterizer.h"
#include "engine/render/png.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace {

eng::SpritePtr Square(float size) {
    auto s = std::make_shared<eng::Sprite>();
    s->rect = {0, 0, size * 100, size * 100};
    return s;
}

eng::ControllerPtr UnitController() {
    auto walk = std::make_shared<eng::AnimationClip>();
    walk->name = "walk";
    walk->length = 0.5f;
    eng::ClipTrack t;
    t.scale = {{0, {1, 1, 1}}, {0.25f, {1, 1.1f, 1}}, {0.5f, {1, 1, 1}}};
    walk->tracks.push_back(t);
    eng::ControllerBuilder b("unit");
    b.Int("key").State("Idle", nullptr, 1, true).State("Walk", walk, 1, true);
    b.FromAnyState("Walk").When("key", eng::ConditionMode::Equals, 1);
    b.FromAnyState("Idle").When("key", eng::ConditionMode::Equals, 0);
    return b.Build().controller;
}

// Sprites spread over a 100 x 100 map, a tenth of them animated units; the camera sees a part.
void BM_SpriteFrame(benchmark::State& state) {
    const int sprites = static_cast<int>(state.range(0));
    auto world = std::make_unique<eng::World>();
    eng::Entity& cam = world->CreateEntity("camera");
    cam.SetTag(eng::Camera::kMainTag);
    cam.AddComponent<eng::Camera>().orthographicSize = 12;
    eng::ControllerPtr controller = UnitController();
    for (int i = 0; i < sprites; ++i) {
        eng::Entity& e = world->CreateEntity("sprite");
        e.transform().SetPosition({(i * 37 % 100) - 50.0f, 0, (i * 61 % 100) - 50.0f});
        e.AddComponent<eng::SpriteRenderer>(Square(1)).sortingOrder = i % 3;
        if (i % 10 == 0) e.AddComponent<eng::Animator>(controller).SetInteger("key", 1);
    }
    world->Tick(1.0f / 60.0f);
    for (auto _ : state) world->Tick(1.0f / 60.0f);
    state.SetLabel("per frame");
}
BENCHMARK(BM_SpriteFrame)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One capture of a 256 x 256 tile with 40 revealers inside, merged into the mask so far, then the
// PNG the save stores, as the fog tile does it: made again only when the mask changed. Arg 0:
// nothing moved since the last capture (the usual case); arg 1: a revealer moved onto unrevealed
// ground, so the mask changes and is encoded; arg 2: the same move as the game's capture meets it,
// merged only, the encoding left to the next save.
void BM_FogTileCapture(benchmark::State& state) {
    const bool moving = state.range(0) >= 1, encodes = state.range(0) <= 1;
    auto world = std::make_unique<eng::World>();
    eng::Transform* mover = nullptr;
    for (int i = 0; i < 40; ++i) {
        eng::Entity& e = world->CreateEntity("revealer");
        e.SetLayer(9);
        e.transform().SetPosition({(i * 7 % 20) - 10.0f, 0, (i * 13 % 20) - 10.0f});
        e.AddComponent<eng::SpriteRenderer>(Square(3.5f));
        mover = &e.transform();
    }
    const eng::Rect tile{-10, -10, 20, 20};
    eng::TexturePtr start = eng::MaskRasterizer::Draw(*world, 1u << 9, tile, 256, 256);
    eng::Texture mask = *start, capture(256, 256, eng::PixelFormat::Alpha8);
    std::vector<std::uint8_t> png = eng::EncodePng(mask);
    std::uint64_t encoded = mask.version();
    int step = 0;
    for (auto _ : state) {
        if (moving) {
            state.PauseTiming();  // back to the mask before the move, so every move reveals
            mask.pixels() = start->pixels();
            mask.MarkChanged();
            encoded = 0;
            mover->SetPosition({-8.0f + static_cast<float>(step++ % 8) * 2, 0, 8});
            state.ResumeTiming();
        }
        capture.pixels().assign(capture.pixels().size(), 0);
        eng::MaskRasterizer::DrawInto(*world, 1u << 9, tile, capture);
        eng::CompositeOverInto(capture, mask);
        if (encodes && mask.version() != encoded) {
            png = eng::EncodePng(mask);
            encoded = mask.version();
        }
        benchmark::DoNotOptimize(png.data());
    }
    state.SetLabel(!moving ? "nothing moved" : encodes ? "a revealer moved: merged and encoded" : "a revealer moved: merged");
}
BENCHMARK(BM_FogTileCapture)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The capture and merge alone, as the tile runs them every second while a worker is near, and the
// encoding of a changed mask that a save adds.
void BM_FogTileMergeAndEncode(benchmark::State& state) {
    auto world = std::make_unique<eng::World>();
    for (int i = 0; i < 40; ++i) {
        eng::Entity& e = world->CreateEntity("revealer");
        e.SetLayer(9);
        e.transform().SetPosition({(i * 7 % 20) - 10.0f, 0, (i * 13 % 20) - 10.0f});
        e.AddComponent<eng::SpriteRenderer>(Square(3.5f));
    }
    const eng::Rect tile{-10, -10, 20, 20};
    eng::TexturePtr old = eng::MaskRasterizer::Draw(*world, 1u << 9, tile, 256, 256);
    const bool encode = state.range(0) == 1;
    for (auto _ : state) {
        if (encode) {
            benchmark::DoNotOptimize(eng::EncodePng(*old));
            continue;
        }
        eng::TexturePtr capture = eng::MaskRasterizer::Draw(*world, 1u << 9, tile, 256, 256);
        benchmark::DoNotOptimize(eng::CompositeOver(*capture, *old));
    }
    state.SetLabel(encode ? "encode a 256 x 256 mask" : "draw 40 revealers and merge (new images)");
}
BENCHMARK(BM_FogTileMergeAndEncode)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
