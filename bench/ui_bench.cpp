// Interface cost of a busy screen: a shop-like list of rows (icon, rich-text label, button)
// in a scroll view, drawn every frame, and a press and release routed through it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_surface.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/vertical_layout_group.h"

namespace {

using namespace eng;

// The new entity belongs to the world, so the returned reference is good only while that world
// keeps the entity.
UIRect& Child(World& w, Entity& parent, const char* name, Vec2 size) {
    auto& r = w.CreateEntity(name, &parent.transform()).AddComponent<UIRect>();
    r.sizeDelta = size;
    return r;
}

// Makes four fixed entities and four per row, so 50 rows give 204 and 200 rows give 804. The
// caller owns the world and must keep it alive while using anything found in it.
std::unique_ptr<World> BuildShop(int rows) {
    auto world = std::make_unique<World>();
    World& w = *world;
    w.CreateEntity("surface").AddComponent<UISurface>();
    Entity& canvas = w.CreateEntity("canvas");
    canvas.AddComponent<Canvas>();
    UIRect& view = Child(w, canvas, "view", {1000, 1600});
    view.entity().AddComponent<Image>();
    view.entity().AddComponent<RectMask>();
    auto& scroll = view.entity().AddComponent<ScrollView>();
    UIRect& content = Child(w, view.entity(), "content", {1000, 0});
    // Anchors and pivot share the top-left corner, so the height, starting at 0, grows downwards
    // from a fixed top edge.
    content.anchorMin = content.anchorMax = content.pivot = {0, 1};
    auto& layout = content.entity().AddComponent<VerticalLayoutGroup>();
    layout.spacing = 10;
    layout.childForceExpandHeight = false;
    // At 50 rows, the rows and gaps need 50 * 180 + 49 * 10 = 9490 units against a view 1600 high,
    // so most of the list lies outside the mask.
    layout.fitContentHeight = true;
    scroll.content = &content;
    for (int i = 0; i < rows; ++i) {
        UIRect& row = Child(w, content.entity(), "row", {1000, 180});
        row.entity().AddComponent<Image>();
        Child(w, row.entity(), "icon", {150, 150}).entity().AddComponent<Image>();
        auto& label = Child(w, row.entity(), "label", {500, 150}).entity().AddComponent<Text>();
        // The number differs per row (row 7 shows 70), so no two labels hold the same string.
        label.text = "Buy <color=#FDA11C>" + std::to_string(i * 10) + "</color> <size=65%>gems</size>";
        UIRect& buy = Child(w, row.entity(), "buy", {250, 120});
        buy.entity().AddComponent<Image>();
        buy.entity().AddComponent<Button>();
    }
    // One frame runs here so that first-frame work stays out of the timings, and because
    // BM_InterfaceHitTest never ticks the world itself.
    w.Tick(1.0f / 60.0f);
    return world;
}

void BM_InterfaceFrame(benchmark::State& state) {
    auto world = BuildShop(static_cast<int>(state.range(0)));
    for (auto _ : state) world->Tick(1.0f / 60.0f);
    state.SetLabel("per frame, drawn");
}
BENCHMARK(BM_InterfaceFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// Times only the lookup at one fixed point; with no tick between iterations, each one queries the
// same layout.
void BM_InterfaceHitTest(benchmark::State& state) {
    auto world = BuildShop(static_cast<int>(state.range(0)));
    UISystem& ui = world->Service<UISystem>();
    for (auto _ : state) benchmark::DoNotOptimize(ui.HitTest({270, 800}));
    state.SetLabel("per press");
}
BENCHMARK(BM_InterfaceHitTest)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
