// The one-shot feature hints: each visitor's finger after its wait, unless the feature was used
// meanwhile; the starter pack's hint once per save and its end on the offer's time-out; the
// explorer's chain from the museum to the first treasure hole.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/scene/world.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/iap_inventory.h"
#include "game/foundation/museum_visit_state.h"
#include "game/foundation/save.h"
#include "game/onboarding/tutorial.h"
#include "game/onboarding/tutorial_tap_hint.h"
#include "support/driver.h"
#include "support/game_holder.h"

using game::Save;
using game::Tutorial;

namespace {

// Away from the origin, so a finger left at a default place cannot pass for a correct one.
const eng::Vec3 kPos{4, 0, 7};

// Builds a world with the save, the tutorial and one finger, then lets a frame run. The save is
// shared with the world, so a test can set a hint's progress directly and read back what
// Tutorial's static calls changed.
class FeatureHints : public ::testing::Test {
protected:
    FeatureHints() {
        testing_support::AddHolder(d.world(), save);
        d.world().CreateEntity("Tutorial").AddComponent<Tutorial>();
        eng::Entity& finger = d.world().CreateEntity("Finger");
        hint = &finger.AddComponent<game::Tutorial_Tap_Hint>();
        hint->objMain = &d.world().CreateEntity("Hand", &finger.transform());
        hint->HideTapHint();
        d.Frames(1);
    }
    bool Pointing() { return hint->IsShown(); }
    bool PointingAt(eng::Vec3 at) { return Pointing() && eng::Vec3::Distance(hint->transform().position(), at) < 1e-3f; }
    // Wraps a place as the callable the place hints take; nullopt stands for no place to point at.
    // The value is captured by copy, so the callable may outlive the argument.
    static Tutorial::HintPlace At(std::optional<eng::Vec3> p) {
        return [p] { return p; };
    }

    testing_support::Driver d;
    std::shared_ptr<Save> save = std::make_shared<Save>();
    // Owned by the world inside the driver, so it is valid only while the driver lives.
    game::Tutorial_Tap_Hint* hint = nullptr;
};

TEST_F(FeatureHints, AVisitorsFingerComesAfterItsWaitUnlessTheFeatureWasUsed) {
    struct Case {
        int type;
        int Save::*field;
    };
    // Pairs each hint type with the save field that records its progress, so one body can test
    // them all.
    for (const Case& c : {Case{Tutorial::kHintExplorer, &Save::explorerTutorial},
                          Case{Tutorial::kHintWiseman, &Save::wisemanTutorial},
                          Case{Tutorial::kHintWisemanHealer, &Save::wisemanHealerTutorial},
                          Case{Tutorial::kHintWisemanSpeed, &Save::wisemanSpeedTutorial}}) {
        for (bool usedMeanwhile : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << (usedMeanwhile ? " used" : ""));
            // The gate is static and stays set after a request, so without this reset the next
            // round's hint would be refused.
            Tutorial::isTutorialWorkerOn = false;
            hint->HideTapHint();
            // shared_ptr has no ->* operator, so the member pointer needs the raw pointer from
            // get().
            save.get()->*c.field = Tutorial::kHintAsked;  // as the bubble does before asking
            Tutorial::OnTutorialWorker(kPos, c.type);
            d.Seconds(Tutorial::kVisitorHintDelay - 0.1);
            EXPECT_FALSE(Pointing());
            // Set after the request and just before the wait ends, which shows that the field is
            // read again when the finger is due. The two steps add up to the delay plus 0.1 s.
            if (usedMeanwhile) save.get()->*c.field = Tutorial::kHintDone;
            d.Seconds(0.2);
            EXPECT_EQ(PointingAt(kPos), !usedMeanwhile);
            // The gate stays set either way: the next visitor's hint is not asked for.
            EXPECT_TRUE(Tutorial::isTutorialWorkerOn);
            hint->HideTapHint();
            Tutorial::OnTutorialWorker(kPos + eng::Vec3{1, 0, 0}, Tutorial::kHintExplorer);
            d.Seconds(Tutorial::kVisitorHintDelay + 1);
            EXPECT_FALSE(Pointing());
        }
    }
}

TEST_F(FeatureHints, AHintDueInsideTheMuseumWaitsForThePlayerToLeave) {
    game::Museum_Visit_State::isUsing = true;
    Tutorial::OnTutorialWorker(kPos, Tutorial::kHintDailyman);
    // Still set when the finger finally appears, so it does not hold this hint back.
    game::Daily_Unlocks::isUsing = true;
    d.Seconds(Tutorial::kVisitorHintDelay + 2);
    EXPECT_FALSE(Pointing());
    game::Museum_Visit_State::isUsing = false;
    // The wait ran out while the museum was in use and does not start over, so one frame after
    // leaving is enough.
    d.Frames(1);
    EXPECT_TRUE(PointingAt(kPos));
}

