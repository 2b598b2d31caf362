// The newcomer and merchant panels as the desktop's painter draws them in the play scene, with the
// real font: the newcomer's choice between two cards (before and after a pick) and the merchant's
// stall. No two texts of the newcomer panel overlap and none lies on a card it does not belong
// to; the choice shows on the cards; the merchant's stretched stall keeps its header, offers and
// wares inside the window and the window on the screen; a coin fly bursts sparkles where it
// starts; the throne's unlock shows a throne. With VILLAGE_PICTURES_DIR set, each picture is
// written there as a PNG (newcomer_one.png, newcomer_choose.png, newcomer_chosen.png,
// merchant_panel.png, coin_burst.png, dailyman_throne.png).
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/sdl_painter.h"
#include "engine/backends/sdl/sdl_screenshot.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/text_metrics.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/save_data.h"
#include "game/foundation/unlock_list.h"
#include "game/presentation/animator_controller.h"
#include "game/presentation/ui_coin_fly_effect.h"
#include "game/requests/deck_step_runner.h"
#include "game/requests/request_panel.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/visitors/dailyman_panel.h"
#include "game/visitors/merchant_panel.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wandering_worker_bubble_pooling.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"

namespace {

using game::Request_Panel;
using game::Worker_Group_Type;
using testing_support::Play_Run;

constexpr int kW = 540, kH = 960;

class PanelPictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (TTF_Init() != 0) GTEST_SKIP() << "no font renderer: " << TTF_GetError();
        ttf = true;
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(surface);
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_TRUE(renderer);
        painter = std::make_unique<eng::SdlPainter>(renderer.get());
        eng::SdlTextCache& font = painter->texts();
        if (font.LineHeight(36) <= 0) GTEST_SKIP() << "the desktop font is not installed";
        eng::TextMetrics::Install(
            [&font](std::string_view s, float size, bool bold) { return font.Width(s, size, bold); },
            [&font](float size) { return font.LineHeight(size); });
        run = std::make_unique<Play_Run>(std::nullopt, Play_Run::Drawing::EveryFrame);
        run->driver.world().Service<eng::Screen>().SetSize(kW, kH);
    }
    void TearDown() override {
        run.reset();
        painter.reset();
        eng::TextMetrics::Install({}, {});
        if (ttf) TTF_Quit();
    }
    // Draws the last frame; writes it when pictures are asked for.
    void Paint(const std::string& file) {
        painter->Draw(run->driver.world());
        SDL_RenderFlush(renderer.get());
        if (const char* dir = std::getenv("VILLAGE_PICTURES_DIR")) {
            const std::string error = eng::WriteScreenshot(renderer.get(), std::string(dir) + "/" + file);
            EXPECT_EQ(error, "");
        }
    }
    // The bubble in use over a visitor of that class, once it shows (at most two minutes).
    game::Wandering_Worker_Bubble* WaitForBubble(Worker_Group_Type type) {
        for (int i = 0; i < 1200; ++i) {
            if (auto* pool = game::Wandering_Worker_Bubble_Pooling::Of(run->world()))
                for (const eng::Ref<eng::Entity>& e : pool->inUsed) {
                    auto* b = e ? e->GetComponent<game::Wandering_Worker_Bubble>() : nullptr;
                    game::Worker* first = b ? b->m_FirstWorker() : nullptr;
                    if (b && b->IsBubbleEnable() && first && first->worker_Group_Type == type) return b;
                }
            run->driver.Seconds(0.1);
        }
        return nullptr;
    }
    static eng::Rect ScreenRect(const eng::Entity& e) { return e.GetComponent<eng::UIRect>()->screenRect(); }

    bool ttf = false;
    eng::SdlSurfacePtr surface;
    eng::SdlRendererPtr renderer;
    std::unique_ptr<eng::SdlPainter> painter;
    testing_support::TempDataFolder folder;
    std::unique_ptr<Play_Run> run;
};

bool Under(const eng::Entity& e, const eng::Entity* root) {
    for (const eng::Transform* t = &e.transform(); t; t = t->parent())
        if (root && &t->entity() == root) return true;
    return false;
}

