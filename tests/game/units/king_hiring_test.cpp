// Hiring into the King's groups: the first group of the class with room or a new one, the
// capacity that refuses a plain hire at no cost, the free miner, and saved workers coming back
// into their groups with what they carried.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/foundation/color_by_code.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/play_scene_controller.h"
#include "game/foundation/unlock_list.h"
#include "game/units/groups/worker_group.h"
#include "game/units/king_idle_positions.h"
#include "game/units/king_spawn_from_save.h"
#include "game/units/worker.h"
#include "game/units/temporary_group.h"
#include "game/units/worker_hurt.h"
#include "game/world/red_sprite.h"
#include "game/world/world_controller.h"
#include "tests/support/king_requests_fixture.h"

namespace king_test {
namespace {

using game::Worker;
using game::Worker_Group;
using game::Worker_Group_Type;

// Hires go through the base fixture's Hire, and each result is read from both sides: the King's
// live groups through Roster() and the save records through Records(). A hire that joined a group
// but left no record, or the reverse, would show up as a mismatch.
class KingHiring : public King_Requests_Fixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the lines below already write through theKing.
        King_Requests_Fixture::SetUp();
        // With two workers to a group, the third miner is the smallest case that has to open a
        // second group.
        Tuning().maxWorkerPerGroup = 2;
        // A saved record wears the second colour, so a restored worker can be told from one
        // painted with the first colour of the palette.
        theKing->workerColorCodes = {"AA0000", "00AA00", "0000AA"};
    }
    const std::vector<eng::Ref<Worker_Group>>& Roster() { return game::King::Of(world())->m_worker_Groups(); }
    game::Save_Workers& Records() { return data().save_Workers; }
    // A worker record as a save writes it, appended to the world's.
    game::Save_Workers::Data& Saved(const char* uid, Worker_Group_Type type, const char* group) {
        // The reference returned points into datas. Finish filling the record in before appending
        // another, since a growing container may move its elements.
        game::Save_Workers::Data& r = Records().datas.emplace_back();
        r.uid = uid;
        r.worker_Group_Type = type;
        r.workerGroupName = group;
        r.colorCode = "00AA00";
        r.isFemale = true;
        return r;
    }
};

// Two places per group: miners a and b fill group 0, c finds it full and opens group 1, and
// woodcutter d opens group 2 although group 1 still has a free place, because that group belongs
// to another class.
TEST_F(KingHiring, AHireJoinsTheFirstGroupOfItsClassWithRoomOrOpensANewOne) {
    Worker* a = Hire(Worker_Group_Type::Miner);
    Worker* b = Hire(Worker_Group_Type::Miner);
    Worker* c = Hire(Worker_Group_Type::Miner);
    Worker* d = Hire(Worker_Group_Type::Woodcutter);
    ASSERT_TRUE(a && b && c && d);
    ASSERT_EQ(Roster().size(), 3u);
    EXPECT_EQ(a->m_WorkerGroup(), Roster()[0].get());
    EXPECT_EQ(b->m_WorkerGroup(), Roster()[0].get());
    EXPECT_EQ(c->m_WorkerGroup(), Roster()[1].get());
    EXPECT_EQ(d->m_WorkerGroup(), Roster()[2].get());
    EXPECT_EQ(Roster()[2]->worker_Group_Type, Worker_Group_Type::Woodcutter);
    // Group names count from zero over the roster, so the second group is #1.
    EXPECT_EQ(Roster()[1]->entity().name(), "Worker Group #1");
    EXPECT_EQ(Worker_Group::Of(*c), Roster()[1].get());
    // The first of every group wears the first colour of the palette.
    EXPECT_EQ(a->colorCode, "AA0000");
    EXPECT_EQ(c->colorCode, "AA0000");
    EXPECT_EQ(d->colorCode, "AA0000");
    // One record per hire, in hiring order. The uid numbers start at zero too, so c, the third
    // hire, is WORKER_2 in the record, in its entity's name and in its own saveData.
    ASSERT_EQ(Records().datas.size(), 4u);
    EXPECT_EQ(Records().datas[2].uid, "WORKER_2");
    EXPECT_EQ(Records().datas[2].workerGroupName, "Worker Group #1");
    EXPECT_EQ(c->entity().name(), "WORKER_2");
    EXPECT_EQ(c->saveData.uid, "WORKER_2");
}

