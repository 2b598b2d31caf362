// The stamina tiers as the workers feel them: the slowing tier (the fill 0.2 higher) makes a
// tired group's worker walk slower and strike less often; a spend that reaches the force-rest
// tier marks the workers tired at once; a gap in the design's tier rows falls back to the
// fullest row and is logged once.
#include <gtest/gtest.h>

#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/units/stamina.h"
#include "game/world/red_sprite.h"
#include "support/log_capture.h"
#include "tests/support/unit_fixture.h"

namespace {

using game::Stamina;
using game::Worker;
using game::Worker_Group;
using game::Worker_Group_Type;

class StaminaTiersTest : public testing_support::Unit_Fixture {
protected:
    game::Stamina_List& List() { return design->game_Database->stamina_List; }
    // A woodcutter group of one worker at `at`, named so its entry is its own, with `boxes` left.
    Worker_Group& GroupWith(const char* name, int boxes, eng::Vec3 at) {
        Worker_Group& g = MakeGroup(Worker_Group_Type::Woodcutter);
        g.entity().SetName(name);
        g.m_FirstWorkers()->transform().SetPosition(at);
        Stamina* s = Stamina::Of(g);
        s->Initialize(false);
        s->m_StaminaInventory()->stamina = boxes;
        g.RefreshStaminaData();
        return g;
    }
    // Game seconds of a walk of 8 units over open ground.
    double WalkTime(Worker& w, eng::Vec3 from) {
        w.transform().SetPosition(from);
        bool arrived = false;
        const double start = Now();
        w.m_ObjectMovement()->Move(from + eng::Vec3{8, 0, 0}, [&] { arrived = true; }, 0.1f);
        EXPECT_TRUE(Until([&] { return arrived; }, 30));
        return Now() - start;
    }
    // Game seconds between the first two strikes on tree.
    double StrikeTime(Worker& w, game::Object_Resources& tree) {
        w.m_ObjectCommand()->OrderToAction(&tree, nullptr);
        EXPECT_TRUE(Until([&] { return tree.damage > 0; }, 30));
        const float first = tree.damage;
        const double firstAt = Now();
        EXPECT_TRUE(Until([&] { return tree.damage > first; }, 30));
        return Now() - firstAt;
    }
};

TEST_F(StaminaTiersTest, ATiredGroupsWorkerWalksSlowerAndStrikesLessOften) {
    Worker_Group& fresh = GroupWith("Fresh", 6, {0, 0, 0});
    Worker_Group& tired = GroupWith("Tired", 0, {-8, 0, 2});
    ASSERT_TRUE(fresh.staminaDataPreviously && tired.staminaDataPreviously);
    EXPECT_EQ(fresh.staminaDataPreviously->moveSpeedPenalty, 0);
    EXPECT_GT(tired.staminaDataPreviously->moveSpeedPenalty, 0) << "the tier of fill 0.2 slows";
    EXPECT_GT(tired.staminaDataPreviously->attackSpeedPenalty, 0);
    auto& a = *static_cast<Worker*>(fresh.m_FirstWorkers());
    auto& b = *static_cast<Worker*>(tired.m_FirstWorkers());
    const double walkA = WalkTime(a, {-20, 0, -20});
    const double walkB = WalkTime(b, {-20, 0, 20});
    const double move = 1 + tired.staminaDataPreviously->moveSpeedPenalty / 100;
    EXPECT_NEAR(walkB / walkA, move, 0.1) << walkA << " s fresh, " << walkB << " s tired";
    // Each 4 units west of its tree of the same kind.
    a.transform().SetPosition({0, 0, 0});
    b.transform().SetPosition({-8, 0, 2});
    const double strikeA = StrikeTime(a, *nodes[0]);
    const double strikeB = StrikeTime(b, *nodes[1]);
    const double attack = 1 + tired.staminaDataPreviously->attackSpeedPenalty / 100;
    EXPECT_NEAR(strikeB / strikeA, attack, 0.05) << strikeA << " s fresh, " << strikeB << " s tired";
}

TEST_F(StaminaTiersTest, ASpendThatReachesTheForceRestTierMarksTheWorkersTiredAtOnce) {
    save->unlockedFeatures.emplace_back(game::Unlock_List::NameOf(game::Unlock_List::Unlock_Type::stamina));
    data().freeStaminaRequest = 0;
    // Half full (a tier that neither tints nor tires), then one request empties it.
    List().staminaBoxPerRequest = 3;
    Worker_Group& g = GroupWith("Group", 3, {0, 0, 0});
    auto& w = *static_cast<Worker*>(g.m_FirstWorkers());
    data().save_Workers.datas.push_back(w.m_SaveData());
    ASSERT_TRUE(g.staminaData);
    EXPECT_FALSE(g.staminaData->isRequestForceRest);
    EXPECT_FALSE(w.m_SaveData().isTire);
    g.ShowWorkersStamina();
    EXPECT_EQ(Stamina::Of(g)->m_StaminaInventory()->stamina, 0);
    ASSERT_TRUE(g.staminaData);
    EXPECT_TRUE(g.staminaData->isRequestForceRest);
    EXPECT_TRUE(w.m_SaveData().isTire) << "tired at the refresh that spent the last box";
    EXPECT_TRUE(data().save_Workers.Find(w.m_SaveData().uid)->isTire) << "the saved record too";
    const auto* tint = w.entity().GetComponentInChildren<game::Red_Sprite>();
    ASSERT_TRUE(tint && !tint->spriteRenderers.empty() && tint->spriteRenderers.front());
    EXPECT_EQ(tint->spriteRenderers.front()->color, tint->greyColor) << "the tired tint follows the tier";
    // A resting group spends nothing; a rest brings the tiers back at once.
    g.isHealingStamina = true;
    g.ShowWorkersStamina();
    g.isHealingStamina = false;
    Stamina::Of(g)->Rest();
    EXPECT_FALSE(g.staminaData->isRequestForceRest);
    EXPECT_FALSE(w.m_SaveData().isTire);
    EXPECT_EQ(g.staminaDataPreviously->moveSpeedPenalty, 0);
    EXPECT_EQ(tint->spriteRenderers.front()->color, tint->normalColor);
}

TEST_F(StaminaTiersTest, AFillNoTierCoversFallsBackToTheFullestRowLoggedOnce) {
    testing_support::LogCapture log;
    // The designers forgot the full row: nothing covers a fill above 0.6.
    List().datas.erase(List().datas.begin());
    Worker_Group& g = GroupWith("Group", 6, {0, 0, 0});
    ASSERT_TRUE(g.staminaData);
    EXPECT_FLOAT_EQ(g.staminaData->percent, 0.6f);
    g.RefreshStaminaData();
    const auto logged = std::count_if(log.lines.begin(), log.lines.end(),
                                      [](const std::string& l) { return l.find("no stamina tier covers") != l.npos; });
    EXPECT_EQ(logged, 1);
    // Without any row there is no tier: nothing slows and nothing forces a rest.
    List().datas.clear();
    g.RefreshStaminaData();
    EXPECT_EQ(g.staminaData, nullptr);
    EXPECT_EQ(g.staminaDataPreviously, nullptr);
    EXPECT_FALSE(static_cast<Worker*>(g.m_FirstWorkers())->m_SaveData().isTire);
}

}  // namespace