TEST_F(FeatureHints, TheStarterPacksHintComesOnceAndEndsWithItsOffer) {
    Tutorial::OnIAPMerchantTutorial(kPos);
    EXPECT_EQ(save->iapMerchantTutorial, Tutorial::kHintAsked);
    d.Seconds(Tutorial::kVisitorHintDelay + 0.1);
    // The finger stands 3 units further along z than the given place: (4, 0, 7) becomes (4, 0,
    // 10).
    EXPECT_TRUE(PointingAt(kPos + eng::Vec3{0, 0, 3}));
    // Another offer running out changes nothing; the starter pack's ends the hint.
    game::Base_Timer_Inventory::Data other;
    other.uid = "IAP_002";
    game::IAP_Inventory::onTimeOut.Invoke(other);
    EXPECT_TRUE(Pointing());
    game::Base_Timer_Inventory::Data pack;
    pack.uid = game::kStarterPackOffer;
    game::IAP_Inventory::onTimeOut.Invoke(pack);
    EXPECT_FALSE(Pointing());
    EXPECT_EQ(save->iapMerchantTutorial, Tutorial::kHintDone);

    // Opens the gate by hand, so that the refusal below comes from the finished state in the save.
    Tutorial::isTutorialWorkerOn = false;
    Tutorial::OnIAPMerchantTutorial(kPos);
    d.Seconds(Tutorial::kVisitorHintDelay + 1);
    EXPECT_FALSE(Pointing());
}

TEST_F(FeatureHints, TheExplorersChainRunsFromTheMuseumToTheFirstTreasure) {
    const eng::Vec3 bubble{10, 0, 10}, hole{-5, 0, 20};
    save->explorerTutorial = Tutorial::kExplorerHired;
    EXPECT_FALSE(Tutorial::IsTutorialCanShow(true, Tutorial::TutorialType::Explorer));

    Tutorial::OnExplorerHired(At(bubble));
    d.Seconds(Tutorial::kPlaceHintDelay + 0.1);
    EXPECT_EQ(save->museumTutorial, 1);
    EXPECT_TRUE(PointingAt(bubble + Tutorial::kMuseumHintShift));
    // Asked while the first finger still shows. It is hidden next, so a finger seen after the
    // second wait could only come from this call.
    Tutorial::OnExplorerHired(At(bubble));  // seen: not again
    hint->HideTapHint();
    d.Seconds(Tutorial::kPlaceHintDelay + 0.1);
    EXPECT_FALSE(Pointing());

    // No hole revealed with its artifact yet: the hint waits for the next hire.
    Tutorial::OnMuseumReady(At(std::nullopt));
    d.Seconds(Tutorial::kPlaceHintDelay + 0.1);
    EXPECT_EQ(save->explorerTutorial, Tutorial::kExplorerMuseumReady);
    EXPECT_FALSE(Pointing());
    Tutorial::OnMuseumReady(At(hole));
    d.Seconds(Tutorial::kPlaceHintDelay + 0.1);
    EXPECT_FALSE(Pointing());
    save->explorerTutorial = Tutorial::kExplorerHired;  // an explorer hired again
    Tutorial::OnMuseumReady(At(hole));
    d.Seconds(Tutorial::kPlaceHintDelay + 0.1);
    EXPECT_EQ(save->explorerTutorial, Tutorial::kExplorerTreasureHint);
    EXPECT_TRUE(PointingAt(hole + Tutorial::kTreasureHoleHintShift));

    // The order of these three calls matters, because asking can change the save. Passing false
    // leaves the hint available; the first true call uses it up and moves the progress to
    // kExplorerTreasureHintInPanel, so the next one gets false.
    EXPECT_FALSE(Tutorial::IsTutorialCanShow(false, Tutorial::TutorialType::TreasureHole));
    EXPECT_TRUE(Tutorial::IsTutorialCanShow(true, Tutorial::TutorialType::TreasureHole));
    EXPECT_FALSE(Tutorial::IsTutorialCanShow(true, Tutorial::TutorialType::TreasureHole));  // once
    EXPECT_EQ(save->explorerTutorial, Tutorial::kExplorerTreasureHintInPanel);

    // Ends the chain: the progress reaches its last step here, the finger is hidden and the gate
    // opens for other hints.
    Tutorial::OnGettingFirstTreasure();
    EXPECT_EQ(save->explorerTutorial, Tutorial::kExplorerFirstTreasure);
    EXPECT_FALSE(Pointing());
    EXPECT_FALSE(Tutorial::isTutorialWorkerOn);
}

TEST_F(FeatureHints, PanelsAskWhetherToShowTheirOwnHint) {
    using T = Tutorial::TutorialType;
    // On a fresh save the explorer's and wiseman's panels may show their hints. The treasure
    // hole's may not, since it needs the progress the explorer's chain reaches first.
    EXPECT_TRUE(Tutorial::IsTutorialCanShow(true, T::Explorer));
    EXPECT_TRUE(Tutorial::IsTutorialCanShow(true, T::Wiseman));
    EXPECT_FALSE(Tutorial::IsTutorialCanShow(true, T::None));
    EXPECT_FALSE(Tutorial::IsTutorialCanShow(true, T::TreasureHole));
    // Listening marks the wiseman's hint done in the save, which turns the same question from true
    // to false.
    Tutorial::OnListenWiseman();
    EXPECT_FALSE(Tutorial::IsTutorialCanShow(true, T::Wiseman));
    EXPECT_EQ(save->wisemanTutorial, Tutorial::kHintDone);
}

}  // namespace
