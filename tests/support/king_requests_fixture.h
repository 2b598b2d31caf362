#pragma once
// The King's fixture with the request services of the play scene (the group template, the deck,
// the panels' events), so the King hires into real worker groups.
//
//   class HuntersTest : public king_test::King_Requests_Fixture {};
//   TEST_F(HuntersTest, AHireJoinsAGroup) {
//       game::Worker* w = Hire(game::Worker_Group_Type::Hunter);
//       game::Worker_Group& g = GroupOf(*w);
//   }
#include "game/requests/build_requests.h"
#include "game/units/groups/worker_group.h"
#include "game/units/worker.h"
#include "tests/support/king_fixture.h"

namespace king_test {

class King_Requests_Fixture : public King_Fixture {
protected:
    void OnSceneBuilt() override {
        King_Fixture::OnSceneBuilt();
        game::BuildRequests(world());
    }
    // A plain hire at the King's place (not bought, no tick, no camera); null when refused.
    game::Worker* Hire(game::Worker_Group_Type type, bool isExtra = false, game::Worker* newcomer = nullptr) {
        return theKing->AddWorker(type, {}, nullptr, {.isExtra = isExtra}, newcomer);
    }
    // The main group the worker was hired into, split off or not.
    static game::Worker_Group& GroupOf(game::Worker& w) {
        return *static_cast<game::Worker_Group*>(w.m_NormalWorkerGroup());
    }
};

}  // namespace king_test
