/*
 * Checks which element receives a press, release or click when canvases, siblings, overlays and
 * the surface behind them compete for the same point. Recorder components append their id and the
 * event to one shared log, so a single comparison covers who was called, in what order, and that
 * nobody else with a recorder was. The fixture gives the surface a recorder too, so a press that
 * falls through the interface shows up in the log, and an empty log means it was swallowed. Tests
 * that tap more than once clear the log in between when they want to judge the later taps alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_surface.h"
#include "engine/ui/ui_system.h"
#include "ui_fixture.h"

using namespace eng;

namespace {

// Global so that recorders on different entities write into one sequence. It outlives a single
// test, which is why the fixture's constructor empties it.
std::vector<std::string> g_log;

// Being both a component and a pointer handler lets it sit on any entity and receive that entity's
// events. It ignores the event data and logs only the id and the kind of event.
struct Recorder : Component, PointerHandler {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void OnPointerDown(const PointerData&) override { g_log.push_back(id + ".down"); }
    void OnPointerUp(const PointerData&) override { g_log.push_back(id + ".up"); }
    void OnPointerClick(const PointerData&) override { g_log.push_back(id + ".click"); }
};

using Log = std::vector<std::string>;

class EventSystemTest : public ui_testing::UIFixture {
protected:
    EventSystemTest() {
        g_log.clear();
        Entity& s = world().CreateEntity("surface");
        surface = &s.AddComponent<UISurface>();
        s.AddComponent<Recorder>("surface");
    }
    // A panel with a recorder; centre and size in canvas units.
    Entity& Target(const std::string& id, Vec2 centre, Vec2 size, Entity* parent = nullptr) {
        Entity& e = Panel(id, parent, centre, size).entity();
        e.AddComponent<Recorder>(id);
        return e;
    }
    void Tap(Vec2 units) {
        d.Tap(Px(units));
    }
    UISurface* surface = nullptr;
};

TEST_F(EventSystemTest, LaterSiblingIsOnTopAndSiblingOrderCanChange) {
    Target("a", {400, 400}, {400, 400});
    Entity& b = Target("b", {600, 600}, {400, 400});
    // Panel a covers 200..600 and b covers 400..800 on both axes, so (500, 500) lies in both and
    // (300, 300) in a alone.
    Tap({500, 500});  // both
    Tap({300, 300});  // only a
    EXPECT_EQ(g_log, (Log{"b.down", "b.up", "b.click", "a.down", "a.up", "a.click"}));
    g_log.clear();
    // Moving b to the front of the sibling list puts it beneath a, so the same point now belongs
    // to a.
    b.transform().SetAsFirstSibling();
    Tap({500, 500});
    EXPECT_EQ(g_log, (Log{"a.down", "a.up", "a.click"}));
}

TEST_F(EventSystemTest, HigherSortOrderCanvasWinsAndWorldCanvasesLieBeneath) {
    Entity& topCanvas = world().CreateEntity("top");
    topCanvas.AddComponent<Canvas>().sortOrder = 5;
    Target("popup", {540, 960}, {200, 200}, &topCanvas);
    Target("hud", {540, 960}, {400, 400});  // default canvas, order 0, made later
    Tap({540, 960});
    EXPECT_EQ(g_log, (Log{"popup.down", "popup.up", "popup.click"}));

    g_log.clear();
    // With the popup's canvas inactive the tap falls to hud. The world space canvas takes pointers
    // and has a far higher sort order, yet hud still gets the event.
    topCanvas.SetActive(false);
    Entity& worldCanvas = world().CreateEntity("bubble");
    auto& wc = worldCanvas.AddComponent<Canvas>();
    wc.mode = CanvasMode::WorldSpace;
    wc.sortOrder = 100;
    wc.SetReceivesPointer(true);
    Tap({540, 960});
    EXPECT_EQ(g_log, (Log{"hud.down", "hud.up", "hud.click"}));
}

TEST_F(EventSystemTest, OverlayBlocksWhatLiesBeneathUnlessItLetsPointersThrough) {
    Target("button", {540, 960}, {300, 300});
    struct Case {
        const char* name;
        bool raycastTarget;
        bool groupBlocks;
        bool active;
        // An empty log also rules out the surface, so the first case shows that the press is
        // swallowed and not passed down to the map.
        Log expected;
    } cases[] = {
        {"catching overlay swallows the press", true, true, true, {}},
        {"group not blocking", true, false, true, {"button.down", "button.up", "button.click"}},
        {"image not a raycast target", false, true, true, {"button.down", "button.up", "button.click"}},
        {"overlay inactive", true, true, false, {"button.down", "button.up", "button.click"}},
    };
    for (const Case& c : cases) {
        g_log.clear();
        Image& overlay = Panel("overlay", nullptr, {540, 960}, {1080, 1920});
        overlay.color = Color::Clear();  // invisible still blocks
        overlay.raycastTarget = c.raycastTarget;
        overlay.entity().AddComponent<CanvasGroup>().blocksRaycasts = c.groupBlocks;
        overlay.entity().SetActive(c.active);
        Tap({540, 960});
        EXPECT_EQ(g_log, c.expected) << c.name;
        // An overlay left over from one case would still cover the button in the next, so each is
        // destroyed and a frame is run before another is made.
        world().Destroy(overlay.entity());
        d.Frames(1);
    }
}

TEST_F(EventSystemTest, ReleaseGoesToThePressedElementAndClickNeedsTheSameElement) {
    Target("a", {300, 960}, {200, 200});
    Target("b", {800, 960}, {200, 200});
    d.Press(Px({300, 960}));
    d.Frames(1);
    d.Move(Px({800, 960}));
    d.Release(Px({800, 960}));
    d.Frames(1);
    // The release over b is reported to a, which took the press. Neither gets a click, and b hears
    // nothing at all.
    EXPECT_EQ(g_log, (Log{"a.down", "a.up"}));

    g_log.clear();
    d.Press(Px({300, 960}));
    d.Frames(1);
    d.Move(Px({800, 960}));
    d.Move(Px({310, 960}));  // back over a before letting go
    d.Release(Px({310, 960}));
    d.Frames(1);
    // Only the element under the release counts for a click, so leaving a for b and coming back to
    // 310, inside a's 200..400, still clicks.
    EXPECT_EQ(g_log, (Log{"a.down", "a.up", "a.click"}));
}

TEST_F(EventSystemTest, SurfaceGetsOnlyWhatNoElementCaught) {
    Target("button", {540, 960}, {200, 200});
    std::vector<Vec2> surfacePresses;
    surface->onPress.Add([&](const PointerData& p) { surfacePresses.push_back(p.position); });
    Tap({540, 960});
    Tap({100, 100});
    EXPECT_EQ(g_log, (Log{"button.down", "button.up", "button.click", "surface.down", "surface.up", "surface.click"}));
    // The handler reports positions in pixels, and the tap on the button adds none.
    EXPECT_EQ(surfacePresses, std::vector<Vec2>{Px({100, 100})});

    // A press on the map that ends over a button is still the map's release.
    g_log.clear();
    d.Press(Px({100, 100}));
    d.Frames(1);
    d.Release(Px({540, 960}));
    d.Frames(1);
    EXPECT_EQ(g_log, (Log{"surface.down", "surface.up"}));
    // Once released, the surface must no longer be remembered as the pressed entity.
    EXPECT_EQ(world().Service<EventSystem>().pressedEntity(0), nullptr);
}

TEST_F(EventSystemTest, SurfaceHandlerReadsPointerAndTouchesAsOfTheEvent) {
    struct TapReader : Component, PointerHandler {
        Vec2 pointerAtRelease;
        // Starts as Began, so the Ended expected below can only come from the handler having seen
        // a touch during the release.
        TouchPhase phaseAtRelease = TouchPhase::Began;
        void OnPointerUp(const PointerData&) override {
            // Reads the shared input state and not the event's own data: by the time the handler
            // runs, that state must already show this release.
            Input& in = world().Service<Input>();
            pointerAtRelease = in.pointerPosition();
            if (in.touchCount() > 0) phaseAtRelease = in.touches()[0].phase;
        }
    };
    auto& reader = surface->entity().AddComponent<TapReader>();
    d.Press({10, 10});
    d.Frames(1);
    d.Release({30, 40});
    d.Frames(1);
    // The release is away from the press at (10, 10), so an input state that lagged behind the
    // event would give the wrong position.
    EXPECT_EQ(reader.pointerAtRelease, Vec2(30, 40));
    EXPECT_EQ(reader.phaseAtRelease, TouchPhase::Ended);
}

TEST_F(EventSystemTest, LabelPassesPressUpToItsButtonAndDisabledButtonsStillSwallow) {
    Image& img = Panel("button", nullptr, {540, 960}, {300, 120});
    auto& button = img.entity().AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    UIRect& label = Element("label", &img.entity(), {150, 60}, {280, 100});
    // The text covers the tapped centre but handles no clicks itself, so the press has to climb to
    // the parent for the button to count it.
    label.entity().AddComponent<Text>().text = "Buy";
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    Tap({540, 960});
    // The two ways of switching off are tried one at a time: first the button's own flag, then a
    // group's flag with the button's turned back on.
    img.entity().AddComponent<CanvasGroup>().interactable = false;
    button.interactable = true;
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(g_log.empty());  // nothing reached the map
}

TEST_F(EventSystemTest, PressedButtonIsTintedUntilReleased) {
    Image& img = Panel("button", nullptr, {540, 960}, {300, 120});
    auto& button = img.entity().AddComponent<Button>();
    d.Press(Px({540, 960}));
    d.Frames(1);
    EXPECT_TRUE(button.isPressed());
    // The tint is applied to the image on the button's own entity.
    EXPECT_EQ(img.tint, button.pressedColor);
    d.Release(Px({540, 960}));
    d.Frames(1);
    EXPECT_EQ(img.tint, button.normalColor);
    button.interactable = false;
    // The disabled colour is checked after a frame, not straight after the flag is cleared.
    d.Frames(1);
    EXPECT_EQ(img.tint, button.disabledColor);
}

TEST_F(EventSystemTest, DisabledCanvasLetsTapsThroughAndIsOverInterfaceFollows) {
    Target("hud", {540, 960}, {400, 400});
    EventSystem& events = world().Service<EventSystem>();
    EXPECT_TRUE(events.IsOverInterface(Px({540, 960})));
    canvas->SetEnabled(false);
    // No frame runs between disabling the canvas and asking, so the query has to look at the
    // present state and not at a cached one.
    EXPECT_FALSE(events.IsOverInterface(Px({540, 960})));
    Tap({540, 960});
    EXPECT_EQ(g_log, (Log{"surface.down", "surface.up", "surface.click"}));
}

}  // namespace
