// The bars over the map, drawn by the desktop's painter into a picture: a hurt worker's and a
// boar's hit-point bar and a site's work label stand over their owner as framed strips, and none
// covers the figure or the words it belongs to (they once drew as bare green boxes over them).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/sdl_painter.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_placement.h"
#include "engine/render/sprite_renderer.h"
#include "game/unit_framework/action_timer.h"
#include "game/unit_framework/base_hp_hud.h"
#include "tests/support/unit_fixture.h"

namespace {

constexpr int kW = 540, kH = 960;

class BarPictureTest : public testing_support::Unit_Fixture {
protected:
    void SetUp() override {
        Unit_Fixture::SetUp();
        world().Service<eng::Screen>().SetSize(kW, kH);
        world().Service<eng::DrawList>();  // painted as the desktop paints its frames
        eng::Entity& rig = world().CreateEntity("Main Camera");
        rig.SetTag(eng::Camera::kMainTag);
        rig.transform().SetPosition({0, 20, 0});
        camera = &rig.AddComponent<eng::Camera>();
        camera->orthographicSize = 5;  // 96 pixels a unit
        ttf = TTF_Init() == 0;
    }
    void TearDown() override {
        if (ttf) TTF_Quit();
    }
    // Draws the frame as the desktop does and keeps its pixels (rows top down).
    void Paint() {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(surface);
        eng::SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_TRUE(renderer);
        eng::SdlPainter painter(renderer.get());
        painter.Draw(world());
        SDL_RenderPresent(renderer.get());
    }
    const Uint8* At(int x, int row) const {
        return static_cast<const Uint8*>(surface->pixels) + row * surface->pitch + x * 4;
    }
    // The bars' green fill (bar_fill), unlike the figures' colours.
    bool Green(int x, int row) const {
        const Uint8* p = At(x, row);
        return p[1] >= 165 && p[1] - p[0] >= 70 && p[1] - p[2] >= 90;
    }
    // The bars' dark brown frame (bar_frame), not the black behind the scene.
    bool Frame(int x, int row) const {
        const Uint8* p = At(x, row);
        return p[0] < 90 && p[1] < 75 && p[2] < 60 && p[0] >= 20 && p[0] >= p[2] + 6;
    }
    // Screen pixel (column, row from the top) of a map point standing up like a sprite.
    eng::Vec2 Pixel(eng::Vec3 p) const {
        const eng::Vec2 s = camera->ViewToScreen(eng::ViewPoint(p));
        return {s.x, kH - 1 - s.y};
    }
    // Share of a figure's picture that is the bars' green.
    float GreenOver(const eng::SpriteRenderer& body) const {
        const eng::Rect view = body.placement().viewRect;
        const eng::Rect r = camera->ViewToScreen(view);
        int green = 0, all = 0;
        for (int row = kH - static_cast<int>(r.yMax()); row < kH - static_cast<int>(r.y); ++row)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x, ++all) green += Green(x, row);
        return all ? static_cast<float>(green) / static_cast<float>(all) : 1.0f;
    }
    // At a bar's middle: its green runs wide and short, with the frame just above and below.
    void ExpectFramedStrip(eng::Vec2 middle, int minWidth, int maxHeight) const {
        const int x = static_cast<int>(middle.x), row = static_cast<int>(middle.y);
        ASSERT_TRUE(Green(x, row)) << "no fill at " << x << "," << row;
        int left = x, right = x, top = row, bottom = row;
        while (left > 0 && Green(left - 1, row)) --left;
        while (right < kW - 1 && Green(right + 1, row)) ++right;
        while (top > 0 && Green(x, top - 1)) --top;
        while (bottom < kH - 1 && Green(x, bottom + 1)) ++bottom;
        EXPECT_GE(right - left + 1, minWidth);
        EXPECT_LE(bottom - top + 1, maxHeight);
        auto frameWithin = [&](int from, int step) {
            for (int k = 1; k <= 6; ++k)
                if (Frame(x, from + k * step)) return true;
            return false;
        };
        EXPECT_TRUE(frameWithin(top, -1)) << "no frame above the fill";
        EXPECT_TRUE(frameWithin(bottom, 1)) << "no frame below the fill";
    }

