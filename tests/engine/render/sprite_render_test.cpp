#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/render_service.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "render_scene.h"
#include "support/driver.h"

using namespace eng;
using namespace render_test;
using testing_support::Driver;

namespace {

std::vector<std::string> Names(const std::vector<SpriteRenderer*>& rs) {
    std::vector<std::string> out;
    for (auto* r : rs) out.push_back(r->entity().name());
    return out;
}

struct VisibilityLog : Component {
    std::vector<std::string> seen;
    void OnBecameVisible() override { seen.push_back("visible"); }
    void OnBecameInvisible() override { seen.push_back("invisible"); }
};

}  // namespace

TEST(SpriteRenderTest, SortsByLayerOrderMapPlaceThenCreation) {
    Driver d;
    World& w = d.world();
    auto& service = w.Service<RenderService>();
    service.SetSortingLayers({"Ground", "Units"});
    auto unit = [&](const std::string& name, Vec3 at, int order, Transform* parent = nullptr) -> SpriteRenderer& {
        auto& r = Place(w, name, at, Square(1), parent);
        r.sortingLayerName = "Units";
        r.sortingOrder = order;
        return r;
    };
    unit("front", {0, 0, 0}, 0);
    unit("behind", {0, 0, 3}, 0);  // farther up the map
    unit("later", {0, 0, 0}, 0);   // same keys as "front": creation order
    unit("low", {0, 0, -9}, -1);
    Place(w, "ground", {0, 0, -9}, Square(1)).sortingLayerName = "Ground";
    unit("unknown", {0, 0, 0}, 0).sortingLayerName = "Nowhere";  // sorts as "Default": before all
    unit("off", {0, 0, 0}, 0).SetEnabled(false);

    Entity& group = w.CreateEntity("group");
    group.transform().SetPosition({0, 0, 50});
    auto& g = group.AddComponent<SortingGroup>();
    g.sortingLayerName = "Units";
    g.sortingOrder = 5;
    unit("in-high", {0, 0, -50}, 100, &group.transform());
    unit("in-low", {0, 0, 50}, -100, &group.transform());
    unit("above-group", {0, 0, 99}, 6);

    const std::vector<std::string> grouped{"unknown", "ground", "low",   "behind", "front",
                                           "later",   "in-low", "in-high", "above-group"};
    EXPECT_EQ(Names(service.DrawOrder()), grouped);

    g.SetEnabled(false);  // members sort on their own again
    const std::vector<std::string> loose{"unknown", "ground", "in-low",      "low",    "behind",
                                         "front",   "later",  "above-group", "in-high"};
    EXPECT_EQ(Names(service.DrawOrder()), loose);
}

TEST(SpriteRenderTest, DrawListPlacesSpritesThroughTheCameraAndHeightLiftsThem) {
    Driver d;
    World& w = d.world();
    MainCamera(w);
    auto& standing = Place(w, "standing", {1, 0, 2}, Square(1, {0.5f, 0}));
    auto& lifted = Place(w, "lifted", {1, 0.5f, 2}, Square(1, {0.5f, 0}));
    auto& mirrored = Place(w, "mirrored", {-1, 0, 0}, Square(1, {0.25f, 0.5f}));
    mirrored.transform().SetLocalScale({-2, 1, 1});
    lifted.color = {1, 0, 0, 0.5f};
    Place(w, "far away", {50, 0, 0}, Square(1));
    d.Frames(1);

    auto& list = w.Service<DrawList>().world();
    ASSERT_EQ(list.size(), 3u);  // the far one is culled
    // Draw order: z 2 before z 0; among equal z, creation order.
    EXPECT_EQ(list[0].dest, Rect(318, 672, 96, 96));  // standing: pivot at the bottom centre
    EXPECT_EQ(list[1].dest, Rect(318, 720, 96, 96));  // lifted by half a unit
    EXPECT_EQ(list[1].color, lifted.color);
    Camera& cam = *Camera::Main();
    EXPECT_EQ(cam.SpriteScreenPoint(lifted.transform().position()), Vec2(366, 720));  // interface over it
    // Mirrored about its pivot: 2 units wide, the pivot now 0.25 from the right edge, so the
    // left edge is 1.5 units left of x = -1.
    EXPECT_TRUE(list[2].flipX);
    EXPECT_NEAR(list[2].dest.x, 270 - 2.5f * 96, 1e-3);
    EXPECT_EQ(list[2].dest.width, 192);
    EXPECT_TRUE(standing.isVisible());
}