// Capacity is 2. A miner takes one place, the extra none and the next miner the second, so the
// village is full with three records. From there a plain hire returns null and adds no record,
// while a bought one still succeeds.
TEST_F(KingHiring, AFullVillageRefusesAPlainHireWhichCostsNothingButTakesBoughtWorkers) {
    Tuning().isUsingWorkerCapacity = true;
    Tuning().maxWorkerInitial = 2;
    ASSERT_TRUE(Hire(Worker_Group_Type::Miner));
    ASSERT_TRUE(Hire(Worker_Group_Type::Miner, true));  // an extra takes no place
    // One place of two is taken here, although two workers are already recorded.
    EXPECT_FALSE(theKing->IsHireRefused());
    ASSERT_TRUE(Hire(Worker_Group_Type::Miner));
    EXPECT_TRUE(theKing->IsWorkersFull());
    EXPECT_TRUE(theKing->IsHireRefused());
    // The newcomer is queued with the King and also handed to Hire, so the refusal has an existing
    // worker it could wrongly consume.
    Worker& newcomer = game::CreateWorkerObject(world());
    theKing->newcomerWorkers.emplace_back(&newcomer);
    EXPECT_EQ(Hire(Worker_Group_Type::Woodcutter, false, &newcomer), nullptr);
    // The frame gives a pending destruction time to take effect. Without it the Ref checked below
    // could still look alive after the refusal had destroyed the worker.
    driver->Frames(1);
    EXPECT_EQ(Records().datas.size(), 3u);
    EXPECT_EQ(theKing->newcomerWorkers.size(), 1u);  // still waiting, not thrown away
    EXPECT_TRUE(theKing->newcomerWorkers[0]);
    // The same class that was just refused gets in with the extra flag set, so it was the capacity
    // that refused it and not the class.
    EXPECT_NE(Hire(Worker_Group_Type::Woodcutter, true), nullptr);
}

// The same event is fired four times while the conditions around it change: miner locked, miner
// unlocked but village full, room made, gift already taken. Only the third firing may add a
// worker.
TEST_F(KingHiring, TheFreeMinerComesOnceAndWaitsWhileTheVillageIsFull) {
    Tuning().isUsingWorkerCapacity = true;
    // One place, which the woodcutter takes, keeps the village full until the limit is raised.
    Tuning().maxWorkerInitial = 1;
    ASSERT_TRUE(Hire(Worker_Group_Type::Woodcutter));
    game::Daily_Unlocks::onUnlock.Invoke("anything");
    EXPECT_EQ(Records().datas.size(), 1u);  // the miner is not unlocked yet
    // The unlock is read from the save's feature list. The event's own text stays the same
    // throughout, so it isn't what decides.
    save->unlockedFeatures.push_back(game::Unlock_List::NameOf(game::Unlock_List::Unlock_Type::miner));
    game::Daily_Unlocks::onUnlock.Invoke("anything");
    EXPECT_EQ(Records().datas.size(), 1u);  // full: the gift waits
    // The flag has to stay false while the gift waits. Set here, it would mark the miner as
    // received and no later event would bring it.
    EXPECT_FALSE(save->isFreeMinerGet);
    Tuning().maxWorkerInitial = 5;
    // The King caches his capacity, so the raised limit counts only after this reset.
    theKing->ResetMaxWorkersCalculateStatus();
    game::Daily_Unlocks::onUnlock.Invoke("anything");
    // The second firing finds the flag set and room to spare, and still the records stop at two.
    game::Daily_Unlocks::onUnlock.Invoke("anything");
    ASSERT_EQ(Records().datas.size(), 2u);
    EXPECT_EQ(Records().datas[1].worker_Group_Type, Worker_Group_Type::Miner);
    EXPECT_TRUE(save->isFreeMinerGet);
    // A gift, no hire: the newcomer chain counts the woodcutter alone.
    EXPECT_TRUE(Records().datas[1].isFreeMiner);
    EXPECT_EQ(Records().GetWorkerCount(), 2);
    EXPECT_EQ(Records().GetHireCount(false), 1);
}

