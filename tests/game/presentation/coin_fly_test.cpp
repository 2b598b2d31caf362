/*
 * Flies currency icons from a point on the screen to the currency's place in the bar and follows
 * what their arrival does to the counter there. A grant goes into storage first and then starts a
 * flight; the first icon to land sets the counter going with the full amount, and the last one
 * settles it on what storage holds. The effect keeps flying icons in objectList and landed ones in
 * objectPool for reuse, so an empty list is the sign that all flights are over. The remaining
 * tests cover other destinations, throws to a target and the counter by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/particle_effect.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/currency_lerp.h"
#include "game/presentation/currency_lerp_helper.h"
#include "game/presentation/cut_in_resources_fly.h"
#include "game/presentation/ui_coin_fly_effect.h"
#include "game/presentation/ui_coin_fly_target.h"
#include "game/world/building_built.h"
#include "game/world/decoration_bonus.h"
#include "hud_fixture.h"

namespace {

using game::Currency_Type;
using game::UI_Coin_Fly_Effect;

// Fields stand in the order of the listeners' arguments, which the braced push_back calls rely on.
struct Arrival {
    float amount;
    bool isDouble;
    eng::Entity* target;
    bool isDecrease;
};

class CoinFlyTest : public hud_testing::HudFixture {
protected:
    // Builds the place and the effect as separate objects. No pointer joins them; they share only
    // the currency, so the effect, the marker and the counter must all name Stone.
    CoinFlyTest() {
        // The stone place in the bar, with its marker, counter and effect.
        place = &Element("StonePlace", nullptr, {300, 1850}, {200, 60}).entity();
        place->AddComponent<game::Cut_In_Resources_Fly>().currency_Type = Currency_Type::Stone;
        eng::Entity& fx = world().CreateEntity("StoneFly", &canvasEntity->transform());
        fx.AddComponent<eng::UIRect>().Stretch();
        effect = &fx.AddComponent<UI_Coin_Fly_Effect>();
        game::Resources_Data stone;
        stone.currency_Type = Currency_Type::Stone;
        stone.icon = "icon_stone";
        effect->currency = stone;
        text = &place->AddComponent<eng::Text>();
        helper = &place->AddComponent<game::Currency_Lerp_Helper>();
        counter = &place->AddComponent<game::Currency_Lerp>();
        counter->currencyType = Currency_Type::Stone;
        counter->m_Text = text;
        counter->currency_Lerp_Helper = helper;
        effect->onFirstUICoinFlyEffectArrived.Add(
            [this](float a, bool d, eng::Entity* t, bool dec) { firsts.push_back({a, d, t, dec}); });
        effect->onLastUICoinFlyEffectArrived.Add(
            [this](float a, bool d, eng::Entity* t, bool dec) { lasts.push_back({a, d, t, dec}); });
        d.Frames(1);  // the effect starts and the counter binds to it
    }

    // A grant: storage first, then the fly from the screen centre.
    void Grant(float amount, bool isDouble = false) {
        // Storage receives the doubled amount, while the flight carries the single amount and the
        // flag: 4 doubled stores 8 and sends 4. The cast drops fractions, so a grant of 0.5 would
        // store nothing.
        inventory().StoreResourcesInStorage(static_cast<int>(amount * (isDouble ? 2 : 1)), Currency_Type::Stone);
        effect->OnFlyRequest({270, 480, 0}, amount, Currency_Type::Stone, isDouble);
    }
    // Steps one frame at a time so that it stops on the frame that empties the list, and runs none
    // if nothing is flying. The limit is in simulated seconds. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    void UntilLanded(double limit = 10) {
        for (double t = 0; !effect->objectList.empty(); t += 1.0 / 60) {
            ASSERT_LT(t, limit);
            d.Frames(1);
        }
    }

    eng::Entity* place = nullptr;
    UI_Coin_Fly_Effect* effect = nullptr;
    eng::Text* text = nullptr;
    game::Currency_Lerp_Helper* helper = nullptr;
    game::Currency_Lerp* counter = nullptr;
    std::vector<Arrival> firsts, lasts;
};

// A fixed count above 0 replaces the number derived from the amount; 0 leaves it to the amount.
struct CountCase {
    float amount;
    bool isDouble;
    int fixed;
    int icons;
};

class IconCount : public CoinFlyTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(IconCount, FliesAtMostTheLimit) {
    const CountCase& c = GetParam();
    effect->OnFlyRequest({270, 480, 0}, c.amount, Currency_Type::Stone, c.isDouble, c.fixed);
    // Read before any frame runs, so the icons have to be created inside the request itself.
    EXPECT_EQ(static_cast<int>(effect->objectList.size()), c.icons);
}

// Small amounts give one icon per unit. 50 stops at 5 icons, or at 15 when doubled; a fixed 2 wins
// over an amount of 7; 0.4 still gets one icon, and 0 gets none.
INSTANTIATE_TEST_SUITE_P(Table, IconCount,
                         ::testing::Values(CountCase{3, false, 0, 3}, CountCase{50, false, 0, 5}, CountCase{50, true, 0, 15},
                                           CountCase{7, false, 2, 2}, CountCase{0.4f, false, 0, 1},
                                           CountCase{0, false, 0, 0}),
                         [](const ::testing::TestParamInfo<CountCase>& info) {
                             const CountCase& c = info.param;
                             // Tenths keep 0.4 and 0 apart and avoid a decimal point, which a test
                             // name may not contain.
                             return "amount" + std::to_string(static_cast<int>(c.amount * 10)) + "tenths" +
                                    (c.isDouble ? "_doubled" : "") + (c.fixed ? "_fixed" + std::to_string(c.fixed) : "") +
                                    "_gives" + std::to_string(c.icons);
                         });

TEST_F(CoinFlyTest, FirstArrivalCountsUpAndLastSettlesOnStorage) {
    Grant(3);
    EXPECT_EQ(effect->objectList.size(), 3u);
    while (firsts.empty()) d.Frames(1);
    // One report for the flight and not one per icon, carrying the whole amount of 3.
    EXPECT_EQ(firsts.size(), 1u);
    EXPECT_FLOAT_EQ(firsts[0].amount, 3);
    UntilLanded();
    ASSERT_EQ(lasts.size(), 1u);
    EXPECT_EQ(firsts.size(), 1u);
    // Landing only starts the last stretch of the count, so the text needs time to reach the
    // stored number.
    d.Seconds(1);
    EXPECT_EQ(text->text, "3");
    EXPECT_TRUE(effect->fireCounts.empty());
    EXPECT_EQ(effect->objectPool.size(), 3u);
    // The next fly reuses the pooled icons.
    const std::size_t made = place->world().entityCount();
    // Two icons are needed and three are pooled, so the world's entity count must not grow.
    Grant(2);
    EXPECT_EQ(place->world().entityCount(), made);
}

TEST_F(CoinFlyTest, IconsLandOnTheCurrencysPlace) {
    effect->lerpTimerUncertainty = {0, 0};
    Grant(1);
    // Taken while the icon is still flying, since landing removes it from this list. The pool
    // keeps the entity, which is why the pointer can be read afterwards.
    eng::Entity* icon = effect->objectList.front().get();
    UntilLanded();
    const eng::Rect placeRect = place->GetComponent<eng::UIRect>()->rect();
    EXPECT_NEAR(icon->GetComponent<eng::UIRect>()->anchoredPosition.x, placeRect.center().x, 1);
    EXPECT_NEAR(icon->GetComponent<eng::UIRect>()->anchoredPosition.y, placeRect.center().y, 1);
}

// Each fly bursts sparkles where it starts: the burst moves there, plays, and the interface
// draws its quads around that point until it ends.
TEST_F(CoinFlyTest, AFlyBurstsItsDecorParticleAtItsStart) {
    eng::Entity& e = world().CreateEntity("Burst", &effect->transform());
    auto& rect = e.AddComponent<eng::UIRect>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    auto& burst = e.AddComponent<eng::ParticleEffect>();
    burst.space = eng::ParticleSpace::Interface;
    burst.duration = 0.5f;
    e.AddComponent<eng::UIParticles>();
    effect->decorParticle = &burst;
    // The second start shows that the burst moves and plays again, and does not stay where the
    // first flight left it.
    for (eng::Vec2 start : {eng::Vec2{270, 480}, eng::Vec2{100, 700}}) {
        inventory().StoreResourcesInStorage(3, Currency_Type::Stone);
        effect->OnFlyRequest({start.x, start.y, 0}, 3, Currency_Type::Stone, false);
        d.Frames(1);
        ASSERT_TRUE(burst.isPlaying());
        EXPECT_NEAR(rect.screenRect().center().x, start.x, 1);
        EXPECT_NEAR(rect.screenRect().center().y, start.y, 1);
        std::vector<eng::DrawCommand> quads;
        // Collect returns the whole interface, so only elements whose graphic sits on the burst's
        // entity are drawn.
        for (const eng::UIElement& el : world().Service<eng::UISystem>().Collect())
            if (&el.graphic->entity() == &e) el.graphic->Draw(el, quads);
        ASSERT_EQ(static_cast<int>(quads.size()), burst.quadCount);
        // Much wider than the tolerance for the rect, because single quads spread out from the
        // centre.
        EXPECT_NEAR(quads.front().dest.center().x, start.x, 40) << "around the start";
        UntilLanded();
        EXPECT_FALSE(burst.isPlaying()) << "a short burst, over before the icons land";
    }
}

TEST_F(CoinFlyTest, DecorationAndBuildingFliesArriveWithTheirIcon) {
    // Raised through the static hook without naming an effect, so the effect has to pick out its
    // own currency: the Stone request adds 3 icons, and the Gem request below adds none.
    game::UI_Coin_Fly_Effect::onFlyWithIcon(
        {.pos = {270, 480, 0}, .amount = 3, .currencyType = Currency_Type::Stone, .icon = "icon_stone"});
    EXPECT_EQ(effect->objectList.size(), 3u);
    game::UI_Coin_Fly_Effect::onFlyWithIcon(
        {.pos = {270, 480, 0}, .amount = 2, .currencyType = Currency_Type::Gem, .icon = "icon_gem"});
    EXPECT_EQ(effect->objectList.size(), 3u);  // another currency's fly
    UntilLanded();
    EXPECT_EQ(lasts.size(), 1u);
}

TEST_F(CoinFlyTest, AGrantBelowOneIconStillReachesTheCounter) {
    // Stored by hand, because Grant would cut 0.5 down to 0. The counter must end on the stored 1
    // and not on the half that was flown.
    inventory().StoreResourcesInStorage(1, Currency_Type::Stone);
    effect->OnFlyRequest({270, 480, 0}, 0.5f, Currency_Type::Stone, false);
    UntilLanded();
    EXPECT_EQ(firsts.size(), 1u);
    EXPECT_EQ(lasts.size(), 1u);
    d.Seconds(1);
    EXPECT_EQ(text->text, "1");
}

TEST_F(CoinFlyTest, OverlappingFliesEachReportTheirFirstArrival) {
    Grant(10);
    while (firsts.empty()) d.Frames(1);
    ASSERT_FALSE(effect->objectList.empty());  // the first fly's other icons are still flying
    // Started while icons of the first flight are still in the air, so both flights share one
    // objectList and must keep separate track of their first arrivals.
    Grant(20);
    UntilLanded();
    ASSERT_EQ(firsts.size(), 2u);
    EXPECT_FLOAT_EQ(firsts[0].amount, 10);
    EXPECT_FLOAT_EQ(firsts[1].amount, 20);
    // The last arrival is reported once for both flights, when no icon is left; the text then
    // shows the stored 10 + 20.
    EXPECT_EQ(lasts.size(), 1u);
    d.Seconds(1);
    EXPECT_EQ(text->text, "30");
}

TEST_F(CoinFlyTest, DoubledFlyCountsTwiceTheAmount) {
    Grant(4, true);
    while (firsts.empty()) d.Frames(1);
    EXPECT_TRUE(firsts[0].isDouble);
    // The flight reports the single amount with its flag, and the counter does the doubling: 4 * 2
    // = 8.
    EXPECT_FLOAT_EQ(counter->targetAmount, 8);
}

TEST_F(CoinFlyTest, ThrowToATargetShrinksWithoutBurstAndEndsTheThrow) {
    int ends = 0;
    game::Cut_In_Resources_Fly::onResourcesFlyEnd.Add([&] { ++ends; });
    eng::Entity& target = Element("Worker", nullptr, {540, 400}, {50, 50}).entity();
    // A throw takes resources out of the bar, so no first arrival may start the counter upwards.
    // Its single icon reports only a last arrival, marked as a decrease and naming the target.
    place->GetComponent<game::Cut_In_Resources_Fly>()->ThrowResourcesTo(target);
    ASSERT_EQ(effect->objectList.size(), 1u);
    UntilLanded();
    EXPECT_TRUE(firsts.empty());
    ASSERT_EQ(lasts.size(), 1u);
    EXPECT_EQ(lasts[0].target, &target);
    EXPECT_TRUE(lasts[0].isDecrease);
    EXPECT_EQ(ends, 1);
    // The temporary destination must be cleared on landing, or the next grant would fly to the
    // worker instead of the bar.
    EXPECT_FALSE(effect->newEndPos);
}

TEST_F(CoinFlyTest, OtherCurrenciesAndIconlessCollectablesAreIgnored) {
    effect->OnFlyRequest({270, 480, 0}, 5, Currency_Type::Wood, false);
    EXPECT_TRUE(effect->objectList.empty());
    // From here the effect accepts collectables, but such a request must bring its own icon: the
    // first has none and is dropped, the second names one and sends 5.
    effect->isCollectable = true;
    UI_Coin_Fly_Effect::Request iconless;
    iconless.pos = {270, 480, 0};
    iconless.amount = 5;
    iconless.currencyType = Currency_Type::Collectable;
    effect->OnFireParticle(iconless);
    EXPECT_TRUE(effect->objectList.empty());
    effect->OnFireParticle({{270, 480, 0}, 5, Currency_Type::Collectable, false, 0, nullptr, false, false, "icon_key"});
    EXPECT_EQ(effect->objectList.size(), 5u);
}

TEST_F(CoinFlyTest, APanelTargetTakesOverWhileEnabled) {
    eng::Entity& panelCounter = Element("PanelStone", nullptr, {540, 960}, {100, 100}).entity();
    auto& target = panelCounter.AddComponent<game::UI_Coin_Fly_Target>();
    target.currencyType = Currency_Type::Stone;
    target.endPos = panelCounter.GetComponent<eng::UIRect>();
    // The target's fields were filled in after it was added, so switching the entity off and on
    // enables it again with currency and end position in place.
    panelCounter.SetActive(false);
    panelCounter.SetActive(true);
    EXPECT_EQ(effect->EndPosNewTarget(), target.endPos.get());
    effect->lerpTimerUncertainty = {0, 0};
    Grant(1);
    eng::Entity* icon = effect->objectList.front().get();
    UntilLanded();
    EXPECT_NEAR(icon->GetComponent<eng::UIRect>()->anchoredPosition.y, 960, 1);
    panelCounter.SetActive(false);
    // Switching the panel off withdraws its target, and later flights are free to use the bar
    // again.
    EXPECT_EQ(effect->EndPosNewTarget(), nullptr);
}

TEST_F(CoinFlyTest, HiddenPlaceSendsIconsToTheCollapseTarget) {
    eng::Entity& collapse = Element("Collapsed", nullptr, {100, 100}, {50, 50}).entity();
    collapse.AddComponent<game::UI_Coin_Fly_Collapse_Target>();
    place->SetActive(false);
    // The destination is looked up on each call, so hiding or showing the place takes effect at
    // once without telling the effect.
    EXPECT_EQ(effect->m_EndPos(), collapse.GetComponent<eng::UIRect>());
    place->SetActive(true);
    EXPECT_EQ(effect->m_EndPos(), place->GetComponent<eng::UIRect>());
}

TEST_F(CoinFlyTest, CounterSnapsThenCountsToTheSum) {
    counter->Increase(10);
    d.Frames(3);
    // After three frames the count is under way but not finished, which is the state the second
    // increase has to interrupt.
    EXPECT_GT(counter->currentAmount, 0);
    EXPECT_LT(counter->currentAmount, 10);
    counter->Increase(5);  // snaps to the first target, then counts on to the sum
    EXPECT_EQ(text->text, "10");
    // The sum builds on the earlier target, 10 + 5, and not on the partial number displayed when
    // the second increase came.
    EXPECT_FLOAT_EQ(counter->targetAmount, 15);
    d.Seconds(1);
    EXPECT_FALSE(counter->isCounting());
}

TEST_F(CoinFlyTest, SpendingShowsAtOnce) {
    inventory().StoreResourcesInStorage(40, Currency_Type::Stone);
    counter->Increase(40);
    d.Frames(2);
    // Only storage is told of the spending. The counter must notice by itself, stop its count and
    // show 40 - 15 = 25 before another frame runs.
    inventory().UseResourcesFromStorage(15, Currency_Type::Stone);
    EXPECT_FALSE(counter->isCounting());
    EXPECT_EQ(text->text, "25");
}

TEST_F(CoinFlyTest, InactiveCounterKeepsItsTarget) {
    place->SetActive(false);
    // An inactive counter cannot run its count, so the target is only remembered and the text
    // stays as it was.
    counter->Increase(7);
    EXPECT_FALSE(counter->isCounting());
    EXPECT_FLOAT_EQ(counter->targetAmount, 7);
    EXPECT_EQ(text->text, "0");
}

// Question marks need the option set, an amount of 0 and a currency not yet seen. The text is
// worked out inside ForceEndLerp, so it is called again after each change.
TEST_F(CoinFlyTest, UnseenCurrencyAtZeroShowsQuestionMarks) {
    counter->isQuestionShowable = true;
    counter->ForceEndLerp(0);
    EXPECT_EQ(text->text, "??");
    save->isStoneIconSeen = true;
    counter->ForceEndLerp(0);
    EXPECT_EQ(text->text, "0");
    // With the Stone flag cleared again, Wood still shows 0, so that flag must count for Stone
    // alone.
    counter->currencyType = Currency_Type::Wood;
    save->isStoneIconSeen = false;
    counter->ForceEndLerp(0);
    EXPECT_EQ(text->text, "0");
}

}  // namespace