    eng::Camera* camera = nullptr;
    eng::SdlSurfacePtr surface;
    bool ttf = false;
};

TEST_F(BarPictureTest, HitPointBarsAreFramedStripsOverTheHeads) {
    game::Worker& worker = MakeWorker({-2, 0, 0});
    game::DressWorker(worker, game::Worker_Group_Type::Woodcutter, "");
    game::Beast& boar = MakeBeast({2, 0, 0});
    driver->Seconds(0.5);  // a new worker grows in first
    auto* workerBar = worker.entity().GetComponent<game::Worker_HP_HUD>();
    ASSERT_NE(workerBar, nullptr);
    workerBar->ShowHpHUD(true);
    workerBar->SetHPFill(1);
    ASSERT_NE(boar.m_BeastHUD(), nullptr);
    boar.m_BeastHUD()->ShowHpHUD(true);
    boar.m_BeastHUD()->SetHPFill(1);
    driver->Frames(1);
    Paint();

    for (const game::Base_HP_HUD* bar : {static_cast<const game::Base_HP_HUD*>(workerBar),
                                          static_cast<const game::Base_HP_HUD*>(boar.m_BeastHUD())}) {
        SCOPED_TRACE(bar->entity().name());
        ExpectFramedStrip(Pixel(bar->objHpHUD->transform().position()), 60, 14);
    }
    ASSERT_TRUE(worker.spriteRenderer && boar.spriteRenderer);
    EXPECT_LT(GreenOver(*worker.spriteRenderer.get()), 0.02f) << "the bar covers the worker";
    EXPECT_LT(GreenOver(*boar.spriteRenderer.get()), 0.02f) << "the bar covers the boar";
    // Over the head, not on it: the bar's middle is above the top of the picture.
    EXPECT_LT(Pixel(workerBar->objHpHUD->transform().position()).y,
              kH - camera->ViewToScreen(worker.spriteRenderer->placement().viewRect).yMax());
}

TEST_F(BarPictureTest, AWorkLabelShowsItsWordsAboveItsFramedBar) {
    eng::Entity* made = world().Instantiate(game::Action_Timer_Pooling::kTemplate);
    if (!made) {
        game::RegisterUnitTemplates(world());
        made = world().Instantiate(game::Action_Timer_Pooling::kTemplate);
    }
    ASSERT_NE(made, nullptr);
    auto* timer = made->GetComponent<game::Action_Timer>();
    ASSERT_NE(timer, nullptr);
    made->transform().SetPosition({0, 2.4f, -4});
    timer->SetText("Building", false);
    timer->SetTimeLeft(1.0f);
    driver->Frames(2);
    ASSERT_EQ(timer->txt->text.rfind("Building", 0), 0u);
    Paint();

    const eng::Rect bar = timer->imgFillAmount->entity().GetComponent<eng::UIRect>()->screenRect();
    ExpectFramedStrip({bar.center().x, kH - 1 - bar.center().y}, 150, 20);
    // The words' box holds light letters and none of the bars' green.
    const eng::Rect words = timer->txt->entity().GetComponent<eng::UIRect>()->screenRect();
    int light = 0, green = 0;
    for (int row = kH - static_cast<int>(words.yMax()); row < kH - static_cast<int>(words.y); ++row)
        for (int x = static_cast<int>(words.x); x < static_cast<int>(words.xMax()); ++x) {
            const Uint8* p = At(x, row);
            light += p[0] > 200 && p[1] > 200 && p[2] > 180;
            green += Green(x, row);
        }
    if (ttf) {
        EXPECT_GT(light, 20) << "no words drawn";
    }
    EXPECT_EQ(green, 0) << "the bar covers the label";
    EXPECT_GT(words.y, bar.yMax() - 1) << "the words stand above the bar";
}

}  // namespace
