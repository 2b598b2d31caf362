#pragma once
// A 540x960 screen with one screen canvas (1080x1920 units, half a pixel each), and helpers
// to hang elements under it.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "support/driver.h"

namespace ui_testing {

class UIFixture : public ::testing::Test {
protected:
    UIFixture() {
        world().Service<eng::Screen>().SetSize(540, 960);
        world().Service<eng::DrawList>();  // the tests read the frames' pictures
        canvasEntity = &world().CreateEntity("canvas");
        canvas = &canvasEntity->AddComponent<eng::Canvas>();
    }

    eng::World& world() { return d.world(); }

    // A fixed-size element: centre (in canvas units from the parent's lower-left) and size.
    eng::UIRect& Element(const std::string& name, eng::Entity* parent, eng::Vec2 centre, eng::Vec2 size) {
        eng::Entity& e = world().CreateEntity(name, &(parent ? parent : canvasEntity)->transform());
        auto& r = e.AddComponent<eng::UIRect>();
        r.anchorMin = r.anchorMax = {0, 0};
        r.anchoredPosition = centre;
        r.sizeDelta = size;
        return r;
    }
    // The same with an image that catches the pointer.
    eng::Image& Panel(const std::string& name, eng::Entity* parent, eng::Vec2 centre, eng::Vec2 size) {
        return Element(name, parent, centre, size).entity().AddComponent<eng::Image>();
    }
    // Canvas units to screen pixels on this screen.
    static eng::Vec2 Px(eng::Vec2 units) { return units * 0.5f; }

    testing_support::Driver d;
    eng::Entity* canvasEntity = nullptr;
    eng::Canvas* canvas = nullptr;
};

inline void ExpectRect(const eng::Rect& got, const eng::Rect& want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.width, want.width, tol);
    EXPECT_NEAR(got.height, want.height, tol);
}

}  // namespace ui_testing
