/*
 * Exercises the short-lived messages of the game: toasts, in-panel hints, speech and emoji
 * bubbles, and pooled pop-ups in the world. A driver steps the world in frames of 0.05 s, and the
 * cases judge a message's lifetime by when its object goes inactive. Slow motion is switched on in
 * two cases to tell messages that follow the game speed from those that do not. The save case ties
 * a failed write to the toast, which the save is never handed.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/debugger.h"
#include "game/presentation/base_panel.h"
#include "game/presentation/message_bubble.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/not_enough_cost_hint.h"
#include "game/presentation/world_pop_up.h"
#include "game/foundation/inventory.h"
#include "game/foundation/save.h"
#include "support/driver.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

using namespace game;

namespace {

class Toasts : public ::testing::Test {
protected:
    testing_support::Driver d{0.05f};  // 20 frames a second keeps the sums short
    eng::World& w() { return d.world(); }

    // The text sits on the pop-up object itself, and that object starts off, so its activeSelf
    // alone tells whether a toast is showing.
    Not_Enough_Cost& Toast() {
        auto& toast = w().CreateEntity("Not_Enough_Cost").AddComponent<Not_Enough_Cost>();
        toast.objPopUp = &w().CreateEntity("PopUp");
        toast.objPopUp->SetActive(false);
        toast.txtDescription = &toast.objPopUp->AddComponent<eng::Text>();
        return toast;
    }
    // Seconds until the toast's object goes off.
    double ShownFor(Not_Enough_Cost& toast) {
        double t = 0;
        // The 60 s cap ends the loop if a toast never goes off. Time is counted in whole frames of
        // 0.05 s, which is why the callers allow a tolerance of 0.06, just over one frame.
        while (toast.objPopUp->activeSelf() && t < 60) {
            d.Frames(1);
            t += 0.05;
        }
        return t;
    }
};

TEST_F(Toasts, ALaterToastReplacesTheFirstAndGetsItsFullTime) {
    Not_Enough_Cost& toast = Toast();
    EXPECT_EQ(Not_Enough_Cost::Of(d.world()), &toast);
    toast.Show("Need more land!");
    EXPECT_TRUE(toast.objPopUp->activeSelf());
    d.Seconds(0.5);
    toast.Show("Wait for tomorrow!");
    EXPECT_EQ(toast.txtDescription->text, "Wait for tomorrow!");
    // The second message came 0.5 s into the first. Had the old countdown carried on, about 1.0 s
    // would be left here instead of the full 1.5 s.
    EXPECT_NEAR(ShownFor(toast), 1.5, 0.06);

    // Slow motion stretches the toast tenfold.
    Debugger::SetSlowMotion(true);
    // ShownFor counts the driver's frames and not game time, so the same 1.5 s toast reads as 15
    // s.
    toast.ShowToastMessage("Builder not free!");
    EXPECT_NEAR(ShownFor(toast), 15, 0.06);

    // A second toast object does not take over.
    auto& other = w().CreateEntity("Other").AddComponent<Not_Enough_Cost>();
    EXPECT_NE(Not_Enough_Cost::Of(d.world()), &other);
}

// A save that cannot be written tells the player why; the next save point writes it after all.
TEST_F(Toasts, AFailedSaveIsShownAndTriedAgainAtTheNextSavePoint) {
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    Not_Enough_Cost& toast = Toast();
    Save save = Save::Shipped();
    ASSERT_TRUE(save.SaveNow());
    // The text of the good save is kept to prove later that the failed attempt did not touch the
    // file.
    const std::string kept = *folder.files().ReadText(Save::kSaveFile);
    // Returning false from the hook stops the write just before its rename, so the new content
    // never replaces the old file.
    folder.files().SetBeforeRename([](std::string_view) { return false; });
    save.gem = 9;
    EXPECT_FALSE(save.SaveNow());
    EXPECT_TRUE(toast.objPopUp->activeSelf());
    EXPECT_EQ(toast.txtDescription->text, "Progress could not be saved: interrupted before the rename");
    EXPECT_TRUE(log.Contains("Progress could not be saved: interrupted before the rename"));
    EXPECT_EQ(*folder.files().ReadText(Save::kSaveFile), kept);
    EXPECT_FALSE(save.mainSaveError.empty());

    folder.files().SetBeforeRename(nullptr);
    EXPECT_TRUE(save.SaveNow(false, true));  // the backup timer's save point
    EXPECT_TRUE(save.mainSaveError.empty());
    // This call was made for the backup, yet both files hold the same text, so the main save left
    // over from the failure was written along with it.
    EXPECT_EQ(*folder.files().ReadText(Save::kSaveFile), *folder.files().ReadText(Save::kBackupFile));
    // The gem count was changed before the failed attempt, so finding it here shows that the
    // failure lost nothing held in memory.
    EXPECT_NE(folder.files().ReadText(Save::kSaveFile)->find("\"gem\":9"), std::string::npos);
}

TEST_F(Toasts, AnInPanelHintGoesWhenAnyPanelHides) {
    auto& hint = w().CreateEntity("Hint").AddComponent<Not_Enough_Cost_Hint>();
    hint.obj = &w().CreateEntity("HintObj");
    hint.txt = &hint.obj->AddComponent<eng::Text>();
    // The second argument is the lifetime in seconds: the hint is still on at 1.9 s and off at 2.1
    // s.
    hint.SetText("Too tired!", 2);
    d.Seconds(1.9);
    EXPECT_TRUE(hint.obj->activeSelf());
    d.Seconds(0.2);
    EXPECT_FALSE(hint.obj->activeSelf());

    hint.SetText("Need 5 Stone", 2);
    Base_Panel::onHidePanel.Invoke();  // any panel, not only the hint's own
    EXPECT_FALSE(hint.obj->activeSelf());
    // Waits past the 2 s the second hint was given, so a countdown left over from it cannot bring
    // the object back unnoticed.
    d.Seconds(3);
    EXPECT_FALSE(hint.obj->activeSelf());
}

TEST_F(Toasts, BubblesCountPlainTimeAndStayWithoutOne) {
    eng::Entity& bubbleObj = w().CreateEntity("Bubble");
    auto& bubble = bubbleObj.AddComponent<Message_Bubble>();
    bubble.objBubblePointLeft = &w().CreateEntity("Pointer");
    bubble.txts = {&w().CreateEntity("T1").AddComponent<eng::Text>(), &w().CreateEntity("T2").AddComponent<eng::Text>()};
    Debugger::SetSlowMotion(true);  // bubbles ignore the game speed

    bubble.SetMessageBubble(true, "Hello", 1);
    EXPECT_TRUE(bubble.m_IsUsing());
    EXPECT_EQ(bubble.txts[1]->text, "Hello");
    // At slow motion's tenth of the speed the one-second bubble would last 10 s, so being gone
    // after 1.1 s proves that it counts unscaled time.
    d.Seconds(1.1);
    EXPECT_FALSE(bubbleObj.activeSelf());
    EXPECT_FALSE(bubble.objBubblePointLeft->activeSelf());
    // The end of a message also empties the texts and switches the pointer off, so nothing stale
    // shows when the bubble is next used.
    EXPECT_EQ(bubble.txts[0]->text, "");

    bubble.SetMessageBubble(true, "Stay", 1);
    bubble.SetMessageBubble(true, "Stay", 0);  // no end, even with a countdown running before
    // m_IsUsing reports a running countdown, not visibility: a bubble without an end is on screen
    // and still gives false.
    EXPECT_FALSE(bubble.m_IsUsing());
    d.Seconds(3);
    EXPECT_TRUE(bubbleObj.activeSelf());

    eng::Entity& emojiObj = w().CreateEntity("Emoji");
    auto& emoji = emojiObj.AddComponent<Emoji_Bubble>();
    eng::Entity& imgObj = w().CreateEntity("Img", &emojiObj.transform());
    imgObj.AddComponent<eng::UIRect>();
    emoji.imgs = {&imgObj.AddComponent<eng::Image>()};
    // The last argument, 40, becomes the image's anchored height while the emoji shows; it is back
    // at 0 once the bubble ends, so offsets do not add up over repeated use.
    emoji.SetEmojiBubble(true, Emoji_Bubble::EmojiType::Sad, 2, 1, 40);
    EXPECT_EQ(imgObj.GetComponent<eng::UIRect>()->anchoredPosition.y, 40);
    d.Seconds(2.1);
    EXPECT_FALSE(emojiObj.activeSelf());
    EXPECT_EQ(imgObj.GetComponent<eng::UIRect>()->anchoredPosition.y, 0);
}

// A speech bubble over a figure near or past an edge slides along so its whole box is seen; one
// in the middle stays centred over its figure, and one wider than the screen is centred on it.
TEST_F(Toasts, ABubbleInViewSlidesInFromTheScreensEdges) {
    eng::Entity& camObj = w().CreateEntity("Camera");
    camObj.SetTag(eng::Camera::kMainTag);
    auto& cam = camObj.AddComponent<eng::Camera>();
    cam.orthographicSize = 5;  // 960 px show 10 world units: 96 px a unit, 0.96 px an interface unit
    camObj.transform().SetPosition({0, 20, 0});
    const float screen = static_cast<float>(cam.pixelWidth());
    // The expected boxes are written around a screen middle of 270 by 480 pixels, so they mean
    // nothing at another screen size.
    ASSERT_EQ(screen, 540);
    eng::Entity& figure = w().CreateEntity("Figure");
    eng::Entity& speech = w().CreateEntity("Speech", &figure.transform());
    speech.AddComponent<eng::Canvas>().mode = eng::CanvasMode::WorldSpace;
    auto& rect = *speech.GetComponent<eng::UIRect>();
    auto& inView = speech.AddComponent<Bubble_In_View>();

    struct Case {
        const char* name;
        float figureX, figureZ;  // world units from the screen's middle
        float width;             // interface units; 100 high
        float left, bottom;      // screen pixels the box starts at
    };
    // Read from the component so that the expected edges follow its margin if that changes.
    const float m = inView.margin;
    // A box of 200 by 100 units is 192 by 96 px, so in the middle it starts at 270 - 96 = 174 and
    // 480 - 48 = 432. At x = -2.5 the figure stands at 30 px and a centred box would start at -66,
    // so it is pushed to the margin. The 700 unit box is 672 px wide, more than the 540 px screen,
    // and is centred on the screen, not on its figure.
    const Case cases[] = {
        {"middle", 0, 0, 200, 270 - 96, 480 - 48},
        {"left edge", -2.5f, 0, 200, m, 480 - 48},
        {"right edge", 2.5f, 0, 200, 540 - m - 192, 480 - 48},
        {"top edge", 0, 4.8f, 200, 270 - 96, 960 - m - 96},
        {"past the left edge", -4, 0, 200, m, 480 - 48},  // its line is read all the same
        {"past the top edge", 0, 6, 200, 270 - 96, 960 - m - 96},
        {"wider than the screen", -1, 0, 700, 270 - 336, 480 - 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        figure.transform().SetPosition({c.figureX, 0, c.figureZ});
        rect.sizeDelta = {c.width, 100};
        // The bubble follows its figure and corrects its place during the frame, so the box must
        // be read after it.
        d.Frames(1);
        const eng::Rect box = rect.screenRect();
        EXPECT_NEAR(box.x, c.left, 0.5f);
        EXPECT_NEAR(box.y, c.bottom, 0.5f);
        // World z runs up the screen, hence figureZ in the vertical coordinate.
        const eng::Vec2 figureAt{270 + 96 * c.figureX, 480 + 96 * c.figureZ};
        const bool figureSeen = figureAt.x >= 0 && figureAt.x <= 540 && figureAt.y >= 0 && figureAt.y <= 960;
        // A figure at x = -4 lies at -114 px. A box kept on the screen cannot also cover it, so
        // the overlap checks are skipped for such cases.
        if (!figureSeen) continue;
        EXPECT_LE(box.x, figureAt.x + 0.5f) << "the box stays over its figure";
        EXPECT_GE(box.x + box.width, figureAt.x - 0.5f);
        EXPECT_LE(box.y, figureAt.y + 0.5f);
        EXPECT_GE(box.y + box.height, figureAt.y - 0.5f);
    }
}

TEST_F(Toasts, PopUpsAreReusedInTheOrderTheyEnded) {
    w().RegisterTemplate("PopUp", [](eng::World& world) -> eng::Entity& {
        eng::Entity& e = world.CreateEntity("PopUp");
        auto& c = e.AddComponent<World_Pop_Up_Content>();
        c.txt = &e.AddComponent<eng::Text>();
        return e;
    });
    auto& pop = w().CreateEntity("Unload_Pop_Up").AddComponent<Unload_Pop_Up>();
    pop.prefab = "PopUp";
    EXPECT_EQ(Unload_Pop_Up::Of(d.world()), &pop);

    pop.ShowWorldPopUp({1, 0, 3.5f}, "+3");
    d.Seconds(0.2);
    pop.ShowWorldPopUp({2, 0, 3.5f}, "+4");
    d.Seconds(0.2);
    pop.ShowWorldPopUp({3, 0, 3.5f}, "+5");
    ASSERT_EQ(pop.inUsed.size(), 3u);
    // The plain pointer keeps the first pop-up's identity while its entry moves from inUsed to
    // notUsed and back.
    World_Pop_Up_Content* first = pop.inUsed[0].get();
    EXPECT_EQ(first->transform().position().x, 1);
    d.Seconds(1.5);
    EXPECT_TRUE(pop.inUsed.empty());
    ASSERT_EQ(pop.notUsed.size(), 3u);
    EXPECT_FALSE(first->entity().activeSelf());

    pop.ShowWorldPopUp({9, 0, 0}, "+1");
    ASSERT_EQ(pop.inUsed.size(), 1u);
    // The first to end is the first to be reused; a pool that took the latest one back would
    // return the third pop-up here.
    EXPECT_EQ(pop.inUsed[0].get(), first);
    EXPECT_EQ(first->txt->text, "+1");
    EXPECT_TRUE(first->entity().activeSelf());
    // Inactive objects are counted too, so a total of three shows that the fourth message created
    // no new object.
    EXPECT_EQ(w().FindAll<World_Pop_Up_Content>(true).size(), 3u);
}

}  // namespace
