// Frame cost of the HUD while every currency flies a doubled reward (15 icons each), and the
// cost of building the HUD. Icons come from each effect's pool after the first fly.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/static_registry.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/ui_coin_fly_effect.h"
#include "game/scenes/hud_templates.h"

namespace {

struct HudWorld {
    std::unique_ptr<eng::World> world = std::make_unique<eng::World>();
    eng::Entity* canvas = nullptr;
    HudWorld() {
        eng::StaticRegistry::ResetAll();
        world->Service<eng::Screen>().SetSize(540, 960);
        canvas = &world->CreateEntity("Canvas");
        canvas->AddComponent<eng::Canvas>();
        game::BuildHud(*canvas);
        world->Tick(1.0f / 60.0f);
    }
    void FlyAll() {
        for (game::UI_Coin_Fly_Effect* fx : world->FindAll<game::UI_Coin_Fly_Effect>())
            if (!fx->IsCurrencyNull()) fx->OnFlyRequest({270, 480, 0}, 100, fx->GetCurrencyType(), true);
    }
};

void BM_HudFrameWhileFlying(benchmark::State& state) {
    HudWorld hud;
    hud.FlyAll();
    int frames = 0;
    for (auto _ : state) {
        hud.world->Tick(1.0f / 60.0f);
        hud.world->Service<eng::UISystem>().OnDraw(*hud.world);
        if (++frames % 360 == 0) hud.FlyAll();  // keep icons in the air
    }
    state.SetLabel("per frame, 90 icons in flight, with the interface's draw list");
}
BENCHMARK(BM_HudFrameWhileFlying)->Unit(benchmark::kMicrosecond);

// The atlas is loaded once by the first HUD; each round builds a HUD and destroys it again.
void BM_BuildHud(benchmark::State& state) {
    HudWorld hud;
    for (auto _ : state) {
        eng::Entity& canvas = hud.world->CreateEntity("Canvas 2");
        canvas.AddComponent<eng::Canvas>();
        benchmark::DoNotOptimize(&game::BuildHud(canvas));
        hud.world->Destroy(canvas);
        hud.world->Tick(1.0f / 60.0f);
    }
    state.SetLabel("build, one frame, destroy");
}
BENCHMARK(BM_BuildHud)->Unit(benchmark::kMicrosecond);

}  // namespace
