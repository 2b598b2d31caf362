/*
 * Builds the demo's interface from entities under one canvas and ties it to the king and the first
 * walker. Data flows one way: DemoStatus reads the counts and the trip share in each late update
 * and writes them into the text and the dial. The Cheer button goes the other way, calling the
 * king's React() and raising the count kept in DemoStatus. Map taps take a separate path, through
 * the tap surface handed to the king here.
 */
#include "app/demo/demo_hud.h"

#include <string>

#include "engine/render/sprite_library.h"
#include "engine/scene/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_surface.h"
#include "game/scenes/hud_widgets.h"
#include "app/demo/demo_tap_target.h"
#include "app/demo/demo_walker.h"

namespace demo {
namespace {

// Keeps the status line in step with the counts.
class DemoStatus : public eng::Component {
public:
    eng::Ref<eng::Text> text;
    eng::Ref<DemoTapTarget> king;
    eng::Ref<DemoWalker> walker;
    eng::Ref<eng::Image> tripDial;
    // Counted here because React() serves map taps and the button alike, while the king's own
    // taps() counts map taps alone.
    int cheers = 0;

    void OnLateUpdate() override {
        // The line needs all three and otherwise keeps its last text; the dial is optional.
        if (!text || !king || !walker) return;
        if (tripDial) tripDial->SetFillAmount(walker->tripShare());
        text->text = "Taps <color=#ffd54a>" + std::to_string(king->taps()) + "</color>   Cheers <color=#ffd54a>" +
                     std::to_string(cheers) + "</color>   Trips <color=#8fd3ff>" +
                     std::to_string(walker->tripsDone()) + "</color>";
    }
};

// With both anchors equal the rect does not stretch with its parent, so size is its full size. The
// pivot is the same point, so position is the gap between matching points of the two: {1, 1} with
// {-40, -340} puts the dial's top right corner 40 left of and 340 below the canvas's.
eng::UIRect& Element(eng::World& world, const char* name, eng::Entity& parent, eng::Vec2 anchor, eng::Vec2 position,
                     eng::Vec2 size) {
    eng::Entity& e = world.CreateEntity(name, &parent.transform());
    auto& rect = e.AddComponent<eng::UIRect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// The game's HUD text, wrapping in its rect.
eng::Text& AddText(eng::Entity& e, const std::string& s, float size, eng::Alignment alignment) {
    eng::Text& text = game::hud::AddText(e, s, size, alignment);
    text.wrap = true;
    return text;
}

eng::Entity& AddBanner(eng::World& world, eng::Entity& canvas) {
    eng::Entity& banner = Element(world, "Banner", canvas, {0.5f, 1}, {0, 0}, {1080, 300}).entity();
    auto& shade = banner.AddComponent<eng::Image>();
    shade.color = {0.05f, 0.08f, 0.12f, 0.55f};
    // Lets presses on the shade through to the tap surface; the dial's two images do the same.
    shade.raycastTarget = false;
    eng::Entity& title = Element(world, "Title", banner, {0.5f, 1}, {0, -40}, {1000, 150}).entity();
    AddText(title,
            "<color=#ffd54a>Village</color> engine demo\n"
            "Tap the <color=#ff9e80>king</color> or press <color=#8fd3ff>Cheer</color>",
            54, eng::Alignment::UpperCenter);
    return banner;
}

// A round dial that fills clockwise as the walker gets on with its trip.
eng::Image& AddTripDial(eng::World& world, eng::Entity& canvas) {
    eng::Entity& dial = Element(world, "Trip Dial", canvas, {1, 1}, {-40, -340}, {150, 150}).entity();
    auto& back = dial.AddComponent<eng::Image>();
    back.color = {0.05f, 0.08f, 0.12f, 0.55f};
    back.raycastTarget = false;
    eng::Entity& fill = Element(world, "Fill", dial, {0.5f, 0.5f}, {0, 0}, {130, 130}).entity();
    auto& image = fill.AddComponent<eng::Image>();
    image.sprite = world.Service<eng::SpriteLibrary>().Find("button_round");
    image.fillMethod = eng::FillMethod::Radial360;
    image.raycastTarget = false;
    return image;
}

}  // namespace

void AddDemoInterface(eng::World& world, DemoTapTarget& king, DemoWalker& walker) {
    eng::Entity& surface = world.CreateEntity("Tap Surface");
    // The king subscribes to this surface in its OnStart, so it has to be set before that runs.
    king.surface = &surface.AddComponent<eng::UISurface>();

    eng::Entity& canvas = world.CreateEntity("Canvas");
    canvas.AddComponent<eng::Canvas>();
    eng::Entity& banner = AddBanner(world, canvas);
    eng::Entity& line = Element(world, "Status", banner, {0.5f, 0}, {0, 24}, {1000, 70}).entity();
    auto& status = line.AddComponent<DemoStatus>();
    // Starts empty; DemoStatus writes the first counts.
    status.text = &AddText(line, "", 44, eng::Alignment::LowerCenter);
    status.king = &king;
    status.walker = &walker;
    status.tripDial = &AddTripDial(world, canvas);

    eng::Entity& button = Element(world, "Cheer Button", canvas, {0.5f, 0}, {0, 90}, {512, 192}).entity();
    button.AddComponent<eng::Image>().sprite = world.Service<eng::SpriteLibrary>().Find("button_wide");
    auto& click = button.AddComponent<eng::Button>();
    eng::Entity& label = world.CreateEntity("Label", &button.transform());
    AddText(label, "Cheer!", 72, eng::Alignment::MiddleCenter);
    eng::Ref<DemoTapTarget> kingRef(king);
    eng::Ref<DemoStatus> statusRef(status);
    // The refs are captured by value and tested at each click, since the king or the status line
    // may be gone by then. They are tested apart, so a cheer still counts without the king.
    click.onClick.Add([kingRef, statusRef] {
        if (kingRef) kingRef->React();
        if (statusRef) ++statusRef->cheers;
    });
}

}  // namespace demo
