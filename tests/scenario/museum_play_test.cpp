// The museum in the real play scene: the explorer sent to the ruins restores them while the
// museum feature comes, a dug treasure hole's artifact waits in the museum, a tap on the open
// museum takes the camera inside where it is presented on its altar, the exit brings the
// camera back out, and the presented artifact stands on its altar at the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/exploration/museum.h"
#include "game/exploration/museum_inside.h"
#include "game/exploration/treasure_hole.h"
#include "game/foundation/cinematic_state.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/foundation/tutorial_state.h"
#include "game/presentation/camera_lerp_to_target.h"
#include "game/requests/request_panel.h"
#include "game/units/king_explorer_worker_holder.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_explorer.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/object_resources.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Museum;
using game::Request_Panel;
using testing_support::Play_Run;

// A missing renderer or an unset sprite gives an empty string, so a failed comparison prints a
// name instead of dereferencing null.
std::string SpriteOf(const eng::SpriteRenderer* r) { return r && r->sprite ? r->sprite->name : std::string(); }

// The camera over the object, then a tap on its tap reach.
void TapThere(Play_Run& run, eng::Entity& bubble) {
    // A child named "Tap" takes precedence over the bubble itself. Camera and tap both use the
    // entity picked here, so a reach set off from its parent is still centred before the tap.
    eng::Transform* reach = bubble.transform().Find("Tap");
    eng::Entity& target = reach ? reach->entity() : bubble;
    game::Camera_Lerp_To_Target::Of(target.world())->ForceSetPositionTo(target.transform().position());
    run.driver.Frames(2);
    // A failed ASSERT leaves this helper, not the test that called it; the caller's own checks
    // afterwards have to notice that the tap did nothing.
    ASSERT_TRUE(run.driver.TapObject(target));
    run.driver.Frames(2);
}

// Scans the holes for the smallest straight-line distance to the King. The strict comparison keeps
// the first one found on a tie, and a world without holes gives null.
game::Object_Resources* NearestHole(Play_Run& run) {
    game::Object_Resources* best = nullptr;
    const eng::Vec3 king = game::King::Of(run.world())->transform().position();
    for (game::Treasure_Hole* hole : run.driver.world().FindAll<game::Treasure_Hole>()) {
        game::Object_Resources* node = hole->m_ObjectResources();
        if (!best || eng::Vec3::Distance(node->transform().position(), king) <
                         eng::Vec3::Distance(best->transform().position(), king))
            best = node;
    }
    return best;
}

// The holder must have at least one worker, since front() on an empty list is undefined. The test
// below meets this by hiring the explorer in an earlier run and loading that save.
game::Worker* Explorer(eng::World& world) { return game::King::Of(world)->king_Explorer_Worker_Holder->workers.front().get(); }

// Museum and treasure-hole requests share this panel and its yes button, so callers check which
// request is showing before they accept it.
void Accept(Play_Run& run) {
    Request_Panel* panel = Request_Panel::Of(run.world());
    ASSERT_TRUE(panel->IsShow());
    ASSERT_TRUE(run.driver.TapUI(panel->explorer.btnYes->entity()));
    run.driver.Frames(2);
}

// The folder belongs to the fixture and so outlives the Play_Run objects inside a test: a later
// run there starts from the save an earlier one wrote on quitting. The next test gets a new
// fixture and a new folder.
class MuseumPlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};

