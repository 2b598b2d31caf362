// The daily announcement and the King's notices on the King's scene with the HUD: a ready feature
// is staged in slow motion, a tap opens the panel, OK unlocks it and the King speaks its lines,
// each tap granting its reward; the next pending feature follows the speech, at once when a
// feature has nothing to say. A restart speaks what is left and stages what is pending again,
// but not a line already shown that grants nothing. The King's ribbon stands aside while a
// tutorial's finger points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/ui_coin_fly_effect.h"
#include "game/foundation/cinematic_state.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/debugger.h"
#include "game/foundation/play_scene_controller.h"
#include "game/foundation/save.h"
#include "game/foundation/tutorial_state.h"
#include "game/foundation/unlock_list.h"
#include "game/scenes/daily_unlocks.h"
#include "game/units/king.h"
#include "game/visitors/dailyman_controller.h"
#include "game/visitors/dailyman_panel.h"
#include "game/visitors/dailyman_text_hint.h"
#include "game/world/building_built.h"
#include "game/world/world_controller.h"
#include "support/log_capture.h"
#include "tests/support/king_fixture.h"

namespace {

using game::Dailyman_Controller;
using game::Dailyman_Panel;
using game::Dailyman_Text_Hint;
using game::Unlock_List;
using Line = Unlock_List::Data::Notification;

Unlock_List::Data Row(const char* feature, const char* trigger, std::vector<Line> lines = {}) {
    Unlock_List::Data r;
    r.isUse = true;
    r.unlockFeature = feature;
    r.trigger = trigger;
    r.title = std::string("The ") + feature;
    r.description = "first";
    r.description2 = "second";
    r.notifications = std::move(lines);
    return r;
}

class DailyUnlock : public king_test::King_Fixture {
  protected:
    void OnSceneBuilt() override {
        King_Fixture::OnSceneBuilt();
        BuildHud();
        world().CreateEntity("Dailyman_Controller").AddComponent<Dailyman_Controller>();
        game::BuildDailyUnlocks(world());
        controller = Dailyman_Controller::Of(world());
        panel = Dailyman_Panel::Of(world());
        hint = Dailyman_Text_Hint::Of(world());
        driver->Frames(1);
    }
    Unlock_List& List() { return design->game_Database->unlock_List; }
    void Ready(const char* feature) { Dailyman_Controller::ReadyToUnlock(*save, List(), feature); }
    void Confirm() {
        ASSERT_TRUE(panel->IsStaged());
        ASSERT_TRUE(driver->TapUI(*panel->objGroupCharacter));
        ASSERT_TRUE(panel->IsShow());
        ASSERT_TRUE(driver->TapUI(panel->btnOkay->entity()));
        driver->Seconds(2);  // the tap block lifts
    }
    void TapTheKingsBubble() {
        eng::Transform* tap = hint->objTextBubbleOnKing->transform().Find("Tap");
        ASSERT_TRUE(tap);
        ASSERT_TRUE(driver->TapObject(tap->entity()));
    }
    // The ribbon behind the King's words is drawn, and wide and tall enough for them.
    bool SpeechBackdropHoldsItsText() {
        const eng::Rect* ribbon = nullptr;
        const eng::Rect* words = nullptr;
        const std::vector<eng::UIElement> drawn = world().Service<eng::UISystem>().Collect();
        for (const eng::UIElement& e : drawn) {
            if (&e.graphic->entity() == hint->objTextBubbleOnKing.get()) ribbon = &e.screenRect;
            if (e.graphic == hint->txtInBubble.get()) words = &e.screenRect;
        }
        if (!ribbon || !words) return false;
        return ribbon->x <= words->x && ribbon->y <= words->y &&
               ribbon->x + ribbon->width >= words->x + words->width &&
               ribbon->y + ribbon->height >= words->y + words->height;
    }
    bool Shows(int illustration) {
        return panel->objIllustrations[static_cast<std::size_t>(illustration)]->activeSelf();
    }
    int Shown() {
        int n = 0;
        for (const auto& e : panel->objIllustrations) n += e->activeSelf();
        return n;
    }

