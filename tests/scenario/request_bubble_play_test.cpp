// The request bubble in the real play scene on world 1: a hired woodcutter's group comes home,
// is dealt a cut and shows its bubble over the workers, readable at the start zoom; a tap on the
// bubble or on the worker opens the request (onTapToOrder, then the bubble tap).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/foundation/game_settings.h"
#include "game/units/groups/worker_group.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"
#include "tests/support/group_bubble.h"

namespace {

using game::Worker_Group_Hover;
using game::Worker_Group_Type;
using testing_support::Play_Run;

class RequestBubblePlayTest : public ::testing::Test {
protected:
    // After the run is made: building the game resets every static event.
    void Listen() {
        Worker_Group_Hover::onTapToOrder.Add([this](bool isAuto, game::Worker_Group* g, Worker_Group_Hover* h,
                                                    const game::Request&) {
            events.push_back(std::string("tapToOrder") + (isAuto ? "(auto)" : ""));
            tappedGroup = g;
            if (g) tappedGroups.push_back(g);
            EXPECT_FALSE(h->IsBubbleEnable());  // hidden before the panel opens
        });
        Worker_Group_Hover::onRequestBubbleShow.Add([this](const std::string& type, const std::string& kind, int, int) {
            events.push_back("show " + type + " " + kind);
        });
        Worker_Group_Hover::onRequestBubbleTap.Add([this](const std::string& type, const std::string& kind, int, int) {
            events.push_back("tap " + type + " " + kind);
        });
    }
    // A bought woodcutter (a new village may have no house to make room) in a new group, once the
    // world is ready; null when anything on the way is missing.
    static game::Worker* HireWoodcutter(Play_Run& run) {
        if (!run.UntilReady()) return nullptr;
        run.driver.Frames(3);
        game::King* king = game::King::Of(run.world());
        return king ? king->AddWorker(Worker_Group_Type::Woodcutter, king->transform().position(), nullptr,
                                      {.isIAPBought = true})
                    : nullptr;
    }
    // Game seconds until the bubble shows, at most limit.
    bool UntilShown(Play_Run& run, Worker_Group_Hover& bubble, int limit) {
        for (int i = 0; i < limit * 10 && !bubble.IsBubbleEnable(); ++i) run.driver.Seconds(0.1);
        return bubble.IsBubbleEnable();
    }

    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    std::vector<std::string> events;
    game::Worker_Group* tappedGroup = nullptr;
    std::vector<game::Worker_Group*> tappedGroups;
};

// What the player taps: the bubble itself, or the group's worker.
enum class Tapped { Bubble, Worker };

class RequestBubbleTapTest : public RequestBubblePlayTest, public ::testing::WithParamInterface<Tapped> {};

TEST_P(RequestBubbleTapTest, AHiredGroupShowsItsBubbleAndATapOpensTheRequest) {
    Play_Run run;
    Listen();
    game::Worker* worker = HireWoodcutter(run);
    ASSERT_NE(worker, nullptr);
    auto* group = dynamic_cast<game::Worker_Group*>(worker->m_WorkerGroup());
    ASSERT_NE(group, nullptr);
    Worker_Group_Hover* bubble = testing_support::BubbleOf(*group);
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->IsBubbleEnable());

    ASSERT_TRUE(UntilShown(run, *bubble, 60));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "show Woodcutter cutWood");
    EXPECT_TRUE(bubble->objHoverWood->activeSelf());
    EXPECT_FALSE(bubble->objHoverStone->activeSelf());
    EXPECT_FALSE(bubble->m_IsRedIconUsing());

    // Readable at the start zoom: the bubble is a fair share of the screen's height and stands
    // over the workers, not on them.
    const eng::Camera* camera = eng::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const auto* picture = bubble->pivotHover->GetComponentInChildren<eng::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->sprite, nullptr);
    EXPECT_GT(picture->sprite->worldSize().y / (2 * camera->orthographicSize), 0.05f);
    EXPECT_GT(bubble->objTapListener->transform().position().z, worker->transform().position().z + 1);

    run.driver.world().Service<eng::Physics>().SyncTransforms();
    events.clear();
    eng::Transform* workerTap = worker->transform().Find("Tap");
    ASSERT_NE(workerTap, nullptr);
    ASSERT_TRUE(run.driver.TapObject(GetParam() == Tapped::Bubble ? *bubble->objTapListener : workerTap->entity()));
    run.driver.Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"tapToOrder", "tap Woodcutter cutWood"}));
    EXPECT_EQ(tappedGroup, group);
    EXPECT_FALSE(bubble->IsBubbleEnable());
}

INSTANTIATE_TEST_SUITE_P(Taps, RequestBubbleTapTest, ::testing::Values(Tapped::Bubble, Tapped::Worker),
                         [](const auto& info) { return info.param == Tapped::Bubble ? "bubble" : "worker"; });

// With automatic ordering on (as --auto-order sets it) the hired group's bubble is tapped by
// itself a second or two after it shows, and again after the request was decided: the decision
// never leaves the group marked as using the panel.
TEST_F(RequestBubblePlayTest, AutomaticOrderingTapsTheBubbleAgainAndAgain) {
    Play_Run run;
    run.settings().isAutomaticOrder = true;
    Listen();
    game::Worker* worker = HireWoodcutter(run);
    ASSERT_NE(worker, nullptr);
    auto* group = dynamic_cast<game::Worker_Group*>(worker->m_WorkerGroup());
    ASSERT_NE(group, nullptr);
    int automatic = 0;
    for (int i = 0; i < 600 && automatic < 2; ++i) {
        run.driver.Seconds(0.1);
        automatic = static_cast<int>(std::count(events.begin(), events.end(), "tapToOrder(auto)"));
    }
    EXPECT_GE(automatic, 2);
    // The waiting newcomers are hired automatically too, and their groups tapped in turn.
    EXPECT_NE(std::find(tappedGroups.begin(), tappedGroups.end(), group), tappedGroups.end());
}

}  // namespace