TEST_F(MuseumPlayTest, TheExplorerRestoresTheRuinAndADugHolesArtifactIsPresentedOnItsAltarForGood) {
    {
        // This run just prepares the save: the explorer feature and a hired explorer. Quitting
        // writes both, so the next start comes up with them already in place.
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        run.save().unlockedFeatures.push_back("explorer");
        game::King_Explorer_Worker_Holder::OfKing(run.world())->GrantBoughtExplorer();
        run.driver.Quit();
        run.driver.Frames(1);
    }
    // Pointers into a run's world end with that run. The uid is kept as a string out here so that
    // the last start can look up the same artifact's altar in its own world.
    std::string artifact;
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(3);
        Museum* museum = Museum::Of(run.world());
        ASSERT_NE(museum, nullptr) << "the world's map holds the museum";
        EXPECT_EQ(SpriteOf(museum->sprRenderer.get()), "museum_ruin");
        ASSERT_TRUE(museum->objMuseumTakedownBubble->activeSelf()) << "an explorer is hired and its feature is on";
        game::Save_Data& world = *run.save().GetWorldData();
        world.inventory.StoreResourcesInStorage(500, game::Currency_Type::Food);

        TapThere(run, *museum->objMuseumTakedownBubble);
        Request_Panel* panel = Request_Panel::Of(run.world());
        ASSERT_TRUE(panel->isMuseum);
        EXPECT_EQ(panel->txtFinishIn[0]->text, "Tomorrow");
        Accept(run);
        // The order is recorded as soon as the request is accepted, while isAttacking waits for
        // the explorer to arrive. The two are checked apart because the walk lies between them.
        EXPECT_TRUE(world.museum_Inventory.isOrderToBuild);
        EXPECT_FALSE(museum->objMuseumTakedownBubble->activeSelf());
        // Steps of 0.5 allow 120 seconds of play, 240 steps at the most, and stop early on
        // arrival. The assert after the loop tells an arrival from a timeout.
        for (double t = 0; t < 120 && !museum->isAttacking; t += 0.5) run.driver.Seconds(0.5);
        ASSERT_TRUE(museum->isAttacking) << "the explorer reached the ruins";
        EXPECT_EQ(SpriteOf(museum->sprRenderer.get()), "museum_restoring");
        EXPECT_TRUE(museum->objMuseumTomorrowBubble->activeSelf());
        EXPECT_TRUE(Explorer(run.world())->m_WorkerExplorer()->isWorking) << "it stays at work until the museum opens";
        // The handler is called directly, without moving the camera or hitting a bubble, so the
        // refusal checked next comes from the museum's own state and not from a tap that missed.
        museum->OnMuseumTap();
        EXPECT_FALSE(Museum::isUsing) << "not open yet: wait for tomorrow";

        // The museum feature comes by the daily unlock.
        run.save().readyToUnlockedFeatures.push_back("museum");
        // The save lists the feature before the event goes out, so a listener that looks it up
        // there while handling the unlock finds it.
        run.save().unlockedFeatures.push_back("museum");
        game::Daily_Unlocks::onUnlock.Invoke("museum");
        EXPECT_EQ(SpriteOf(museum->sprRenderer.get()), "museum");
        EXPECT_FALSE(museum->isAttacking);
        EXPECT_FALSE(Explorer(run.world())->m_WorkerExplorer()->isWorking) << "the opening frees the explorer";
        EXPECT_TRUE(museum->objMuseumUnlockedBubble->activeSelf());
        EXPECT_TRUE(run.save().isMuseumUnlockedShow);
        run.driver.Seconds(2);

        game::Object_Resources* hole = NearestHole(run);
        ASSERT_NE(hole, nullptr);
        game::Treasure_Hole* treasure = hole->entity().GetComponent<game::Treasure_Hole>();
        ASSERT_NE(treasure->artifact_Data, nullptr) << "every hole holds an artifact";
        artifact = treasure->artifact_Data->uid;
        TapThere(run, hole->entity());
        ASSERT_TRUE(panel->request.isTreasureHole);
        Accept(run);
        // The limit is longer than for the ruins, 240 seconds, as it has to cover both the walk
        // and the digging. The hole counts as dug once its node is no longer alive.
        for (double t = 0; t < 240 && hole->m_IsAlive(); t += 0.5) run.driver.Seconds(0.5);
        ASSERT_FALSE(hole->m_IsAlive()) << "dug open";
        EXPECT_FALSE(world.museum_Inventory.IsNotHadArtifact(artifact)) << "the hole hands its artifact to the museum";
        EXPECT_FALSE(treasure->m_IsUnshove());
        EXPECT_FALSE(treasure->objDiscoveryWorldUI->activeSelf());
        EXPECT_TRUE(museum->objMuseumBubble->activeSelf()) << "a find waits to be seen";

        // The visit.
        TapThere(run, *museum->objMuseumBubble);
        EXPECT_TRUE(Museum::isUsing);
        EXPECT_TRUE(game::Cinematic_State::isUsing) << "the camera moves are a cinematic";
        game::Museum_Inside* inside = game::Museum_Inside::Of(run.world());
        game::Museum_Altar* altar = inside->GetAltarByUID(artifact);
        ASSERT_NE(altar, nullptr) << "the running world's room has its altar";
        EXPECT_FALSE(altar->objArtifact->activeSelf()) << "collected, not yet presented";
        // The step is 0.1 here because the pop animation is checked two frames after the artifact
        // is marked seen; a coarse step could run past the pop before that check.
        for (double t = 0; t < 10 && !world.museum_Inventory.IsSeenArtifact(artifact); t += 0.1) run.driver.Seconds(0.1);
        ASSERT_TRUE(world.museum_Inventory.IsSeenArtifact(artifact));
        EXPECT_TRUE(altar->objArtifact->activeSelf()) << "popped onto its altar";
        run.driver.Frames(2);
        EXPECT_TRUE(altar->animArtifact->IsInState("Artifact Pop"));
        // Taken while the camera is at the altar and used again below to choose the exit. Just the
        // x offset is compared, so the camera's height and depth do not matter.
        const eng::Vec3 camera = game::Camera_Lerp_To_Target::Of(run.world())->transform().position();
        EXPECT_LT(std::abs(camera.x - altar->transform().position().x), 0.5f) << "the camera went to the altar";
        // Long enough for the pop to finish and the cinematic to end. Cinematic_State covers the
        // camera moves and Museum::isUsing the whole stay, so the first must drop here while the
        // second holds.
        run.driver.Seconds(2.5);
        EXPECT_TRUE(altar->animArtifact->IsInState(game::Museum_Altar::kIdleState)) << "it floats idle after the pop";
        EXPECT_FALSE(game::Cinematic_State::isUsing) << "the presentations are over";
        EXPECT_TRUE(Museum::isUsing) << "the player is still inside";
        EXPECT_TRUE(inside->m_ObjGroupGuest()->activeSelf()) << "guests stroll inside";

        eng::Entity* exit = nullptr;
        // The room may have several children named "Exit"; the one nearest the camera in x is
        // tapped. With the camera at x 10 and exits at 4 and 12, the first is taken at distance 6,
        // then replaced by the second at distance 2.
        for (eng::Transform* child : inside->transform().children())
            if (child->entity().name() == "Exit" &&
                (!exit || std::abs(child->position().x - camera.x) < std::abs(exit->transform().position().x - camera.x)))
                exit = &child->entity();
        ASSERT_NE(exit, nullptr);
        ASSERT_TRUE(run.driver.TapObject(*exit));
        run.driver.Frames(2);
        run.driver.Seconds(3);
        EXPECT_FALSE(Museum::isUsing) << "out again";
        EXPECT_FALSE(game::Cinematic_State::isUsing);
        EXPECT_FALSE(inside->m_ObjGroupGuest()->activeSelf());
        const eng::Vec3 back = game::Camera_Lerp_To_Target::Of(run.world())->transform().position();
        // The camera's height is zeroed so that the distance is measured along the ground. A
        // camera 10 units straight above a museum at ground level would otherwise count as 10 away
        // and fail the limit of 5.
        EXPECT_LT(eng::Vec3::Distance({back.x, 0, back.z}, museum->transform().position()), 5.0f)
            << "the camera is back at the museum";
        run.driver.Quit();
        run.driver.Frames(1);
    }
    // The third start has nothing set up by hand: what it shows about the museum and the altar has
    // to come from the save the second run wrote.
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    run.driver.Frames(3);
    Museum* museum = Museum::Of(run.world());
    EXPECT_EQ(SpriteOf(museum->sprRenderer.get()), "museum");
    EXPECT_FALSE(museum->objMuseumBubble->activeSelf()) << "nothing new to see";
    EXPECT_FALSE(museum->objMuseumUnlockedBubble->activeSelf()) << "the opening is announced once";
    game::Museum_Altar* altar = game::Museum_Inside::Of(run.world())->GetAltarByUID(artifact);
    ASSERT_NE(altar, nullptr);
    EXPECT_TRUE(altar->objArtifact->activeSelf()) << "a presented artifact stands on its altar";
}

