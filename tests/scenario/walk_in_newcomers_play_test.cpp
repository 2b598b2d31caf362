// A brand-new game left to automatic ordering: once the first two newcomers are hired the
// request deck offers more, and those walk in from the open map (a reachable point at least 12
// from the village centre), get their offer bubble once the later of a pair stands at the King,
// and are hired, so the village grows past its first two workers. Leaving visitors walk off to
// points the spawner picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/requests/deck_step_runner.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/visitors/wandering_worker.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::King;
using game::Wandering_Worker;
using game::Worker_Group_Type;
using testing_support::Play_Run;

constexpr std::uint64_t kSeed = 2024;
constexpr double kLimitSeconds = 20 * 60;

class WalkInNewcomersPlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};

TEST_F(WalkInNewcomersPlayTest, OfferedNewcomersWalkInAndAreHired) {
    eng::Random::Global().Seed(kSeed);
    Play_Run run;
    run.settings().isAutomaticOrder = true;
    struct Offer {
        int visitors = 0;            // created for the offer
        float nearestToCentre = 1e9f;
        bool second = false;         // the offer named a second class
    };
    std::vector<Offer> offers;
    int bubbles = 0;
    ASSERT_TRUE(run.UntilReady());
    King* king = King::Of(run.world());
    ASSERT_NE(king, nullptr);
    ASSERT_NE(Wandering_Worker::Of(run.world()), nullptr);
    // Listened after world-ready: the first pair stands at the King from the intro's end.
    game::Deck_Step_Runner::onNewWorker.Add(
        [&](const game::Deck_Data::Data::Step&, bool, Worker_Group_Type, Worker_Group_Type second) {
            // Created synchronously by the spawner, which heard the offer first.
            Offer o;
            o.second = second != Worker_Group_Type::Null;
            for (const eng::Ref<game::Worker>& w : king->newcomerWorkers) {
                if (!w || !w->wanderingWorkerCallback) continue;  // standing, not walking in
                ++o.visitors;
                const eng::Vec3 p = w->transform().position();
                o.nearestToCentre = std::min(o.nearestToCentre, eng::Vec3::Distance({p.x, 0, p.z}, {}));
            }
            offers.push_back(o);
        });
    King::onOfferBubble.Add([&](eng::Vec3, const game::Deck_Data::Data::Step&, const King::Walkers&) { ++bubbles; });

    const auto hired = [&] { return run.save().GetWorldData()->save_Workers.GetWorkerCount(); };
    const double start = run.driver.world().time().time;
    while (hired() < 3 && run.driver.world().time().time - start < kLimitSeconds) run.driver.Seconds(5);
    ASSERT_GE(hired(), 3) << "a newcomer beyond the first two is hired within " << kLimitSeconds << " game s";
    ASSERT_FALSE(offers.empty());
    const Offer& first = offers.front();
    EXPECT_EQ(first.visitors, first.second ? 2 : 1) << "one visitor per class offered";
    EXPECT_GE(first.nearestToCentre, Wandering_Worker::kMinSpawnDistance - 0.01f) << "they walk in from the map";
    EXPECT_GE(bubbles, 1) << "an offer bubble over the arrivals";
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("rror"), std::string::npos) << line;
    std::printf("third hire after %.0f game s, %zu offers\n", run.driver.world().time().time - start, offers.size());
}

TEST_F(WalkInNewcomersPlayTest, LeavingVisitorsWalkOffFarFromTheKing) {
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    Wandering_Worker* spawner = Wandering_Worker::Of(run.world());
    ASSERT_NE(spawner, nullptr);
    ASSERT_TRUE(King::wanderOutPoint.get()) << "the King asks the spawner where leavers go";
    const float minDistance = run.settings().minSpawnDistance;
    const eng::Vec3 king = King::Of(run.world())->transform().position();
    // A short revealed distance leaves no candidate that passes: the last draw is used, still
    // within the widened range.
    for (int i = 0; i < 20; ++i) {
        const eng::Vec3 p = spawner->GetRandomWanderOutPointTransform();
        EXPECT_LE(std::max(std::abs(p.x), std::abs(p.z)), minDistance + Wandering_Worker::kWanderOutMargin + 0.01f);
        EXPECT_EQ(p.y, 0);
    }
    run.save().GetWorldData()->farestDistance = 3 * minDistance;
    for (int i = 0; i < 20; ++i) {
        const eng::Vec3 p = spawner->GetRandomWanderOutPointTransform();
        const float d = eng::Vec3::Distance(king, p);
        EXPECT_GE(d, minDistance);
        EXPECT_LT(d, 3 * minDistance);
    }
}

}  // namespace