// The texts shown in the sub-panel: none overlaps another, and a text on neither card keeps off both.
void ExpectTextsApart(const Request_Panel& p) {
    struct Shown {
        const eng::Text* text;
        eng::Rect rect;
    };
    std::vector<Shown> shown;
    // The free form of Hire lies over the plain one, which is not seen then.
    const bool free = p.newWorker.objYesFree->activeInHierarchy();
    for (const eng::Text* t : p.newWorker.root->GetComponentsInChildren<eng::Text>(false))
        if (!t->text.empty() && t->entity().activeInHierarchy() &&
            !(free && Under(t->entity(), p.newWorker.objYesEnough.get())))
            shown.push_back({t, t->entity().GetComponent<eng::UIRect>()->screenRect()});
    ASSERT_GE(shown.size(), 4u);
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i].rect.Overlaps(shown[j].rect))
                << "'" << shown[i].text->text << "' and '" << shown[j].text->text << "' overlap";
    for (const Shown& s : shown)
        for (const eng::Ref<eng::Button>& card : {p.btnLeftWorker, p.btnRightWorker}) {
            if (!card->entity().activeInHierarchy() || Under(s.text->entity(), &card->entity())) continue;
            EXPECT_FALSE(s.rect.Overlaps(card->entity().GetComponent<eng::UIRect>()->screenRect()))
                << "'" << s.text->text << "' lies on a card";
        }
}

TEST_F(PanelPictureTest, TheNewcomersChoiceShowsTwoCardsAndThePick) {
    run->settings().isAutomaticOrder = true;  // hires the first pair of a new game
    ASSERT_TRUE(run->UntilReady());
    game::Save_Data& world = *run->save().GetWorldData();
    // Until the first pair is hired and nobody else waits at the King.
    auto settled = [&] {
        return world.save_Workers.GetWorkerCount() >= 2 && game::King::Of(run->world())->newcomerWorkers.empty();
    };
    for (int i = 0; i < 600 && !settled(); ++i) run->driver.Seconds(1);
    ASSERT_TRUE(settled());
    run->settings().isAutomaticOrder = false;
    auto* deck = run->driver.world().FindFirst<game::Deck_Step_Runner>();
    ASSERT_TRUE(deck && deck->m_CurrentStepOfPlayingDeck());
    game::Deck_Step_Runner::onNewWorker.Invoke(*deck->m_CurrentStepOfPlayingDeck(), true,
                                               Worker_Group_Type::Hunter, Worker_Group_Type::Builder);
    game::Wandering_Worker_Bubble* bubble = WaitForBubble(Worker_Group_Type::Hunter);
    if (!bubble) bubble = WaitForBubble(Worker_Group_Type::Builder);
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(run->driver.TapObject(*bubble->objNormalTapListener));
    run->driver.Seconds(0.6);  // the panel's show
    Request_Panel& p = *Request_Panel::Of(run->world());
    ASSERT_TRUE(p.newWorker.root->activeInHierarchy());
    ASSERT_EQ(p.allWanderingWorker.size(), 2u);
    Paint("newcomer_choose.png");
    EXPECT_EQ(p.selectNewWorkerIndex, -1);
    EXPECT_EQ(p.txtNewWorkerDescription->text, "CHOOSE");
    EXPECT_TRUE(p.middleNonSelect->activeInHierarchy());
    EXPECT_FALSE(p.newWorkerYesButton->activeSelf()) << "nothing to hire until one is chosen";
    EXPECT_NEAR(ScreenRect(p.newWorkerNoButton->entity()).center().x, kW / 2.0f, 2)
        << "Decline alone, in the middle";
    EXPECT_TRUE(p.objPleaseSelectTutorial->activeSelf()) << "the first pair ever";
    ExpectTextsApart(p);

    ASSERT_TRUE(run->driver.TapUI(p.btnRightWorker->entity()));
    run->driver.Seconds(0.6);  // the select bubble's pop
    Paint("newcomer_chosen.png");
    EXPECT_EQ(p.selectNewWorkerIndex, 1);
    const game::Worker_Group_Type chosen = p.allWanderingWorker[1]->worker_Group_Type;
    EXPECT_EQ(p.txtNewWorkerDescription->text, std::string(game::NameOf(chosen)));
    EXPECT_FALSE(p.middleNonSelect->activeInHierarchy());
    EXPECT_TRUE(p.middleClassIcon->enabled() && p.middleClassIcon->sprite);
    EXPECT_NEAR(p.rightSideSelectBubbleAnim->transform().localScale().x, 1, 0.01f)
        << "the pick's bubble popped";
    EXPECT_EQ(p.leftSideSelectBubbleAnim->transform().localScale().x, 0) << "the other has none";
    EXPECT_EQ(p.rightSide->transform().localScale().x, p.normalSize);
    EXPECT_EQ(p.leftSide->transform().localScale().x, p.smallerSize);
    EXPECT_TRUE(p.rightSideImages[0]->enabled() && !p.leftSideImages[0]->enabled())
        << "the glow is the pick's";
    EXPECT_EQ(p.imgNewWorkerClass[1]->color, eng::Color::White());
    EXPECT_EQ(p.imgNewWorkerClass[0]->color, p.colorNewWorkerNotSelected);
    EXPECT_TRUE(p.newWorkerYesButton->activeSelf());
    EXPECT_LT(ScreenRect(p.newWorkerNoButton->entity()).center().x, kW / 2.0f - 50)
        << "Decline moves aside for Hire";
    EXPECT_FALSE(p.objPleaseSelect->activeSelf());
    ExpectTextsApart(p);
}