// The explorer chain's hints: once an explorer is hired the finger points at the ruins' take-down
// bubble, and once the museum is open, at the first revealed treasure hole whose artifact the
// museum lacks; each once.
TEST_F(MuseumPlayTest, TheMuseumAndTheFirstTreasureHoleEachGetTheirHintOnce) {
    std::vector<eng::Vec3> fingers;
    // Adds a subscriber at each call, so it is called once per run: two live subscribers would
    // record one hint twice and break the counts below. The positions go into a vector that
    // outlives the runs.
    const auto listen = [&] { game::Tutorial_State::onTapHintRequest.Add([&](eng::Vec3 at) { fingers.push_back(at); }); };
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        run.save().unlockedFeatures.push_back("explorer");
        game::King_Explorer_Worker_Holder::OfKing(run.world())->GrantBoughtExplorer();
        run.driver.Frames(2);
        listen();
        // The hire event is raised by hand after listening has begun. The second raise below finds
        // museumTutorial already at 1 and must add no finger.
        Request_Panel::onExplorerHired.Invoke();
        run.driver.Seconds(6);
        ASSERT_EQ(fingers.size(), 1u) << "the museum hint";
        const eng::Vec3 bubble = Museum::Of(run.world())->objMuseumTakedownBubble->transform().position();
        // The finger is expected one forward unit from the bubble, not on it; the treasure-hole
        // hint further down uses four units from the hole.
        EXPECT_LT(eng::Vec3::Distance(fingers[0], bubble + eng::Vec3::Forward()), 0.01f);
        EXPECT_EQ(run.save().museumTutorial, 1);
        Request_Panel::onExplorerHired.Invoke();
        run.driver.Seconds(6);
        EXPECT_EQ(fingers.size(), 1u) << "shown once per save";

        // Sets up the next stage directly in the save: explorer hired, ruins restored and the
        // museum unlocked, without playing through the restoration. Quitting writes it for the
        // restarts below.
        run.save().explorerTutorial = game::Tutorial_State::kExplorerHired;
        run.save().GetWorldData()->museum_Inventory.isOrderToBuild = true;  // restored
        run.save().readyToUnlockedFeatures.push_back("museum");
        run.save().unlockedFeatures.push_back("museum");
        run.driver.Quit();
        run.driver.Frames(1);
    }
    // One complete start on the shared save. The callback runs after six seconds of listening, so
    // a hint raised in that time is already in fingers when it looks. A failed ASSERT in the
    // callback leaves the callback alone, and the run still quits and saves.
    const auto restart = [&](const std::function<void(Play_Run&)>& before) {
        Play_Run run;
        if (!run.UntilReady()) return;
        fingers.clear();
        listen();
        run.driver.Seconds(6);
        before(run);
        run.driver.Quit();
        run.driver.Frames(1);
    };
    std::string hole;
    eng::Vec3 holeAt;
    restart([&](Play_Run& run) {
        for (game::Treasure_Hole* h : run.driver.world().FindAll<game::Treasure_Hole>())
            EXPECT_FALSE(h->m_IsRevealed()) << "the holes start under the fog";
        EXPECT_TRUE(fingers.empty()) << "no revealed hole: no finger";
        EXPECT_EQ(run.save().explorerTutorial, game::Tutorial_State::kExplorerMuseumReady);
        // An explorer is hired again, and the nearest hole comes out of the fog: the hint points
        // at it at once, not at the next start.
        run.save().explorerTutorial = game::Tutorial_State::kExplorerHired;
        game::Object_Resources* nearest = NearestHole(run);
        hole = nearest->m_UID();
        holeAt = nearest->transform().position();
        game::Treasure_Hole* treasure = nearest->entity().GetComponent<game::Treasure_Hole>();
        ASSERT_TRUE(treasure && treasure->fog_Of_War_Object_SetActive);
        // Works on this hole's own fog object, after the loop above has checked that no hole was
        // revealed, so the finger's position can be compared with a known hole.
        treasure->fog_Of_War_Object_SetActive->SetRendererActive(true, false);
        EXPECT_TRUE(treasure->m_IsRevealed());
        run.driver.Seconds(6);
        ASSERT_EQ(fingers.size(), 1u) << "the treasure-hole hint once the museum is open";
        EXPECT_LT(eng::Vec3::Distance(fingers[0], holeAt + eng::Vec3::Forward() * 4), 0.01f);
        // This value goes into the save when the run quits, and the next start relies on it to
        // stay without a finger.
        EXPECT_EQ(run.save().explorerTutorial, 4);
    });
    restart([&](Play_Run&) { EXPECT_TRUE(fingers.empty()) << "shown once per save"; });
}

