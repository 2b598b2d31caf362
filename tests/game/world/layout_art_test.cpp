// The world objects built from the shipped layouts show their ground, obstacles and places.
#include "game/world/layout_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "game/foundation/world_signals.h"
#include "game/scenes/world_template.h"
#include "tests/support/map_fixture.h"

using namespace game;

namespace {

class LayoutArtTest : public map_test::Map_Fixture {
protected:
    // World number w (from 0) on a fresh scene, under a camera on the King as the play scene has
    // it, drawn (what is seen is worked out only for a world that draws).
    World_Layout Open(int w) {
        Reload();
        world().Service<eng::DrawList>();
        const std::string folder = std::string(VILLAGE_CONTENT_DIR) + "/worlds";
        World_Layout_Result loaded = LoadWorldLayout(folder + "/world" + std::to_string(w + 1) + ".json");
        EXPECT_TRUE(loaded.ok()) << loaded.error;
        eng::Entity& camera = world().CreateEntity("Main Camera");
        camera.SetTag(eng::Camera::kMainTag);
        camera.transform().SetPosition({loaded.layout.king.x, 20, loaded.layout.king.z});
        camera.AddComponent<eng::Camera>().orthographicSize = 8;
        RegisterWorldTemplates(world(), folder);
        EXPECT_NE(world().Instantiate("World_" + std::to_string(w)), nullptr);
        driver->Frames(1);
        return loaded.layout;
    }

    // The ground layer's pictures of a sprite; a ground tile counts with its variants ("_v1"...).
    std::vector<eng::SpriteRenderer*> Art(const std::string& sprite) {
        std::vector<eng::SpriteRenderer*> out;
        for (eng::SpriteRenderer* r : world().FindAll<eng::SpriteRenderer>(true))
            if (r->sprite && r->sortingLayerName == kGroundSortingLayer &&
                (r->sprite->name == sprite || r->sprite->name.rfind(sprite + "_v", 0) == 0))
                out.push_back(r);
        return out;
    }

    static bool Covers(const std::vector<eng::SpriteRenderer*>& tiles, eng::Vec2 p, bool visibleOnly) {
        for (const eng::SpriteRenderer* t : tiles)
            if ((!visibleOnly || t->isVisible()) && t->placement().viewRect.Contains(p)) return true;
        return false;
    }
};

// The camera's view at start lies on the world's own ground, drawn by a few tiles only, and the
// rim of the walkable disc is covered too.
TEST_F(LayoutArtTest, GroundFillsTheViewWithFewVisibleTiles) {
    for (int w = 0; w < 3; ++w) {
        SCOPED_TRACE("world " + std::to_string(w + 1));
        const World_Layout layout = Open(w);
        const std::vector<eng::SpriteRenderer*> tiles = Art(layout.ground.tile);
        ASSERT_FALSE(tiles.empty());
        const eng::Rect view = eng::Camera::Main()->GroundRect();
        for (eng::Vec2 p : {view.center(), eng::Vec2{view.x, view.y}, eng::Vec2{view.xMax() - 0.01f, view.yMax() - 0.01f}})
            EXPECT_TRUE(Covers(tiles, p, true)) << p.x << ", " << p.y;
        const auto visible = std::count_if(tiles.begin(), tiles.end(), [](auto* t) { return t->isVisible(); });
        EXPECT_LE(visible, 20);
        for (int i = 0; i < 24; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 24, r = layout.ground.radius - 0.05f;
            EXPECT_TRUE(Covers(tiles, {std::cos(a) * r, std::sin(a) * r}, false)) << "rim at " << i;
        }
        for (const eng::SpriteRenderer* t : tiles) EXPECT_EQ(t->transform().position().y, 0);
    }
}

// Every landmark, special place and obstacle of world 1 has its picture where the layout puts it,
// under the nodes' layer.
TEST_F(LayoutArtTest, PlacesAndObstaclesOfWorldOneAreDrawn) {
    const World_Layout layout = Open(0);
    auto drawnAt = [&](const std::string& sprite, eng::Vec3 at) {
        for (const eng::SpriteRenderer* r : Art(sprite))
            if (r->placement().viewRect.Contains(eng::ViewPoint(at))) return true;
        return false;
    };
    ASSERT_FALSE(layout.landmarks.empty());
    for (const Layout_Landmark& l : layout.landmarks) EXPECT_TRUE(drawnAt(l.sprite, l.position)) << l.name;
    for (const Layout_Special_Place& p : layout.specialPlaces) EXPECT_TRUE(drawnAt(SpecialPlaceSprite(p.kind), p.position)) << p.name;
    for (const Layout_Obstacle& o : layout.obstacles)
        EXPECT_TRUE(drawnAt(o.shape == Obstacle_Shape::Circle ? "water" : "cliff", o.center)) << o.name;
    EXPECT_TRUE(drawnAt("king", layout.king));
    auto& render = world().Service<eng::RenderService>();
    EXPECT_LT(render.SortingLayerIndex(kGroundSortingLayer), render.SortingLayerIndex(kNodeSortingLayer));
}

// The ground mixes a few variants of its tile, each cell always the same one, and covers the
// whole square the camera may show around the walkable disc.
TEST_F(LayoutArtTest, GroundVariesByCellTheSameWayAtEveryStart) {
    auto cells = [&](const World_Layout& layout) {
        std::map<std::pair<int, int>, std::string> out;
        for (const eng::SpriteRenderer* t : Art(layout.ground.tile)) {
            const eng::Vec3 p = t->transform().position();
            out[{static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.z))}] = t->sprite->name;
        }
        return out;
    };
    const World_Layout layout = Open(0);
    const auto first = cells(layout);
    std::map<std::string, int> uses;
    for (const auto& [cell, name] : first) ++uses[name];
    EXPECT_GE(uses.size(), 3u);
    for (const auto& [name, count] : uses) EXPECT_GT(count, static_cast<int>(first.size()) / 10) << name;
    EXPECT_EQ(cells(Open(0)), first);
    const std::vector<eng::SpriteRenderer*> tiles = Art(layout.ground.tile);
    const float r = layout.ground.radius - 0.05f;
    for (eng::Vec2 corner : {eng::Vec2{r, r}, eng::Vec2{-r, r}, eng::Vec2{r, -r}, eng::Vec2{-r, -r}})
        EXPECT_TRUE(Covers(tiles, corner, false)) << corner.x << ", " << corner.y;
}

// The design's ground colour of the world tints every ground tile once the world is ready.
TEST_F(LayoutArtTest, GroundTakesTheWorldsGroundColour) {
    const eng::Color tint{0.8f, 0.9f, 0.7f, 1};
    design->game_Database->baseMapGroundColors = {tint};
    const World_Layout layout = Open(0);
    World_Signals::onInit.Invoke();
    const std::vector<eng::SpriteRenderer*> tiles = Art(layout.ground.tile);
    ASSERT_FALSE(tiles.empty());
    for (const eng::SpriteRenderer* t : tiles) ASSERT_EQ(t->color, tint);
    for (const eng::SpriteRenderer* r : Art("king")) EXPECT_EQ(r->color, eng::Color::White());
}

}  // namespace
