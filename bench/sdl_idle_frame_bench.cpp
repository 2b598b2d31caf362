// The desktop's cost of an idle village: the play scene after its start, nobody touching it, one
// frame ticked, diffed and painted by the software painter as the window does. Arg 0 paints every
// frame whole (as the window did); arg 1 paints only the parts DrawDamage marks. The "redrawn"
// counter is the share of the screen's pixels painted per frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/sdl_painter.h"
#include "engine/render/draw_damage.h"
#include "engine/render/screen.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"

namespace {

constexpr int kW = 540, kH = 960;

void BM_IdleVillageFrame(benchmark::State& state) {
    const bool onlyChanged = state.range(0) != 0;
    testing_support::TempDataFolder folder;
    testing_support::Play_Run run(std::nullopt, testing_support::Play_Run::Drawing::EveryFrame);
    run.driver.world().Service<eng::Screen>().SetSize(kW, kH);
    if (!run.UntilReady()) {
        state.SkipWithError("the play scene never became ready");
        return;
    }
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

}  // namespace