// A treasure hole on offer is announced once: every later unlock or fog refresh finds it shown
// already, and a count of its shows would otherwise grow with no tap behind it.
TEST_F(MuseumPlayTest, ATreasureHoleOnOfferIsAnnouncedOnce) {
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    run.save().unlockedFeatures.push_back("museum");
    int shows = 0;
    // Subscribed before the hole is revealed, so the first announcement is counted too. The
    // event's arguments are ignored; the number of calls is what matters.
    game::Treasure_Hole::onRequestBubbleShow.Add(
        [&](const std::string&, const std::string&, int, int) { ++shows; });
    game::Treasure_Hole* treasure = NearestHole(run)->entity().GetComponent<game::Treasure_Hole>();
    ASSERT_TRUE(treasure && treasure->fog_Of_War_Object_SetActive);
    treasure->fog_Of_War_Object_SetActive->SetRendererActive(true, false);
    run.driver.Frames(2);
    ASSERT_TRUE(treasure->objDiscoveryWorldUI->activeSelf());
    EXPECT_EQ(shows, 1);
    // Two unlocks here and one fog event below give three occasions to announce again. A repeat at
    // each would bring the count to 4; it has to stay at 1.
    for (const char* feature : {"dungeon", "portal"})
        game::Daily_Unlocks::onUnlock.Invoke(feature);
    treasure->fog_Of_War_Object_SetActive->onShow.Invoke();  // the fog redrawn over it
    run.driver.Frames(2);
    // The bubble must still be showing, otherwise an unchanged count could just mean that the
    // offer had been withdrawn.
    EXPECT_TRUE(treasure->objDiscoveryWorldUI->activeSelf());
    EXPECT_EQ(shows, 1) << "announced again with no tap behind it";
}

}  // namespace
