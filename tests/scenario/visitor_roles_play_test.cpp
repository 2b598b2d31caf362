// Visitors with a role in the real play scene: each is filed in its holder, walks in to the place
// its role waits at (the merchant's place for merchants and shop-offer visitors, a free visitor
// slot for the others), and leaves as its role says: a merchant vanishes where he stands, the
// others walk off the map; either way the holder lets them go.
#include <gtest/gtest.h>

#include <string>

#include "game/foundation/deck_data.h"
#include "game/units/king.h"
#include "game/units/king_idle_positions.h"
#include "game/units/worker.h"
#include "game/units/worker_roles.h"
#include "game/units/worker_wiseman.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Deck_Data;
using game::Worker_Group_Type;
using testing_support::Play_Run;

// Both members are built before a test body runs and destroyed after it, so a Play_Run local to
// the body is gone before the folder and the log capture are.
class VisitorRolesPlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};

// One row per visitor role: the deck action that asks for him, the class he must get, where he
// must stop and how he must go.
struct Role_Case {
    const char* name;
    Deck_Data::Deck_Action action;
    Worker_Group_Type role;
    bool atMerchantPlace;
    bool vanishes;
};

class VisitorRoleTest : public VisitorRolesPlayTest, public ::testing::WithParamInterface<Role_Case> {};

// Hands out the address of the holder's own list, not a copy, so the same pointer shows him filed
// after the add and gone after the rejection. A daily visitor gets null, and the test then skips
// both holder checks.
std::vector<eng::Ref<game::Worker>>* HolderOf(game::King& king, Worker_Group_Type role) {
    switch (role) {
        case Worker_Group_Type::IAP: return &king.king_IAP_Worker_Holder->m_Workers();
        case Worker_Group_Type::Merchant: return &king.king_Merchant_Worker_Holder->m_Workers();
        case Worker_Group_Type::Wiseman: return &king.king_Wiseman_Worker_Holder->m_Wisemans();
        default: return nullptr;
    }
}

// Puts the role's own component in use by hand, because the test adds the visitor straight through
// the King. IsVisitorRoleInUse is later expected to be true for the roles named here and false for
// the default one, the daily visitor.
void SwitchOn(game::Worker& w, Worker_Group_Type role) {
    switch (role) {
        case Worker_Group_Type::IAP: w.m_WorkerIAP()->Use(true); break;
        case Worker_Group_Type::Merchant: w.m_WorkerMerchant()->Use(true); break;
        case Worker_Group_Type::Wiseman: w.m_WorkerWiseman()->Use(true); break;
        default: w.m_WorkerDailyman()->Use(true); break;
    }
}

TEST_P(VisitorRoleTest, WaitsAtItsPlaceAndLeavesAsItsRoleSays) {
    const Role_Case c = GetParam();
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    game::King& king = *game::King::Of(run.world());
    ASSERT_NE(king.king_Wandering_Worker_Positions, nullptr);
    ASSERT_NE(king.merchantIdlePosition, nullptr);
    ASSERT_NE(king.wanderingParentTo, nullptr);
    Deck_Data::Data::Step step;
    step.deck_Action = c.action;
    step.quantity = 1;
    // Starts him 8 units off on both ground axes, about 11.3 units from the King, so that he has a
    // way to walk.
    const eng::Vec3 from = king.transform().position() + eng::Vec3{8, 0, 8};
    // The class passed is Hunter in each case, while the class expected below is the row's role:
    // the step's deck action has to decide what he becomes.
    game::Worker* w = king.AddWanderingWorker(Worker_Group_Type::Hunter, nullptr, from, step);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->worker_Group_Type, c.role);
    EXPECT_FALSE(w->isFemale);
    EXPECT_EQ(w->CarryCapacity(), 0);
    std::vector<eng::Ref<game::Worker>>* holder = HolderOf(king, c.role);
    if (holder) {
        ASSERT_EQ(holder->size(), 1u);
        EXPECT_EQ((*holder)[0].get(), w);
    }
    SwitchOn(*w, c.role);
    // This handle turns false once the worker is destroyed, which the raw pointer cannot show.
    // After the rejection, w may only be read where the handle has just been checked.
    eng::Ref<game::Worker> visitor(w);
    bool arrived = false;
    // A target is passed only for the merchant's place; with null he has to take a slot from the
    // King's wandering positions. The callback is what ends the wait below.
    w->WanderingToKing([&](game::Worker&, const game::Worker::Walkers&) { arrived = true; }, step,
                       c.atMerchantPlace ? king.merchantIdlePosition.get() : nullptr, {},
                       king.king_Wandering_Worker_Positions.get(), false);
    // At most 300 steps of 0.1, so he has 30 game seconds to arrive.
    for (int i = 0; i < 300 && !arrived; ++i) run.driver.Seconds(0.1);
    ASSERT_TRUE(arrived);
    // Copied before he is sent away, as the point his later movement is measured from.
    const eng::Vec3 at = w->transform().position();
    if (c.atMerchantPlace) {
        EXPECT_LT(eng::Vec3::Distance(at, king.merchantIdlePosition->transform().position()), 0.5f);
    } else {
        bool onSlot = false;
        for (const auto& slot : king.king_Wandering_Worker_Positions->actionPositions)
            onSlot = onSlot || eng::Vec3::Distance(at, slot->transform().position()) < 0.5f;
        EXPECT_TRUE(onSlot) << "on one of the King's visitor slots";
    }
    EXPECT_EQ(w->IsVisitorRoleInUse(), c.role != Worker_Group_Type::Dailyman) << "the fog step stops";

    king.RejectWanderingWorker(nullptr, w);
    // No frame has run since the rejection, so the holder must let go of him within that very
    // call.
    if (holder) {
        EXPECT_TRUE(holder->empty());
    }
    // Half a second: a vanishing merchant is gone on the spot, a walker is still on his way.
    float moved = 0;
    // The handle is tested again after the frame because that frame may destroy him. The distance
    // then keeps the last value seen while he existed, or 0 if he went in the first frame.
    for (int i = 0; i < 30 && visitor; ++i) {
        run.driver.Frames(1);
        if (visitor) moved = eng::Vec3::Distance(at, visitor->transform().position());
    }
    if (c.vanishes) {
        EXPECT_FALSE(visitor) << "gone";
        EXPECT_LT(moved, 0.2f) << "where he stood";
        return;
    }
    ASSERT_TRUE(visitor) << "walking off";
    EXPECT_EQ(&w->transform().parent()->entity(), king.wanderingParentTo.get());
    // Up to 90 game seconds for the walk off the map.
    for (int i = 0; i < 900 && visitor; ++i) run.driver.Seconds(0.1);
    EXPECT_FALSE(visitor) << "gone once off the map";
}

// The shop-offer visitor is the mixed row: he waits at the merchant's place but walks off like the
// others. The names become part of the test names, where googletest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Roles, VisitorRoleTest,
    ::testing::Values(Role_Case{"merchant", Deck_Data::Deck_Action::Merchant, Worker_Group_Type::Merchant, true, true},
                      Role_Case{"shop_offer", Deck_Data::Deck_Action::NewWorkerIAP, Worker_Group_Type::IAP, true, false},
                      Role_Case{"wise_man", Deck_Data::Deck_Action::Wiseman, Worker_Group_Type::Wiseman, false, false},
                      Role_Case{"daily_visitor", Deck_Data::Deck_Action::Dailyman, Worker_Group_Type::Dailyman, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