TEST(SpriteRenderTest, VisibilityNoticesFollowTheCameraTheScreenAndTheRenderer) {
    Driver d;
    World& w = d.world();
    Camera& cam = MainCamera(w);
    auto& r = Place(w, "tree", {2.5f, 0, 0}, Square(1));
    auto& log = r.entity().AddComponent<VisibilityLog>();
    d.Frames(1);
    EXPECT_EQ(log.seen, std::vector<std::string>{"visible"});

    cam.transform().SetPosition({100, 20, 0});
    d.Frames(2);
    cam.transform().SetPosition({0, 20, 0});
    d.Frames(1);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"visible", "invisible", "visible"}));

    // A narrower virtual screen shows less of the map: its left edge at 2.0 is now outside.
    w.Service<Screen>().SetSize(270, 960);
    d.Frames(1);
    EXPECT_FALSE(r.isVisible());
    w.Service<Screen>().SetSize(540, 960);
    d.Frames(1);
    r.SetEnabled(false);
    d.Frames(1);
    cam.entity().SetActive(false);  // no main camera: nothing is seen
    r.SetEnabled(true);
    d.Frames(1);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"visible", "invisible", "visible", "invisible", "visible",
                                                  "invisible"}));
}

// Nobody sees a world without a draw list: it keeps no visibility, and the renderers placed,
// moved and removed meanwhile are all seen rightly from its first drawn frame.
TEST(SpriteRenderTest, AWorldThatDrawsNothingSeesNothingUntilItDraws) {
    Driver d;
    World& w = d.world();
    Entity& camera = w.CreateEntity("camera");  // as MainCamera makes it, but with no draw list
    camera.SetTag(Camera::kMainTag);
    camera.transform().SetPosition({0, 20, 0});
    camera.AddComponent<Camera>();
    auto& stays = Place(w, "stays", {0, 0, 0}, Square(1));
    auto& walks = Place(w, "walks", {100, 0, 0}, Square(1));
    auto& goes = Place(w, "goes", {0, 0, 1}, Square(1));
    auto& log = walks.entity().AddComponent<VisibilityLog>();
    d.Frames(2);
    walks.transform().SetPosition({1, 0, 0});  // walks into the view unseen
    w.Destroy(goes.entity());
    d.Frames(2);
    EXPECT_TRUE(log.seen.empty());
    EXPECT_FALSE(stays.isVisible());

    w.Service<DrawList>();
    d.Frames(1);
    EXPECT_EQ(log.seen, std::vector<std::string>{"visible"});
    EXPECT_TRUE(stays.isVisible());
    EXPECT_EQ(Names(w.Service<RenderService>().DrawOrder()), (std::vector<std::string>{"stays", "walks"}));
    EXPECT_EQ(w.Service<DrawList>().world().size(), 2u);
}

TEST(SpriteRenderTest, RenderersLeaveTheListInAnyOrderAndTheRestKeepTheirs) {
    Driver d;
    World& w = d.world();
    std::vector<SpriteRenderer*> made;
    for (int i = 0; i < 6; ++i) made.push_back(&Place(w, "r" + std::to_string(i), {0, 0, 0}, Square(1)));
    for (int i : {3, 0, 5, 2}) w.Destroy(made[static_cast<std::size_t>(i)]->entity());  // past half: packed
    d.Frames(1);
    auto& service = w.Service<RenderService>();
    EXPECT_EQ(Names(service.renderers()), (std::vector<std::string>{"r1", "r4"}));
    Place(w, "r6", {0, 0, 0}, Square(1));
    w.Destroy(made[1]->entity());  // found at its new place
    d.Frames(1);
    EXPECT_EQ(Names(service.DrawOrder()), (std::vector<std::string>{"r4", "r6"}));
    EXPECT_EQ(Names(service.renderers()), (std::vector<std::string>{"r4", "r6"}));
}

