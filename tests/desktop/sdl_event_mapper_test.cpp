/*
 * Feeds hand-made SDL events to the event mapper and checks what comes out in a driven world:
 * touches, pointer events and application callbacks. Events go in through the fixture's Send, and
 * a driver frame then lets Input publish the touches that the tests read. Callbacks land in a
 * shared log, whose order is part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/sdl/sdl_event_mapper.h"
#include "engine/input/input.h"
#include "engine/scene/entity.h"
#include "support/driver.h"

using namespace eng;
using testing_support::Driver;

namespace {

// Writes application callbacks down as words in order; the log pointer has to be set before the
// first callback, since it is used unchecked.
struct AppLog : Component {
    std::vector<std::string>* log = nullptr;
    void OnAppPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void OnAppFocus(bool focused) override { log->push_back(focused ? "focus" : "blur"); }
    void OnAppQuit() override { log->push_back("quit"); }
};

// SDL_Event is a union, so the type decides which member is filled: motion for moves, button for
// presses and releases. The button argument is ignored for a move.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Finger positions are shares of the window from its top-left, 0 to 1, not pixels. The default
// device only has to differ from SDL_MOUSE_TOUCHID, which marks touches made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

struct SdlEventMapperTest : ::testing::Test {
    Driver driver;
    SdlEventMapper mapper;
    std::vector<std::string> appLog;
    std::vector<PointerEvent> pointer;

    void SetUp() override {
        // Window and drawing sizes are equal here, so one window point is one pixel.
        mapper.SetSizes(540, 960, 540, 960);
        driver.world().CreateEntity("log").AddComponent<AppLog>().log = &appLog;
        driver.world().Service<Input>().onPointer.Add([this](const PointerEvent& e) { pointer.push_back(e); });
        driver.Frames(1);
    }
    void Send(const SDL_Event& e) { mapper.Handle(e, driver.world()); }
    const std::vector<Touch>& touches() { return driver.world().Service<Input>().touches(); }
};

TEST_F(SdlEventMapperTest, OneClickIsOneTapAndSyntheticEventsAreDropped) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    Send(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));  // touch made from the mouse
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, 0, SDL_BUTTON_RIGHT));
    driver.Frames(1);
    // Three presses went in, but the synthetic finger and the right button add no touch.
    ASSERT_EQ(touches().size(), 1u);
    EXPECT_EQ(touches()[0].fingerId, 0);
    EXPECT_EQ(touches()[0].phase, TouchPhase::Began);
    // Bottom-left origin, pixel centres.
    EXPECT_FLOAT_EQ(touches()[0].position.x, 10.5f);
    // Row 20 from the top has its centre at 20.5, which is 939.5 from the bottom.
    EXPECT_FLOAT_EQ(touches()[0].position.y, 960 - 20.5f);

    Send(Mouse(SDL_MOUSEMOTION, 30, 20));
    Send(Mouse(SDL_MOUSEBUTTONUP, 30, 20));
    Send(Finger(SDL_FINGERUP, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));
    driver.Frames(1);
    ASSERT_EQ(touches().size(), 1u);
    EXPECT_EQ(touches()[0].phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(touches()[0].position.x, 30.5f);

    // A real touch and the mouse made from it: only the touch counts.
    pointer.clear();
    Send(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.25f));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID));
    Send(Finger(SDL_FINGERUP, 42, 0.5f, 0.25f));
    Send(Mouse(SDL_MOUSEBUTTONUP, 270, 240, SDL_TOUCH_MOUSEID));
    driver.Frames(1);
    ASSERT_EQ(pointer.size(), 2u);
    EXPECT_EQ(pointer[0].type, PointerEvent::Type::Press);
    EXPECT_EQ(pointer[1].type, PointerEvent::Type::Release);
    // A quarter of 960 down from the top is 240, so 720 up from the bottom.
    EXPECT_FLOAT_EQ(pointer[0].position.y, 720);
}

TEST_F(SdlEventMapperTest, FingersTakeTheLowestFreeIdAndTheMouseKeepsZero) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
    Send(Finger(SDL_FINGERDOWN, 9001, 0.2f, 0.2f));
    Send(Finger(SDL_FINGERDOWN, 77, 0.8f, 0.8f));
    driver.Frames(1);
    ASSERT_EQ(touches().size(), 3u);
    // Ids follow the order of arrival, not SDL's own finger numbers: 9001 gets 1 and 77 gets 2, as
    // the mouse holds 0.
    EXPECT_EQ(touches()[1].fingerId, 1);
    EXPECT_EQ(touches()[2].fingerId, 2);

    Send(Finger(SDL_FINGERUP, 9001, 0.2f, 0.2f));
    Send(Mouse(SDL_MOUSEBUTTONUP, 0, 0));
    // An ended touch is still listed in the frame that reports it; the second frame clears it away
    // before the list is counted again.
    driver.Frames(2);
    Send(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    Send(Finger(SDL_FINGERMOTION, 12345, 0.1f, 0.1f));  // never went down: ignored
    driver.Frames(1);
    ASSERT_EQ(touches().size(), 2u);
    // The finger still down keeps id 2 although 0 and 1 are free again; the new finger takes 0,
    // the lowest.
    EXPECT_EQ(touches()[0].fingerId, 2);
    EXPECT_EQ(touches()[1].fingerId, 0);
    EXPECT_FLOAT_EQ(touches()[1].position.x, 270);
}

TEST_F(SdlEventMapperTest, HighDensityScreensScaleWindowPointsToPixels) {
    mapper.SetSizes(540, 960, 1080, 1920);
    // Two pixels to a point: the centre of point 0 is 0.5 x 2 = 1 pixel in, and 1920 - 1 = 1919
    // up. Touch shares get no half-point shift, so 1 maps to the full 1080.
    EXPECT_FLOAT_EQ(mapper.FromWindow(0, 0).x, 1);
    EXPECT_FLOAT_EQ(mapper.FromWindow(0, 0).y, 1919);
    EXPECT_FLOAT_EQ(mapper.FromTouch(1, 1).x, 1080);
    EXPECT_FLOAT_EQ(mapper.FromTouch(1, 1).y, 0);
}

TEST_F(SdlEventMapperTest, ClosingTheWindowPausesBeforeQuittingOnce) {
    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(Window(SDL_WINDOWEVENT_CLOSE));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL sends its own quit after the last window closes; the log must not gain a second "quit"
    // from it.
    Send(quit);
    EXPECT_TRUE(driver.world().quitRequested());
    // No frame has run since the events went in, so the callbacks are made while the mapper
    // handles them.
    EXPECT_EQ(appLog, (std::vector<std::string>{"blur", "pause", "quit"}));
}

TEST_F(SdlEventMapperTest, MinimisePausesAndRestoreResumesOnce) {
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(mapper.paused());
    driver.Frames(1);
    Send(Window(SDL_WINDOWEVENT_RESTORED));
    Send(Window(SDL_WINDOWEVENT_RESTORED));  // also sent after un-maximising
    Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    driver.Frames(1);
    EXPECT_FALSE(mapper.paused());
    // Each doubled event counts once, and neither minimising nor restoring reports focus by
    // itself; "focus" comes from the focus event.
    EXPECT_EQ(appLog, (std::vector<std::string>{"pause", "resume", "focus"}));
    // Quitting while minimised pauses only once.
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    Send(Window(SDL_WINDOWEVENT_CLOSE));
    // The last pause is the minimise's; closing while already paused adds "quit" alone.
    EXPECT_EQ(appLog, (std::vector<std::string>{"pause", "resume", "focus", "pause", "quit"}));
}

}  // namespace