// Records are matched to groups by class, name and room. Two miners fill Stone Crew, the third
// names Second Crew, and the woodcutter names Stone Crew again but gets a third group because its
// class differs.
TEST_F(KingHiring, SavedWorkersComeBackIntoTheirGroupsAndDeliverWhatTheyCarried) {
    Saved("WORKER_0", Worker_Group_Type::Miner, "Stone Crew");
    Saved("WORKER_1", Worker_Group_Type::Miner, "Stone Crew");
    game::Save_Workers::Data& third = Saved("WORKER_2", Worker_Group_Type::Miner, "Second Crew");
    third.carriedAmount = 3;
    third.carriedCurrency = game::Currency_Type::Stone;
    third.carriedDropType = game::Drop_Type::stone;
    Saved("WORKER_3", Worker_Group_Type::Woodcutter, "Stone Crew");
    // The restore hangs on this event, so the records must be complete before it fires.
    game::World_Controller::onInit.Invoke();
    ASSERT_EQ(Roster().size(), 3u);
    EXPECT_EQ(Roster()[0]->entity().name(), "Stone Crew");
    EXPECT_EQ(Roster()[0]->WorkerCount(), 2);
    EXPECT_EQ(Roster()[1]->entity().name(), "Second Crew");  // the third miner opens a group
    EXPECT_EQ(Roster()[2]->worker_Group_Type, Worker_Group_Type::Woodcutter);
    EXPECT_EQ(Records().datas.size(), 4u);  // nothing appended
    auto* carrier = Roster()[1]->m_FirstWorkers();
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->saveData.uid, "WORKER_2");
    // As the first worker of its group a fresh hire would wear AA0000. The second colour shows
    // that the look was taken from the record.
    EXPECT_EQ(carrier->colorCode, "00AA00");
    EXPECT_TRUE(carrier->isFemale);
    EXPECT_EQ(carrier->m_ObjectInventory().currentResources, 3);
    // The load is still in hand right after the restore. These seconds let the carrier bring it
    // in: the floor amount rises by 3, the stone pile count by 1, and the hands end up empty.
    driver->Seconds(10);
    EXPECT_EQ(data().inventory.stone_Inventory.m_OnTheFloorAmount(), 3);
    EXPECT_EQ(data().save_Piles.stone, 1);
    EXPECT_EQ(carrier->m_ObjectInventory().currentResources, 0);
}

TEST_F(KingHiring, ASavedHurtWorkerComesBackKnockedOutAndAFreshHireOnItsFeet) {
    game::Save_Workers::Data& r = Saved("WORKER_0", Worker_Group_Type::Miner, "Stone Crew");
    r.isHurt = true;
    r.healTimer = 40;
    game::World_Controller::onInit.Invoke();
    // The crew remains the one roster entry. The hurt worker is reached through its
    // workersTemporary list, not through a second group in the roster.
    ASSERT_EQ(Roster().size(), 1u);
    // The restore splits it off into a temporary group of its own, to be healed.
    auto* crew = dynamic_cast<game::Worker_Group*>(Roster()[0].get());
    ASSERT_NE(crew, nullptr);
    ASSERT_EQ(crew->workersTemporary.size(), 1u);
    auto* hurt = crew->workersTemporary[0].get();
    ASSERT_NE(hurt, nullptr);
    game::Worker_Hurt* part = hurt->m_WorkerHurt();
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->IsHurted());
    EXPECT_EQ(part->m_Hp(), 0);
    EXPECT_EQ(part->m_HealTimer(), 0);  // the stay resumes from the record when it begins
    auto* tint = hurt->entity().GetComponent<game::Red_Sprite>();
    ASSERT_NE(tint, nullptr);
    // The red tint is part of being knocked out and has to be put back on restore as well as the
    // state.
    EXPECT_EQ(hurt->spriteRenderer->color, tint->redColor);
    // The restore must leave the 40 in the record. The live timer reads 0 at this point, so
    // copying it back would lose the progress of the stay.
    EXPECT_EQ(Records().Find("WORKER_0")->healTimer, 40);

    // A fresh hire in the same world shows that the hurt state and the tint belong to the one
    // record and don't leak into the next worker made.
    Worker* fresh = Hire(Worker_Group_Type::Woodcutter);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->m_WorkerHurt()->IsHurted());
    EXPECT_EQ(fresh->spriteRenderer->color, game::Color_By_Code::GetColor(fresh->colorCode));
}

// Saved knocked out with a load, it walks nowhere: held, the load would keep it busy for good and
// its temporary group would never be dealt its heal. The load lands at the King's piles at once.
TEST_F(KingHiring, ASavedHurtWorkerWithALoadPutsItDownAtTheKingAndIsFreeToBeHealed) {
    game::Save_Workers::Data& r = Saved("WORKER_0", Worker_Group_Type::Woodcutter, "Wood Crew");
    r.isHurt = true;
    r.carriedAmount = 2;
    r.carriedCurrency = game::Currency_Type::Wood;
    r.carriedDropType = game::Drop_Type::wood;
    game::World_Controller::onInit.Invoke();
    ASSERT_EQ(Roster().size(), 1u);
    ASSERT_EQ(Roster()[0]->workersTemporary.size(), 1u);
    Worker* hurt = Roster()[0]->workersTemporary[0].get();
    ASSERT_NE(hurt, nullptr);
    // No frame has run since the restore, so the load was put down during it and not carried
    // anywhere.
    EXPECT_EQ(hurt->m_ObjectInventory().currentResources, 0);
    EXPECT_EQ(data().inventory.wood_Inventory.m_OnTheFloorAmount(), 2);
    EXPECT_TRUE(hurt->IsOrderFinishedWithoutMoveCheck());
    // Saving again must overwrite the 2 in the record. Kept there, it would come back on the next
    // load on top of the wood already lying on the floor.
    game::Play_Scene_Controller::onSaving.Invoke(world());
    EXPECT_EQ(Records().Find("WORKER_0")->carriedAmount, 0) << "the load is counted once";
}

