// A hunter group's fighting parts follow its members: hired, knocked out and split off, sent to
// rest, merged back and restored after a load, each hunter part is in the group's hunters while
// its worker is in workers, and in huntersTemporary while its worker is split off.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/foundation/save.h"
#include "game/units/beasts/hunter.h"
#include "game/units/temporary_group.h"
#include "game/units/worker_hurt.h"
#include "game/world/world_controller.h"
#include "tests/support/king_requests_fixture.h"

namespace {

using game::Hunter;
using game::Worker;
using game::Worker_Group;
using game::Worker_Group_Type;

class WorkerGroupHunters : public king_test::King_Requests_Fixture {
protected:
    void SetUp() override {
        King_Requests_Fixture::SetUp();
        Tuning().maxWorkerPerGroup = 3;
    }
    static Hunter* PartOf(const eng::Ref<game::Worker>& w) {
        return w ? w->entity().GetComponent<Hunter>() : nullptr;
    }
    static std::vector<Hunter*> Parts(const std::vector<eng::Ref<game::Worker>>& members) {
        std::vector<Hunter*> out;
        for (const auto& m : members) out.push_back(PartOf(m));
        return out;
    }
    static std::vector<Hunter*> Plain(const std::vector<eng::Ref<Hunter>>& list) {
        std::vector<Hunter*> out;
        for (const auto& h : list) out.push_back(h.get());
        return out;
    }
    // Both pairs of lists agree, in order, on the main group and on every group split off it.
    static void ExpectInStep(const Worker_Group& g) {
        EXPECT_EQ(Plain(g.m_Hunters()), Parts(g.workers));
        EXPECT_EQ(Plain(g.m_HuntersTemporary()), Parts(g.workersTemporary));
        for (const auto& tg : g.temporary_Groups) {
            const auto* split = dynamic_cast<const Worker_Group*>(tg->m_WorkerGroup());
            ASSERT_NE(split, nullptr);
            EXPECT_EQ(Plain(split->m_Hunters()), Parts(split->workers)) << split->entity().name();
        }
    }
    // Beaten in a fight: the hunter part falls and its worker is out.
    static void KnockOut(Worker& w) { w.entity().GetComponent<Hunter>()->TakeDamage(9999, nullptr, nullptr); }
    // Healed at a house: the worker's temporary group merges back into its main group.
    static void HealAndMerge(Worker& w) {
        w.m_WorkerHurt()->Heal();
        const game::Worker_Temporary_Group* part = w.m_WorkerTemporaryGroup();
        if (part && part->temporary_Group) GroupOf(w).TransferTemporaryGroupBack(*part->temporary_Group, w);
    }
    std::vector<Worker*> HireHunters(int n) {
        std::vector<Worker*> out;
        for (int i = 0; i < n; ++i) out.push_back(Hire(Worker_Group_Type::Hunter));
        return out;
    }
    // Three saved hunters of one group, the second hurt, restored as at a load.
    std::vector<Worker*> RestoreHunters() {
        for (int i = 0; i < 3; ++i) {
            game::Save_Workers::Data& r = data().save_Workers.datas.emplace_back();
            r.uid = "WORKER_" + std::to_string(i);
            r.worker_Group_Type = Worker_Group_Type::Hunter;
            r.workerGroupName = "Bow Crew";
            r.isHurt = i == 1;
            r.healTimer = i == 1 ? 30 : 0;
        }
        game::World_Controller::onInit.Invoke();
        std::vector<Worker*> out;
        for (const auto& g : game::King::Of(world())->m_worker_Groups()) {
            auto* wg = dynamic_cast<Worker_Group*>(g.get());
            for (const auto* list : {&wg->workers, &wg->workersTemporary})
                for (const auto& m : *list) out.push_back(static_cast<Worker*>(m.get()));
        }
        return out;
    }
};

TEST_F(WorkerGroupHunters, EveryHunterPartIsInTheListOfWhereItsWorkerIs) {
    using Hunters = std::vector<Worker*>;
    struct Step {
        const char* what;
        std::function<void(Hunters&)> act;
        int inGroup, splitOff;
    };
    struct Path {
        const char* name;
        std::function<Hunters()> start;
        std::vector<Step> steps;
    };
    auto hire = [this] { return HireHunters(3); };
    auto restore = [this] { return RestoreHunters(); };
    const std::vector<Path> paths = {
        {"knocked out in a fight, healed and back", hire,
         {{"knocked out", [](Hunters& h) { KnockOut(*h[0]); }, 2, 1},
          {"a second knocked out", [](Hunters& h) { KnockOut(*h[2]); }, 1, 2},
          {"the first back", [](Hunters& h) { HealAndMerge(*h[0]); }, 2, 1},
          {"the second back", [](Hunters& h) { HealAndMerge(*h[2]); }, 3, 0}}},
        {"the whole group sent to rest and back", hire,
         {{"rest", [](Hunters& h) { GroupOf(*h[0]).SeperateRestWorker({}); }, 0, 3},
          {"all back", [](Hunters& h) { for (Worker* w : h) HealAndMerge(*w); }, 3, 0}}},
        {"restored after a load with one hurt", restore,
         {{"restored", [](Hunters&) {}, 2, 1},
          {"healed and back", [](Hunters& h) { HealAndMerge(*h[2]); }, 3, 0}}},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        save = std::make_shared<game::Save>(game::Save::Shipped());  // a new village each
        save->InitializeWorldData(0, 0);
        Reload();
        Hunters hunters = path.start();
        ASSERT_EQ(hunters.size(), 3u);
        for (Worker* w : hunters) ASSERT_TRUE(w && w->entity().GetComponent<Hunter>());
        Worker_Group& g = GroupOf(*hunters[0]);
        for (Worker* w : hunters) ASSERT_EQ(&GroupOf(*w), &g) << "one group of three";
        ExpectInStep(g);
        EXPECT_EQ(g.HunterCount(), static_cast<int>(g.workers.size()));
        for (const Step& s : path.steps) {
            SCOPED_TRACE(s.what);
            s.act(hunters);
            EXPECT_EQ(static_cast<int>(g.m_Hunters().size()), s.inGroup);
            EXPECT_EQ(static_cast<int>(g.m_HuntersTemporary().size()), s.splitOff);
            EXPECT_EQ(g.HunterCount(), s.inGroup);
            ExpectInStep(g);
        }
    }
}

// The group counts as hurt while one of its hunter parts is beaten, even before that hunter is
// split off; a merged-back hunter comes back whole.
TEST_F(WorkerGroupHunters, ABeatenHunterPartMakesItsGroupHurtUntilItIsSplitOff) {
    std::vector<Worker*> h = HireHunters(2);
    Worker_Group& g = GroupOf(*h[0]);
    EXPECT_FALSE(g.IsAnyWorkerHurt());
    Hunter* part = h[1]->entity().GetComponent<Hunter>();
    part->hp = 0;  // beaten, its knock-out not reached yet
    EXPECT_TRUE(g.IsAnyWorkerHurt());
    part->Regeneration();  // the knock-out a fall in a fight leads to
    EXPECT_TRUE(h[1]->m_IsHurt());
    EXPECT_FALSE(g.IsAnyWorkerHurt()) << "the beaten one waits in a group of its own";
    HealAndMerge(*h[1]);
    EXPECT_FALSE(part->m_IsDead());
    EXPECT_FLOAT_EQ(part->m_Hp(), part->maxHp);
    EXPECT_FALSE(g.IsAnyWorkerHurt());
}

}  // namespace