// A new game's first newcomer comes alone: one card in the middle, already chosen, and Hire.
TEST_F(PanelPictureTest, ALoneNewcomerStandsChosenInTheMiddle) {
    ASSERT_TRUE(run->UntilReady());
    game::Wandering_Worker_Bubble* bubble = WaitForBubble(Worker_Group_Type::Hunter);
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(run->driver.TapObject(*bubble->objNormalTapListener));
    run->driver.Seconds(0.6);
    Request_Panel& p = *Request_Panel::Of(run->world());
    ASSERT_EQ(p.allWanderingWorker.size(), 1u);
    Paint("newcomer_one.png");
    EXPECT_EQ(p.selectNewWorkerIndex, 0);
    EXPECT_NEAR(ScreenRect(*p.leftSide).center().x, kW / 2.0f, 2) << "the lone card stands in the middle";
    EXPECT_FALSE(p.rightSide->activeInHierarchy());
    EXPECT_FALSE(p.objNewWorker2Worker->activeInHierarchy());
    EXPECT_EQ(p.txt1NewWorkerDescription->text, "Hunter");
    EXPECT_TRUE(p.newWorkerYesButton->activeSelf());
    EXPECT_TRUE(p.leftSideShadow->activeSelf() && !p.rightSideShadow->activeSelf());
    ExpectTextsApart(p);
    // The class is named once, on the card's ribbon, and the card stands midway between the
    // medallion and the buttons (it once left 150 px empty under a second copy of the name).
    int named = 0;
    for (const eng::Text* t : p.newWorker.root->GetComponentsInChildren<eng::Text>(false))
        named += t->entity().activeInHierarchy() && t->text == "Hunter";
    EXPECT_EQ(named, 1);
    const eng::Rect card = ScreenRect(p.btnLeftWorker->entity());
    const eng::Rect medallion = ScreenRect(p.middleClassIcon->entity().transform().parent()->entity());
    const float above = medallion.y - card.yMax();
    const float below = card.y - p.newWorkerNoButton->screenRect().yMax();
    EXPECT_NEAR(above, below, 40) << "above the card " << above << " px, below it " << below << " px";
}

