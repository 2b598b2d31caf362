// A worker group's stamina as the King hires into it and the panel spends it: a new group starts
// full, a newcomer brings boxes back up to the maximum, a restored worker brings none, a new
// day's 9999 is brought down when the group comes back, requests spend boxes only once the
// feature is unlocked and the world's free requests are gone, and never below 0.
#include "game/units/stamina.h"

#include <gtest/gtest.h>

#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/units/groups/worker_group.h"
#include "game/units/groups/worker_group_work_holder.h"
#include "game/units/temporary_group.h"
#include "game/units/worker.h"
#include "tests/support/king_requests_fixture.h"

namespace {

using game::Stamina;
using game::Worker;
using game::Worker_Group;
using game::Worker_Group_Type;

// Hires real groups through the King and reads their box counts back, so a test covers the whole
// path from the hire or request to the saved stamina entry. Small numbers set here make the sums
// easy to follow: a miner group holds 5 boxes, a request costs 2, and a newcomer brings 1.
class StaminaTest : public king_test::King_Requests_Fixture {
protected:
    void SetUp() override {
        King_Requests_Fixture::SetUp();
        Tuning().maxWorkerPerGroup = 3;
        List().boxDatas.miner = 5;
        List().staminaBoxPerRequest = 2;
        List().staminaBoxRecoveryPerWorkerAdded = 1;
    }
    game::Stamina_List& List() { return design->game_Database->stamina_List; }
    // Stores the feature's name in the save. Until a test calls this, CompleteRequest leaves both
    // the boxes and the free requests alone.
    void Unlock() { save->unlockedFeatures.emplace_back(game::Unlock_List::NameOf(game::Unlock_List::Unlock_Type::stamina)); }
    // Returns the group the worker landed in, not the worker. Hires of one type share a group
    // while it has room, here up to 3 workers.
    Worker_Group& Hire(Worker_Group_Type type = Worker_Group_Type::Miner) {
        Worker* w = King_Requests_Fixture::Hire(type);
        EXPECT_TRUE(w);
        return GroupOf(*w);
    }
    int Boxes(Worker_Group& g) { return Stamina::Of(g)->m_StaminaInventory()->stamina; }
};

TEST_F(StaminaTest, ANewGroupStartsFullAndANewcomerBringsBoxesBackUpToTheMaximum) {
    Worker_Group& g = Hire();
    Stamina* s = Stamina::Of(g);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->m_MaxStamina(), 5);
    ASSERT_TRUE(s->m_StaminaInventory());
    EXPECT_EQ(s->m_StaminaInventory()->workerGroupName, g.entity().name());
    EXPECT_EQ(Boxes(g), 5);
    // Leaves room for two recoveries: 3 + 1 = 4 with the second worker, 4 + 1 = 5 with the third,
    // who also fills the group.
    s->m_StaminaInventory()->stamina = 3;
    // Comparing addresses proves that the newcomer joined this group. A second group would start
    // full and hide the recovery.
    EXPECT_EQ(&Hire(), &g);
    EXPECT_EQ(Boxes(g), 4);
    EXPECT_EQ(&Hire(), &g);
    EXPECT_EQ(Boxes(g), 5);
    EXPECT_FLOAT_EQ(s->GetStaminaLeftFillAmount(), 1);
}

TEST_F(StaminaTest, RequestsSpendOnlyOnceUnlockedAndAfterTheFreeRequestsAndNeverBelowZero) {
    Worker_Group& g = Hire();
    Stamina* s = Stamina::Of(g);
    data().freeStaminaRequest = 3;
    // -1 asks for the list's price of one request, 2 boxes here; a positive number is taken as the
    // amount itself.
    s->CompleteRequest(-1);
    EXPECT_EQ(Boxes(g), 5) << "locked: nothing spent";
    EXPECT_EQ(data().freeStaminaRequest, 3) << "locked: no free request used";
    Unlock();
    for (int i = 0; i < 3; ++i) s->CompleteRequest(-1);
    EXPECT_EQ(Boxes(g), 5);
    EXPECT_EQ(data().freeStaminaRequest, 0);
    // The free requests are used up, so boxes go from here on: 5 - 2 = 3, then 3 - 2 = 1, then the
    // last request stops at 0.
    s->CompleteRequest(-1);
    EXPECT_EQ(Boxes(g), 3);
    s->CompleteRequest(-1);
    s->CompleteRequest(-1);
    EXPECT_EQ(Boxes(g), 0) << "1 box left, 2 spent: 0, not -1";
    s->Rest();
    EXPECT_EQ(Boxes(g), 5);
    s->CompleteRequest(4);  // an explicit amount, not one request
    EXPECT_EQ(Boxes(g), 1);
}