TEST(SpriteRenderTest, MasksHideOrRevealOnlyTheirLayers) {
    Driver d;
    World& w = d.world();
    MainCamera(w);
    w.Service<RenderService>().SetSortingLayers({"Default", "Fog"});
    Entity& tile = w.CreateEntity("tile");
    auto& mask = tile.AddComponent<SpriteMask>();
    mask.sprite = Square(2);
    mask.sortingLayers = {"Fog"};
    auto& fog = Place(w, "fog", {0, 0, 0}, Square(8));
    fog.sortingLayerName = "Fog";
    fog.maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    auto& glow = Place(w, "glow", {0, 0, 0}, Square(8));
    glow.sortingLayerName = "Fog";
    glow.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    auto& tree = Place(w, "tree", {0, 0, 0}, Square(8));
    tree.maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;  // layer not masked

    auto& service = w.Service<RenderService>();
    EXPECT_FALSE(service.ShowsAt(fog, {0.5f, 0.5f}));
    EXPECT_TRUE(service.ShowsAt(fog, {3, 0}));
    EXPECT_TRUE(service.ShowsAt(glow, {0.5f, 0.5f}));
    EXPECT_FALSE(service.ShowsAt(glow, {3, 0}));
    EXPECT_TRUE(service.ShowsAt(tree, {0.5f, 0.5f}));
    EXPECT_FALSE(service.ShowsAt(fog, {5, 0}));  // outside its own sprite

    d.Frames(1);
    auto& masks = w.Service<DrawList>().masks();
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_EQ(masks[0].sortingLayers, std::vector<int>{1});
    EXPECT_EQ(masks[0].quad.dest, Rect(270 - 96, 480 - 96, 192, 192));
    tile.SetActive(false);
    EXPECT_TRUE(service.ShowsAt(fog, {0.5f, 0.5f}));
}

// A routine told of a renderer's switches asks whether it shows only after one, and sees every
// one: its flag, its object's (or a parent's) activity, its going. One that missed a switch would
// stand on in its wait or count on past it; two watchers of one renderer are each woken.
TEST(SpriteRenderTest, ARoutineToldOfARenderersSwitchesSeesEachOne) {
    struct Watcher : Component {
        Ref<SpriteRenderer> body;
        std::vector<std::string> log;
        int asks = 0;
        Routine Run() {
            const Lifetime* life = body->lifetime();
            const SpriteRenderer* r = body.get();
            const auto shown = [this, life, r] {
                ++asks;
                return life->alive && r->activeAndEnabledState();
            };
            for (;;) {
                co_await WaitUntil([shown] { return !shown(); }, Ask::WhenWoken);
                log.push_back("hidden@" + std::to_string(world().time().frameCount));
                co_await WaitUntil(shown, Ask::WhenWoken);
                log.push_back("shown@" + std::to_string(world().time().frameCount));
            }
        }
    };
    Driver d;
    World& w = d.world();
    Entity& parent = w.CreateEntity("parent");
    SpriteRenderer& r = Place(w, "body", {}, Square(1), &parent.transform());
    Watcher* watchers[2];
    for (Watcher*& watcher : watchers) {
        watcher = &w.CreateEntity("watcher").AddComponent<Watcher>();
        watcher->body = &r;
        r.WakeOnSwitch(watcher->StartRoutine(watcher->Run()));
    }
    d.Frames(30);
    r.SetEnabled(false);
    d.Frames(2);
    r.SetEnabled(true);
    d.Frames(2);
    parent.SetActive(false);
    d.Frames(2);
    r.SetEnabled(false);  // off under an inactive parent: still hidden, nothing to tell
    parent.SetActive(true);
    d.Frames(2);
    r.SetEnabled(true);
    d.Frames(2);
    w.Destroy(r.entity());  // gone at the end of frame 41
    d.Frames(2);
    const std::vector<std::string> expected{"hidden@31", "shown@33", "hidden@35", "shown@39", "hidden@42"};
    for (const Watcher* watcher : watchers) {
        EXPECT_EQ(watcher->log, expected);
        EXPECT_LT(watcher->asks, 16) << "asked only after switches, not each of 40 frames";
    }
}