// The throne's unlock shows a drawn throne (it once showed the King).
TEST_F(PanelPictureTest, TheThronesUnlockShowsAThrone) {
    ASSERT_TRUE(run->UntilReady());
    game::Dailyman_Panel* panel = run->driver.world().FindFirst<game::Dailyman_Panel>();
    ASSERT_NE(panel, nullptr);
    const auto& kinds = game::Dailyman_Panel::kIllustrationKinds;
    const int throne = static_cast<int>(
        std::find(std::begin(kinds), std::end(kinds), game::Unlock_List::Unlock_Type::throne) -
        std::begin(kinds));
    panel->UpdateIllustration(throne);
    panel->OnPopPanel();
    run->driver.Seconds(1);
    Paint("dailyman_throne.png");
    EXPECT_EQ(panel->txtTitle->text, "The throne");
    const eng::Entity& picture = *panel->objIllustrations[static_cast<std::size_t>(throne)];
    ASSERT_TRUE(picture.activeInHierarchy());
    EXPECT_EQ(picture.GetComponent<eng::Image>()->sprite,
              run->driver.world().Service<eng::SpriteLibrary>().Find("throne"));
}

TEST_F(PanelPictureTest, TheMerchantsStretchedStallStaysOnTheScreen) {
    ASSERT_TRUE(run->UntilReady());
    game::Deck_Step_Runner::onMerchant.Invoke(
        game::Deck_Data::Data::Step::Visit(game::Deck_Data::Deck_Action::Merchant,
                                           Worker_Group_Type::Merchant),
        false, Worker_Group_Type::Hunter, Worker_Group_Type::Hunter);
    game::Wandering_Worker_Bubble* bubble = WaitForBubble(Worker_Group_Type::Merchant);
    ASSERT_NE(bubble, nullptr) << "the merchant came";
    ASSERT_TRUE(run->driver.TapObject(*bubble->objMerchantTapListener));
    run->driver.Seconds(0.6);
    game::Merchant_Panel& p = *game::Merchant_Panel::Of(run->world());
    ASSERT_TRUE(p.IsShow());
    Paint("merchant_panel.png");
    const eng::Rect screen{0, 0, kW, kH};
    const eng::Rect window = ScreenRect(p.rectTransformsWood[0]->entity());
    EXPECT_GE(window.y, screen.y - 1);
    EXPECT_LE(window.yMax(), screen.yMax() + 1) << "the stall's top on the screen";
    auto inside = [&](const eng::Entity& e, const std::string& what) {
        const eng::Rect r = ScreenRect(e);
        EXPECT_TRUE(r.x >= window.x - 1 && r.xMax() <= window.xMax() + 1 && r.y >= window.y - 1 &&
                    r.yMax() <= window.yMax() + 1)
            << what << " outside the stall";
    };
    for (const eng::Ref<game::Merchant_Item>& item : p.merchant_Items) inside(item->entity(), "an offer");
    for (const eng::Ref<eng::Entity>& piece : p.objsPiece)
        if (piece->activeSelf()) inside(*piece, "a piece");
    inside(p.btnNo->entity(), "No");
}

// Light sparkle pixels (the burst's pale gold) around a screen point, rows counted from the top.
int SparklesAround(const SDL_Surface& surface, eng::Vec2 at, int radius) {
    int n = 0;
    for (int row = kH - static_cast<int>(at.y) - radius; row < kH - static_cast<int>(at.y) + radius; ++row)
        for (int x = static_cast<int>(at.x) - radius; x < static_cast<int>(at.x) + radius; ++x) {
            if (row < 0 || row >= kH || x < 0 || x >= kW) continue;
            const auto* p = static_cast<const Uint8*>(surface.pixels) + row * surface.pitch + x * 4;
            n += p[0] > 180 && p[1] > 160 && p[2] < 170 && p[0] - p[2] > 50 && p[0] + 30 >= p[1];
        }
    return n;
}

TEST_F(PanelPictureTest, ACoinFlyBurstsSparklesWhereItStarts) {
    ASSERT_TRUE(run->UntilReady());
    run->driver.Seconds(1);
    const eng::Vec2 start{270, 300};
    Paint("before_burst.png");
    const int before = SparklesAround(*surface, start, 60);
    game::UI_Coin_Fly_Effect::onFlySpecificIcon(
        {.pos = {start.x, start.y, 0}, .amount = 5, .currencyType = game::Currency_Type::Gem});
    run->driver.Seconds(0.15);
    Paint("coin_burst.png");
    EXPECT_GT(SparklesAround(*surface, start, 60), before + 50) << "sparkles around the start";
}

}  // namespace