    testing_support::LogCapture log;
    Dailyman_Controller* controller = nullptr;
    Dailyman_Panel* panel = nullptr;
    Dailyman_Text_Hint* hint = nullptr;
};

TEST_F(DailyUnlock, AnnouncedConfirmedSpokenAndTheNextFeaturesFollow) {
    List().datas = {Row("miner", "day 1",
                        {{"A miner!", "worker_miner", "DROP_WOOD", 5}, {"Stone!", "no_such_icon", "", 0}}),
                    Row("boar", ""), Row("throne", "", {{"Long live the King", "king", "DROP_GEM", 0}})};
    save->dayStackForDaily = 1;
    std::vector<std::string> staged, unlocked;
    Dailyman_Panel::onDailymanPanelShow.Add([&](const std::string& f) { staged.push_back(f); });
    Dailyman_Controller::onUnlock.Add([&](const std::string& f) { unlocked.push_back(f); });
    std::vector<float> flown;
    game::UI_Coin_Fly_Effect::onFlySpecificIcon.Add([&](const game::Coin_Flight& f) {
        EXPECT_EQ(f.currencyType, game::Currency_Type::Wood);
        flown.push_back(f.amount);
    });

    // Three ready in one frame: the first is staged, the game slowed to a tenth, and a walking
    // daily visitor's hint gives way to it.
    game::Daily_Unlocks::isUsing = true;
    Ready("miner");
    EXPECT_FALSE(game::Daily_Unlocks::isUsing.get());
    Ready("boar");
    Ready("throne");
    EXPECT_EQ(staged, std::vector<std::string>{"miner"});
    EXPECT_FLOAT_EQ(game::Debugger::speedChange(), game::Debugger::kSlowMotionSpeed);
    EXPECT_EQ(panel->txtDay->text, "Day 1");
    EXPECT_EQ(panel->txtTitle->text, "The miner");
    EXPECT_EQ(panel->txtDesc2->text, "second");
    EXPECT_TRUE(Shows(3)) << "the miner's picture";
    EXPECT_EQ(Shown(), 1);

    Confirm();
    EXPECT_EQ(unlocked, std::vector<std::string>{"miner"});
    EXPECT_EQ(save->unlockedFeatures, std::vector<std::string>{"miner"});
    EXPECT_FLOAT_EQ(game::Debugger::speedChange(), 1);
    EXPECT_FALSE(panel->objGroupCharacter->activeSelf());
    ASSERT_TRUE(hint->IsBubbleShowing());
    EXPECT_EQ(hint->txtInBubble->text, "A miner!");
    EXPECT_TRUE(SpeechBackdropHoldsItsText()) << "the speech draws on its ribbon, not on the grass";
    EXPECT_FALSE(hint->canvasAnotherBubble->activeSelf()) << "his other bubbles wait";
    EXPECT_EQ(staged.size(), 1u) << "the boar waits for the speech";

    const int wood = data().inventory.wood_Inventory.m_StorageAmount();
    TapTheKingsBubble();
    EXPECT_EQ(data().inventory.wood_Inventory.m_StorageAmount(), wood + 5);
    EXPECT_EQ(flown, std::vector<float>{5});
    EXPECT_EQ(hint->txtInBubble->text, "Stone!");
    EXPECT_FALSE(hint->imgIconInBubble->enabled()) << "an icon without a sprite shows none";
    TapTheKingsBubble();  // a line without a reward grants nothing
    EXPECT_EQ(flown.size(), 1u);
    EXPECT_FALSE(hint->IsBubbleShowing());
    EXPECT_TRUE(hint->canvasAnotherBubble->activeSelf());
    EXPECT_TRUE(save->dailyman_Text_Inventory.datas.empty());

    // The speech is over: the boar is staged; a row without a day shows day 0.
    EXPECT_EQ(staged, (std::vector<std::string>{"miner", "boar"}));
    EXPECT_EQ(panel->txtDay->text, "Day 0");
    EXPECT_EQ(panel->txtDayCopy->text, "0");
    // The boar has nothing to say: the throne follows without a tap on the King.
    Confirm();
    EXPECT_EQ(staged, (std::vector<std::string>{"miner", "boar", "throne"}));
    EXPECT_TRUE(panel->IsStaged());
    Confirm();
    EXPECT_EQ(unlocked, (std::vector<std::string>{"miner", "boar", "throne"}));
    EXPECT_EQ(hint->txtInBubble->text, "Long live the King");
    const int gems = data().inventory.gem_Inventory.m_StorageAmount();
    TapTheKingsBubble();  // a quantity of 0 grants nothing
    EXPECT_EQ(data().inventory.gem_Inventory.m_StorageAmount(), gems);
    EXPECT_FALSE(panel->IsStaged()) << "nothing is left to announce";
}

TEST_F(DailyUnlock, ARestartSpeaksTheLinesLeftAndStagesThePendingFeatureAgain) {
    List().datas = {Row("miner", "day 1"), Row("stamina", "day 2")};
    save->readyToUnlockedFeatures = {"miner", "stamina"};
    save->unlockedFeatures = {"miner"};
    save->dailyman_Text_Inventory.datas = {{"second line", "icon_stone", "", 0}, {"third line", "", "", 0}};
    Reload();
    std::vector<std::string> readied;
    Dailyman_Controller::onReadyToUnlock.Add([&](const std::string& f) { readied.push_back(f); });
    game::World_Controller::onInit.Invoke();
    EXPECT_EQ(readied, std::vector<std::string>{""}) << "one re-announcement, with no name";
    EXPECT_TRUE(panel->IsStaged());
    EXPECT_EQ(panel->txtTitle->text, "The stamina");
    ASSERT_TRUE(hint->IsBubbleShowing());
    EXPECT_EQ(hint->txtInBubble->text, "second line");
}

// News on show that grants nothing has been told: a save leaves it out, so a restart does not
// tell it again ("A miner is on the way!" when he is long here). A line with a reward waits for
// its tap, through saves and restarts, and so do the lines not yet shown.
TEST_F(DailyUnlock, ASaveLeavesOutALineShownThatGrantsNothing) {
    const Line news{"A miner is on the way!", "worker_miner", "", 0};
    const Line gift{"Wood for you", "", "DROP_WOOD", 5};
    save->dailyman_Text_Inventory.datas = {news, gift};
    hint->ShowFirstLine();
    ASSERT_EQ(hint->txtInBubble->text, news.notification);
    game::Play_Scene_Controller::onSaving.Invoke(world());
    EXPECT_EQ(save->dailyman_Text_Inventory.datas, std::vector<Line>{gift});

    // Played on, the tap on the news grants nothing and shows the gift, which a save keeps.
    const int wood = data().inventory.wood_Inventory.m_StorageAmount();
    TapTheKingsBubble();
    EXPECT_EQ(data().inventory.wood_Inventory.m_StorageAmount(), wood);
    ASSERT_TRUE(hint->IsBubbleShowing());
    EXPECT_EQ(hint->txtInBubble->text, gift.notification);
    game::Play_Scene_Controller::onSaving.Invoke(world());
    EXPECT_EQ(save->dailyman_Text_Inventory.datas, std::vector<Line>{gift});

    Reload();
    game::World_Controller::onInit.Invoke();
    ASSERT_TRUE(hint->IsBubbleShowing());
    EXPECT_EQ(hint->txtInBubble->text, gift.notification) << "the restart speaks the gift, not the news";
    TapTheKingsBubble();
    EXPECT_EQ(data().inventory.wood_Inventory.m_StorageAmount(), wood + 5);
    EXPECT_FALSE(hint->IsBubbleShowing());
    EXPECT_TRUE(save->dailyman_Text_Inventory.datas.empty());
}

TEST_F(DailyUnlock, NewsToldBeforeARestartIsNotToldAgain) {
    save->dailyman_Text_Inventory.datas = {{"A miner is on the way!", "worker_miner", "", 0}};
    hint->ShowFirstLine();
    game::Play_Scene_Controller::onSaving.Invoke(world());
    EXPECT_TRUE(save->dailyman_Text_Inventory.datas.empty());
    // Set aside by a finger with nothing after it, the told news ends the speech.
    game::Tutorial_State::onTapHintRequest.Invoke(game::King::Of(world())->transform().position());
    game::Tutorial_State::onTapHintHide.Invoke();
    EXPECT_FALSE(hint->IsBubbleShowing());
    EXPECT_TRUE(hint->canvasAnotherBubble->activeSelf()) << "his other bubbles are back";

    Reload();
    game::World_Controller::onInit.Invoke();
    EXPECT_FALSE(hint->IsBubbleShowing());
}

// A tutorial's finger pointing while the King speaks moves his ribbon aside, so it neither hides
// the target nor takes its tap; the line waits and comes back with the finger's end.
TEST_F(DailyUnlock, TheKingsRibbonStandsAsideWhileATutorialFingerPoints) {
    save->dailyman_Text_Inventory.datas = {{"a line", "", "", 0}};
    hint->ShowFirstLine();
    ASSERT_TRUE(hint->IsBubbleShowing());
    game::Tutorial_State::onTapHintRequest.Invoke(game::King::Of(world())->transform().position());
    EXPECT_FALSE(hint->IsBubbleShowing());
    hint->ShowFirstLine();  // a restart's speech waits as well
    EXPECT_FALSE(hint->IsBubbleShowing());
    EXPECT_FALSE(hint->canvasAnotherBubble->activeSelf()) << "the speech is not over";
    EXPECT_EQ(save->dailyman_Text_Inventory.datas.size(), 1u);
    game::Tutorial_State::onTapHintHide.Invoke();
    ASSERT_TRUE(hint->IsBubbleShowing());
    EXPECT_EQ(hint->txtInBubble->text, "a line");
    game::Tutorial_State::onTapHintHide.Invoke();  // a hide with no finger changes nothing
    EXPECT_TRUE(hint->IsBubbleShowing());
}

// The day's feature readied as the scene loads, and one readied while the intro plays, wait for
// its end: the banner and its slow motion would cover the intro's captions and hold it still.
TEST_F(DailyUnlock, AFeatureReadyBeforeOrDuringTheIntroIsStagedWhenTheIntroEnds) {
    // The first tutorial finished before (a new row starts unfinished; the second write ends it).
    for (int i = 0; i < 2; ++i)
        save->tutorial_Inventory.UpdateData(game::Tutorial_State::kFirstTutorial, 0, true);
    List().datas = {Row("miner", "day 1"), Row("stamina", "day 1")};
    Ready("miner");
    ASSERT_TRUE(panel->IsStaged());
    game::Cinematic_State::isUsing = true;
    game::Cinematic_State::onStartCutscene.Invoke();
    EXPECT_FALSE(panel->IsStaged());
    EXPECT_FALSE(game::Debugger::isSlowMotion.get());
    EXPECT_FALSE(panel->objGroupCharacter->activeSelf());
    Ready("stamina");
    EXPECT_FALSE(panel->IsStaged());
    game::Cinematic_State::isUsing = false;
    game::Cinematic_State::onEndCutscene.Invoke();
    EXPECT_TRUE(panel->IsStaged());
    EXPECT_TRUE(game::Debugger::isSlowMotion.get());
    EXPECT_EQ(panel->txtTitle->text, "The miner");
    EXPECT_TRUE(panel->objGroupCharacter->activeSelf());
}

// A new game: the intro ends and the first tutorial starts. The day's feature waits for the
// tutorial's last step (the banner would cover the newcomer's bubble), and so does one readied
// while the tutorial runs.
TEST_F(DailyUnlock, AFeatureReadyBeforeTheFirstTutorialIsStagedWhenItIsDone) {
    List().datas = {Row("miner", "day 1")};
    game::Cinematic_State::isUsing = true;
    game::Cinematic_State::onStartCutscene.Invoke();
    Ready("miner");
    game::Cinematic_State::isUsing = false;
    game::Cinematic_State::onEndCutscene.Invoke();
    EXPECT_FALSE(panel->IsStaged()) << "staged over the tutorial's first step";
    EXPECT_FALSE(game::Debugger::isSlowMotion.get());
    game::Tutorial_State::id = game::Tutorial_State::kFirstTutorial;
    game::Tutorial_State::isDone = false;
    Dailyman_Controller::onReadyToUnlock.Invoke("miner");  // a second call while the tutorial runs
    EXPECT_FALSE(panel->IsStaged());
    game::Tutorial_State::isDone = true;
    game::Tutorial_State::onTutorialDone.Invoke();
    EXPECT_TRUE(panel->IsStaged());
    EXPECT_EQ(panel->txtTitle->text, "The miner");
}

TEST_F(DailyUnlock, UnlockTakesTheFeaturesInTheOrderTheyBecameReady) {
    List().datas = {Row("miner", "day 1"), Row("boar", "day 1"), Row("throne", "day 1")};
    save->readyToUnlockedFeatures = {"boar", "miner", "throne"};
    save->unlockedFeatures = {"miner"};
    std::vector<std::string> unlocked, readied;
    Dailyman_Controller::onUnlock.Add([&](const std::string& f) { unlocked.push_back(f); });
    Dailyman_Controller::onReadyToUnlock.Add([&](const std::string& f) { readied.push_back(f); });
    game::World_Controller::onInit.Invoke();
    EXPECT_EQ(readied.size(), 1u);
    EXPECT_EQ(controller->m_UnlockFeature(), "boar");
    controller->Unlock();
    controller->Unlock();
    controller->Unlock();  // nothing pending: nothing changes, nothing is raised
    EXPECT_EQ(unlocked, (std::vector<std::string>{"boar", "throne"}));
    EXPECT_EQ(save->unlockedFeatures, (std::vector<std::string>{"miner", "boar", "throne"}));
    EXPECT_EQ(controller->m_UnlockFeature(), "");
}

TEST_F(DailyUnlock, TheExplorerComesWithTheVillageAndStaminaWithTheFirstHouse) {
    save->dayStackForDaily = 6;
    const auto ready = [&](const char* f) {
        const auto& r = save->readyToUnlockedFeatures;
        return std::find(r.begin(), r.end(), f) != r.end();
    };
    Tuning().explorerUnlockAtWorkerCount = 3;
    auto& workers = data().save_Workers;
    workers.AddWorker(game::Worker_Group_Type::Miner, false, "1", "G");
    workers.AddWorker(game::Worker_Group_Type::Miner, false, "2", "G");
    workers.AddWorker(game::Worker_Group_Type::Miner, false, "3", "G", false, true);
    game::King::onWorkerCapacityChange.Invoke(false);
    EXPECT_FALSE(ready("explorer")) << "an extra worker does not count";
    workers.AddWorker(game::Worker_Group_Type::Miner, false, "4", "G");
    game::King::onWorkerCapacityChange.Invoke(false);
    EXPECT_TRUE(ready("explorer"));

    game::Building_Built::onBuilt.Invoke();
    EXPECT_FALSE(ready("stamina")) << "no house yet";
    data().build_Order_Inventory.houseBuiltCount = 1;
    game::Building_Built::onBuilt.Invoke();
    EXPECT_TRUE(ready("stamina"));
}

TEST_F(DailyUnlock, TextsAndPicturesByIndex) {
    List().datas = {Row("miner", "day 1"), Row("stamina", "day 2"), Row("griffin", "day 3")};
    save->readyToUnlockedFeatures = {"griffin"};
    panel->UpdateTitle(-1);
    panel->UpdateIllustration(-1);
    EXPECT_EQ(panel->txtDay->text, "Day 3");
    EXPECT_EQ(Shown(), 0) << "a feature of no kind has no picture";
    panel->UpdateIllustration(5);
    EXPECT_TRUE(Shows(5));
    EXPECT_EQ(panel->txtTitle->text, "The stamina") << "a picture below 8 brings its row's texts";
    panel->UpdateIllustration(8);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(panel->txtTitle->text, "The stamina") << "8 leaves the texts";
    panel->UpdateTitle(42);
    EXPECT_EQ(panel->txtTitle->text, "");
    EXPECT_EQ(panel->txtDay->text, "Day 0");
}

// Each feature's picture is a drawing of its own: the throne's once showed the King himself.
TEST_F(DailyUnlock, EveryFeaturePictureHasItsOwnDrawing) {
    std::vector<const eng::Sprite*> seen;
    for (std::size_t i = 0; i < Dailyman_Panel::kIllustrations; ++i) {
        const eng::Image* picture = panel->objIllustrations[i]->GetComponent<eng::Image>();
        ASSERT_TRUE(picture && picture->sprite) << "picture " << i << " has no drawing";
        EXPECT_EQ(std::count(seen.begin(), seen.end(), picture->sprite.get()), 0) << "picture " << i;
        seen.push_back(picture->sprite.get());
    }
    const auto* throne =
        std::find(std::begin(Dailyman_Panel::kIllustrationKinds),
                  std::end(Dailyman_Panel::kIllustrationKinds), Unlock_List::Unlock_Type::throne);
    const std::size_t at = static_cast<std::size_t>(throne - std::begin(Dailyman_Panel::kIllustrationKinds));
    ASSERT_LT(at, Dailyman_Panel::kIllustrations);
    EXPECT_EQ(panel->objIllustrations[at]->GetComponent<eng::Image>()->sprite,
              world().Service<eng::SpriteLibrary>().Find("throne"));
}

}  // namespace
