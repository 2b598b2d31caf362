// The desktop's cost of an idle village: the play scene after its start, nobody touching it, one
// frame ticked, diffed and painted by the software painter as the window does. Arg 0 paints every
// frame whole (as the window did); arg 1 paints only the parts DrawDamage marks. The "redrawn"
// counter is the share of the screen's pixels painted per frame. BM_IdleVillageSecond is one
// second of the idle window, so its time is the share of a core it takes (10 ms: 1 %).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/backends/sdl/frame_pacer.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/sdl_painter.h"
#include "engine/render/draw_damage.h"
#include "engine/render/screen.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"

namespace {

constexpr int kW = 540, kH = 960;

bool StartVillage(testing_support::Play_Run& run, benchmark::State& state) {
    run.driver.world().Service<eng::Screen>().SetSize(kW, kH);
    if (run.UntilReady()) return true;
    state.SkipWithError("the play scene never became ready");
    return false;
}

void BM_IdleVillageFrame(benchmark::State& state) {
    const bool onlyChanged = state.range(0) != 0;
    testing_support::TempDataFolder folder;
    testing_support::Play_Run run(std::nullopt, testing_support::Play_Run::Drawing::EveryFrame);
    if (!StartVillage(run, state)) return;
    run.driver.Seconds(10);  // the start's glides and zooms are over
    eng::SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
    eng::SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    eng::SdlPainter painter(renderer.get());
    eng::DrawDamage damage;
    double painted = 0;
    for (auto _ : state) {
        run.driver.Frames(1);
        std::vector<eng::Rect> parts = damage.Update(run.driver.world().Service<eng::DrawList>(), kW, kH);
        if (!onlyChanged) parts = {eng::Rect(0, 0, kW, kH)};
        for (const eng::Rect& r : parts) painted += r.width * r.height;
        if (!parts.empty()) painter.Draw(run.driver.world(), parts);
        SDL_RenderPresent(renderer.get());
    }
    state.counters["redrawn"] =
        painted / (static_cast<double>(kW) * kH * static_cast<double>(state.iterations()));
    state.SetLabel(onlyChanged ? "changed parts" : "whole frames");
}
BENCHMARK(BM_IdleVillageFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Arg 0 is the window as it was: 60 frames a second, the changed parts painted on a kept canvas
// and the whole canvas copied to the window's pixels. Arg 1 is the window now: frames paced by
// FramePacer, the parts painted on the window's own pixels and only those sent on (the copy to
// `sent` stands for the display's). Software drawing both (a GPU-less desktop, Xvfb).
void BM_IdleVillageSecond(benchmark::State& state) {
    const bool paced = state.range(0) != 0;
    testing_support::TempDataFolder folder;
    testing_support::Play_Run run(std::nullopt, testing_support::Play_Run::Drawing::EveryFrame);
    if (!StartVillage(run, state)) return;
    run.driver.Seconds(10);
    eng::SdlSurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
    eng::SdlSurfacePtr sent(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_SetSurfaceBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
    eng::SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(canvas.get()));
    eng::SdlPainter painter(renderer.get());
    eng::DrawDamage damage;
    eng::FramePacer pacer;
    double clock = 0, frames = 0, share = 0;
    for (auto _ : state) {
        for (const double end = clock + 1; clock < end;) {
            const double dt = paced ? pacer.Interval(clock, share) : eng::FramePacer::kActiveSeconds;
            run.driver.LongFrame(static_cast<float>(dt));
            clock += dt;
            ++frames;
            std::vector<eng::Rect> parts = damage.Update(run.driver.world().Service<eng::DrawList>(), kW, kH);
            share = 0;
            for (const eng::Rect& r : parts) share += r.width * r.height / (static_cast<double>(kW) * kH);
            if (parts.empty()) continue;
            painter.Draw(run.driver.world(), parts);
            SDL_RenderFlush(renderer.get());
            if (!paced) {
                SDL_BlitSurface(canvas.get(), nullptr, sent.get(), nullptr);
                continue;
            }
            for (const eng::Rect& r : parts) {
                SDL_Rect part{static_cast<int>(r.x), kH - static_cast<int>(r.y + r.height),
                              static_cast<int>(r.width), static_cast<int>(r.height)};
                SDL_BlitSurface(canvas.get(), &part, sent.get(), &part);
            }
        }
    }
    state.counters["frames/s"] = frames / static_cast<double>(state.iterations());
    state.SetLabel(paced ? "paced, parts sent" : "60 fps, whole canvas sent");
}
BENCHMARK(BM_IdleVillageSecond)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
