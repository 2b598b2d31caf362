// The portal records: one list for all worlds, the unseen count the world button's badge hears,
// and a world's fragment record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/static_registry.h"
#include "game/foundation/portal_fragment.h"
#include "game/foundation/portal_inventory.h"

using game::Portal_Fragment;
using game::Portal_Inventory;

namespace {

class PortalRecords : public ::testing::Test {
protected:
    // The events are static and the listeners capture locals of a test, so they are cleared before
    // and after each one. A listener left behind would write to a dead stack frame.
    void SetUp() override { eng::StaticRegistry::ResetAll(); }
    void TearDown() override { eng::StaticRegistry::ResetAll(); }
    Portal_Inventory portals;
};

TEST_F(PortalRecords, CompletingTakesOneWorkedPortalADayInListOrder) {
    // World 2 is added before world 1, so taking the lower number first would fail the check
    // below.
    for (int w : {2, 1}) {
        portals.AddData(w);
        portals.GetData(w)->isWorking = true;
    }
    Portal_Inventory::Data* first = portals.CompleteWorking();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->worldIndex, 2);
    // Completing sets the complete and fake-unlocked flags and ends the work. The real unlocked
    // flag stays off until Unlock is called.
    EXPECT_TRUE(first->isComplete && first->isUnlockedFake && !first->isWorking && !first->isUnlocked);
    EXPECT_TRUE(portals.GetData(1)->isWorking) << "the other completes on a later day";
    ASSERT_NE(portals.CompleteWorking(), nullptr);
    EXPECT_EQ(portals.CompleteWorking(), nullptr) << "nothing left under way";
}

TEST_F(PortalRecords, UnlockingNeedsARecordAndIsAnnouncedOnce) {
    int unlocks = 0;
    Portal_Inventory::onUnlock.Add([&] { ++unlocks; });
    // Without a record this does nothing: no event, and no record made on the way.
    portals.Unlock(1);
    EXPECT_EQ(unlocks, 0);
    EXPECT_EQ(portals.GetData(1), nullptr);
    portals.AddData(1);
    portals.AddData(1);
    ASSERT_EQ(portals.datas.size(), 1u) << "one record a world";
    // Set by hand so that the last check can see Unlock clear it again.
    portals.GetData(1)->isComplete = true;
    portals.Unlock(1);
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(portals.GetData(1)->isUnlocked);
    EXPECT_FALSE(portals.GetData(1)->isComplete);
}

TEST_F(PortalRecords, OnlyAWorldBeyondTheFirstCountsAsAnUnlockedPortal) {
    portals.AddData(0);
    portals.Unlock(0);
    EXPECT_FALSE(portals.IsHadUnlockedPortal()) << "world 0 is open from the start";
    portals.AddData(2);
    EXPECT_FALSE(portals.IsHadUnlockedPortal()) << "seen is not restored";
    // The fake flag alone is enough for a world past the first, although isUnlocked is still
    // false.
    portals.GetData(2)->isUnlockedFake = true;
    EXPECT_TRUE(portals.IsHadUnlockedPortal());
}

TEST_F(PortalRecords, SeeingAllPublishesNoUnseenWorldAndFiringCountsTheUnseen) {
    std::vector<int> published;
    Portal_Inventory::onSeenChange.Add([&](int n) { published.push_back(n); });
    for (int w : {0, 1, 2}) portals.AddData(w);
    portals.GetData(0)->isUnlocked = true;
    portals.GetData(1)->isUnlockedFake = true;
    portals.FireSeenChange();
    portals.SeenAll();
    // World 0 counts through its real flag and world 1 through its fake one, while world 2 has
    // neither, hence 2. SeenAll then marks those two and publishes 0.
    EXPECT_EQ(published, (std::vector<int>{2, 0}));
    EXPECT_TRUE(portals.GetData(1)->isSeen);
    EXPECT_FALSE(portals.GetData(2)->isSeen) << "a world merely seen on the map stays unseen";
}

TEST_F(PortalRecords, AFragmentCountsEachNodeOnceAndIsCompleteFromTheThird) {
    std::vector<std::string> heard;
    Portal_Fragment::onPortalFragmentComplete.Add([&](const std::string& uid) { heard.push_back("complete " + uid); });
    Portal_Fragment::onPortalFragmentNotComplete.Add([&](const std::string& uid) { heard.push_back("not " + uid); });
    Portal_Fragment fragments;
    EXPECT_FALSE(fragments.GetData("F", "a"));
    fragments.FragmentCleaned("F", "a");
    // A repeated node changes nothing and fires no event either, so the four cleanings in this
    // test leave only three entries in the heard list.
    fragments.FragmentCleaned("F", "a");
    EXPECT_EQ(fragments.GetFragmentProgress("F"), 1) << "the same node counts once";
    fragments.FragmentCleaned("F", "b");
    EXPECT_FALSE(fragments.IsFragmentComplete("F"));
    fragments.FragmentCleaned("F", "c");
    EXPECT_TRUE(fragments.IsFragmentComplete("F"));
    EXPECT_TRUE(fragments.GetData("F", "b"));
    // Asking about a fragment nobody touched gives zero progress rather than an error.
    EXPECT_EQ(fragments.GetFragmentProgress("G"), 0);
    // Nodes a and b each report not complete, at 1 and 2 of 3. Node c brings the third and reports
    // complete.
    EXPECT_EQ(heard, (std::vector<std::string>{"not F", "not F", "complete F"}));
}

}  // namespace