TEST_F(KingHiring, ASaveWritesWhatEachWorkerCarries) {
    Worker* w = Hire(Worker_Group_Type::Woodcutter);
    ASSERT_TRUE(w);
    // The load goes straight into the hands without any gathering, so the drop type is set beside
    // it.
    w->m_ObjectInventory().StoreResource(2, game::Currency_Type::Wood);
    w->lastDropType = game::Drop_Type::wood;
    game::Play_Scene_Controller::onSaving.Invoke(world());
    EXPECT_EQ(Records().datas[0].carriedAmount, 2);
    EXPECT_EQ(Records().datas[0].carriedCurrency, game::Currency_Type::Wood);
    w->m_ObjectInventory().Delivery();
    // The second save has to write the zero. Skipping workers with empty hands would leave the
    // earlier 2 in the record.
    game::Play_Scene_Controller::onSaving.Invoke(world());
    EXPECT_EQ(Records().datas[0].carriedAmount, 0);

    // Knocked out with a load, it keeps the load in its temporary group, and so does its record.
    w->m_ObjectInventory().StoreResource(3, game::Currency_Type::Wood);
    // Damage far above the worker's hp knocks it out in one blow.
    w->m_WorkerHurt()->TakeDamage(nullptr, 9999);
    // The next save then has to find the worker through its temporary group as well.
    ASSERT_TRUE(w->m_WorkerTemporaryGroup()->isUsing);
    game::Play_Scene_Controller::onSaving.Invoke(world());
    EXPECT_EQ(Records().datas[0].carriedAmount, 3);
}

// The queue is taken from the back: Miner, Woodcutter and Builder join in that order, and
// Explorer, which stands first, stays in the list for later.
TEST_F(KingHiring, QueuedBoughtWorkersJoinLastFirstAtTheVisitorSlotsAndAClassNoGroupTakesWaits) {
    eng::Entity& places = world().CreateEntity("King_Wandering_Worker_Positions");
    auto& visitorSlots = places.AddComponent<game::King_Wandering_Worker_Positions>();
    for (int i = 0; i < 3; ++i) {
        eng::Entity& slot = world().CreateEntity("Position #" + std::to_string(i), &places.transform());
        // The slots lie 3 apart, at x = -3, 0 and 3, so the 0.01 tolerance below can match one
        // slot at most.
        slot.transform().SetPosition({-3.0f + 3.0f * static_cast<float>(i), 0, 4});
        visitorSlots.actionPositions.emplace_back(&slot);
    }
    visitorSlots.Init();
    // The King must know the slots before onInit, since the queued workers are placed during that
    // event.
    theKing->king_Wandering_Worker_Positions = &visitorSlots;
    data().iapWorkersToSpawn = {Worker_Group_Type::Explorer, Worker_Group_Type::Builder, Worker_Group_Type::Woodcutter,
                                Worker_Group_Type::Miner};
    game::World_Controller::onInit.Invoke();
    ASSERT_EQ(Records().datas.size(), 3u);
    EXPECT_EQ(Records().datas[0].worker_Group_Type, Worker_Group_Type::Miner);
    EXPECT_EQ(Records().datas[1].worker_Group_Type, Worker_Group_Type::Woodcutter);
    EXPECT_EQ(Records().datas[2].worker_Group_Type, Worker_Group_Type::Builder);
    EXPECT_EQ(data().iapWorkersToSpawn, std::vector<Worker_Group_Type>{Worker_Group_Type::Explorer});
    const game::Action_Positions& slots = visitorSlots;
    for (const eng::Ref<Worker_Group>& g : Roster()) {
        const Worker* w = g->m_FirstWorkers();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->saveData.isIAPBought && w->saveData.isExtra);
        // No frame runs between the spawn and this check, so the workers haven't yet left their
        // starting places.
        const bool onASlot = std::any_of(slots.actionPositions.begin(), slots.actionPositions.end(), [&](const auto& s) {
            return eng::Vec3::Distance(s->transform().position(), w->transform().position()) < 0.01f;
        });
        EXPECT_TRUE(onASlot) << NameOf(w->worker_Group_Type) << " walks in from a visitor slot";
    }
}

}  // namespace
}  // namespace king_test