// The accept's spend skips the kinds of request that cost no stamina.
TEST_F(StaminaTest, AcceptedHealRestBirthAndExplorerRequestsSpendNothing) {
    Unlock();
    Tuning().maxWorkerPerGroup = 1;  // a group of its own for each case
    struct Case {
        const char* name;
        Worker_Group_Type type;
        void (*set)(Worker_Group&);
    };
    const Case cases[] = {
        {"heal or rest job", Worker_Group_Type::Miner, [](Worker_Group& g) { g.m_WorkerGroupWorkHolder()->isHealing = true; }},
        {"birth", Worker_Group_Type::Miner, [](Worker_Group& g) { g.m_WorkerGroupWorkHolder()->isBirthing = true; }},
        {"resting group", Worker_Group_Type::Miner, [](Worker_Group& g) { g.isHealingStamina = true; }},
        {"explorer", Worker_Group_Type::Explorer, [](Worker_Group&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Worker_Group& g = Hire(c.type);
        c.set(g);
        // A spend takes a free request first and boxes afterwards, so each case is tried twice:
        // with one free request, where the counter would fall, and with none, where the boxes
        // would.
        data().freeStaminaRequest = 1;
        g.ShowWorkersStamina();
        EXPECT_EQ(data().freeStaminaRequest, 1);
        data().freeStaminaRequest = 0;
        const int before = Boxes(g);
        g.ShowWorkersStamina();
        EXPECT_EQ(Boxes(g), before);
    }
    // An ordinary request of a plain group spends.
    Worker_Group& g = Hire(Worker_Group_Type::Woodcutter);
    // The loop left no free requests, so this one costs boxes at once. The expected count is read
    // from the list because SetUp fixes the miner's number and not the woodcutter's.
    g.ShowWorkersStamina();
    EXPECT_EQ(Boxes(g), List().boxDatas.woodcutter - List().staminaBoxPerRequest);
}

TEST_F(StaminaTest, ANewDayIsBroughtDownToTheMaximumWhenTheGroupComesBack) {
    Worker_Group& g = Hire();
    // Copied before the reload, because the entry is looked up by this name and the group is
    // fetched afresh afterwards.
    const std::string name = g.entity().name();
    data().stamina_Inventory.HealOnNewDay();
    EXPECT_EQ(data().stamina_Inventory.GetData(name)->stamina, 9999);
    // The group comes back with a restored worker: no recovery, only the cap.
    Reload();
    // A copy, so the pointer given to AddWorker stays valid even if save_Workers.datas changes
    // during the call.
    game::Save_Workers::Data record = data().save_Workers.datas.front();
    ASSERT_TRUE(theKing->AddWorker(Worker_Group_Type::Miner, {}, &record));
    auto* back = static_cast<Worker_Group*>(game::King::Of(world())->m_worker_Groups().front().get());
    EXPECT_EQ(back->entity().name(), name);
    EXPECT_EQ(Boxes(*back), 5);
    EXPECT_FLOAT_EQ(Stamina::Of(*back)->GetStaminaLeftFillAmount(), 1);
    EXPECT_EQ(data().stamina_Inventory.datas.size(), 1u) << "entries are found by name, never duplicated";
}

TEST_F(StaminaTest, AClassOutsideTheSixHasFiveBoxesAndAMaximumOfZeroReadsFull) {
    Worker_Group& explorer = Hire(Worker_Group_Type::Explorer);
    EXPECT_EQ(Stamina::Of(explorer)->m_MaxStamina(), 5);
    // Set before the hire, since a new group's entry is filled from this maximum.
    List().boxDatas.hunter = 0;
    Worker_Group& hunters = Hire(Worker_Group_Type::Hunter);
    Stamina* s = Stamina::Of(hunters);
    EXPECT_EQ(Boxes(hunters), 0);
    EXPECT_FLOAT_EQ(s->GetStaminaLeftFillAmount(), 1) << "no division by a maximum of 0";
    ASSERT_TRUE(hunters.staminaData);
    // The tier follows the fill, which reads 1 here, so a group with 0 of 0 boxes is not sent to
    // rest.
    EXPECT_FALSE(hunters.staminaData->isRequestForceRest);
}

TEST_F(StaminaTest, ATemporaryGroupReadsAndWritesItsMainGroupsEntry) {
    Worker_Group& main = Hire();
    Worker* w = static_cast<Worker*>(main.m_FirstWorkers());
    Worker_Group& temp = game::CreateWorkerGroupObject(world());
    auto record = std::make_shared<game::Temporary_Group>();
    record->Initialize({w}, temp);
    // This link leads from the temporary group, through its worker, to the main group whose entry
    // both must share.
    w->m_WorkerTemporaryGroup()->mainWorkerGroup = &main;
    Stamina* mine = Stamina::Of(main);
    Stamina* theirs = Stamina::Of(temp);
    mine->m_StaminaInventory()->stamina = 2;
    EXPECT_EQ(theirs->m_StaminaInventory(), mine->m_StaminaInventory());
    EXPECT_FLOAT_EQ(theirs->GetStaminaLeftFillAmount(), mine->GetStaminaLeftFillAmount());
    theirs->Rest();
    EXPECT_EQ(Boxes(main), 5);
    // No entry may appear under the temporary group's own name; the rest above has to land in the
    // main group's.
    EXPECT_EQ(data().stamina_Inventory.GetData(temp.entity().name()), nullptr);
}

}  // namespace
