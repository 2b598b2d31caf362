// The explorer's requests by kind of place: what each targets, costs and says, and what an accept
// sends; a place with nothing to work on (a landmark) charges nothing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/foundation/save.h"
#include "game/foundation/tutorial_state.h"
#include "game/presentation/tap_parent_object.h"
#include "game/requests/request_panel.h"
#include "game/units/dungeon_base.h"
#include "game/units/king.h"
#include "game/units/king_explorer_worker_holder.h"
#include "game/units/worker_explorer.h"
#include "tests/support/request_panel_view.h"
#include "tests/support/unit_fixture.h"

using namespace game;
using testing_support::Unit_Fixture;

namespace {

// A dungeon whose answers come from plain fields. It is never a stump and can always be tapped, so
// the resource node and the number of past explorations are all that a test varies.
class Counted_Dungeon : public Dungeon_Base {
public:
    // Not owned; it stays null until a test points it at one of the fixture's nodes.
    Object_Resources* node = nullptr;
    int deadCount = 0;
    bool IsStumpRightNow() const override { return false; }
    Object_Resources* m_ObjectResources() const override { return node; }
    bool IsTapable() override { return true; }
    int m_DeadCount() const override { return deadCount; }
};

class RequestPanelExplorerTest : public Unit_Fixture {
protected:
    void OnSceneBuilt() override {
        Unit_Fixture::OnSceneBuilt();
        auto& holder = king->AddComponent<King_Explorer_Worker_Holder>();
        king->AddComponent<King>().king_Explorer_Worker_Holder = &holder;
        // Fills only the explorer's widgets and the texts these tests read back.
        panel = &testing_support::AddRequestPanel(world(), [](Request_Panel& p, const auto& view) {
            p.explorer.root = view.Object("Explorer");
            p.explorer.objYesEnough = view.Object("Yes");
            p.explorer.objYesNotEnough = view.Object("Yes Not Enough");
            p.explorer.objYesFree = view.Object("Yes Free");
            p.txtExplore = view.Text("Explore");
            p.txtsRequestReward = {view.Text("Sentence")};
            p.txtFinishIn = {view.Text("Finish In")};
            p.txtTargetAmount = {view.Text("Target Amount")};
        });
        Worker& w = MakeWorker({1, 0, 1}, Worker_Group_Type::Explorer);
        // Marks the explorer as hired. isWorking is left alone, so he is free unless a test makes
        // him busy.
        w.m_WorkerExplorer()->isUse = w.m_WorkerExplorer()->isBought = true;
        // The holder keeps a pointer to the worker made above, so he can be reached from the king.
        holder.workers = {&w};
        explorer = &w;
        // One number checks both who was sent and with how many targets: the size of the list for
        // the expected explorer, or 99 for anyone else. A landmark therefore gives 0 and a dungeon
        // 1.
        Request_Panel::onExplore.Add(
            [this](Worker* x, const Resource_List& r) { explored.push_back(x == explorer ? r.size() : 99); });
        Request_Panel::onRequestBubbleTap.Add(
            [this](const std::string& type, const std::string& what, int, int) { bubbleTaps.push_back(type + " " + what); });
        // Prices are paid in food here, so the store is filled beforehand; the dearest request
        // accepted below takes four times the tuned price.
        data().inventory.StoreResourcesInStorage(1000, Currency_Type::Food);
    }
    // A tapped collider owned by the place.
    eng::Entity& TapOn(eng::Entity& place) {
        eng::Entity& tap = world().CreateEntity("Tap", &place.transform());
        // The tap handlers are given the collider and not the place, and objParent is the link
        // from one to the other.
        tap.AddComponent<Tap_Parent_Object>().objParent = &place;
        return tap;
    }
    int Food() { return data().inventory.GetStorageAmount(Currency_Type::Food); }
    // A free request has no cost entries, and front() on an empty list is undefined, so it reads
    // as 0.
    int Price() { return panel->quote.costs.empty() ? 0 : panel->quote.costs.front().quantity; }
    // Takes the explorer's own yes button, then lets two frames pass before the caller looks at
    // the food and the events.
    void Accept() {
        panel->OnExplorerYesBtnTap();
        driver->Frames(2);
    }

    Request_Panel* panel = nullptr;
    Worker* explorer = nullptr;
    std::vector<std::size_t> explored;  // targets per onExplore
    std::vector<std::string> bubbleTaps;
};

TEST_F(RequestPanelExplorerTest, ALandmarkHasNoTargetAndCostsNothing) {
    // A bare entity without a resource node, which is what leaves the quote with no target and no
    // cost.
    eng::Entity& landmark = world().CreateEntity("Landmark");
    panel->Touch_Tap_onLandmarkTap(&TapOn(landmark));
    ASSERT_TRUE(panel->IsShow());
    EXPECT_TRUE(panel->quote.holdingResources.empty());
    EXPECT_TRUE(panel->quote.costs.empty()) << "nothing to work on, nothing charged";
    EXPECT_TRUE(panel->explorer.objYesFree->activeSelf());
    EXPECT_EQ(panel->txtsRequestReward[0]->text, "");
    EXPECT_TRUE(bubbleTaps.empty());
    const int food = Food();
    Accept();
    EXPECT_EQ(Food(), food);
    EXPECT_EQ(explored, std::vector<std::size_t>{0}) << "the job goes out with an empty list";
    EXPECT_FALSE(explorer->m_WorkerExplorer()->isWorking) << "which the explorer ignores";
}

TEST_F(RequestPanelExplorerTest, ADungeonExploredThreeTimesIsTheFourthAndCostsFourTimesThePrice) {
    struct Case {
        int deadCount;
        const char* word;
        const char* sentence;
    };
    // deadCount counts finished explorations, so the one on offer is deadCount + 1: a count of 3
    // reads "4th" and costs 3 + 1 = 4 times the price. Only the first has a sentence without
    // "again" and without a number before the treasure.
    const Case cases[] = {
        {0, "1st EXPLORE", "Explore the <color=#FDA11C>Dungeon</color> to find <color=#646349>Treasure!</color>"},
        {1, "2nd EXPLORE", "Explore the <color=#FDA11C>Dungeon</color> again\u2026. to find <color=#646349>2nd Treasure!</color>"},
        {3, "4th EXPLORE", "Explore the <color=#FDA11C>Dungeon</color> again\u2026. to find <color=#646349>4th Treasure!</color>"},
    };
    // The dungeon sits on the same entity as the node it reports, so the request has exactly one
    // target, which the explore event confirms at the end.
    auto& d = nodes[3]->entity().AddComponent<Counted_Dungeon>();
    d.node = nodes[3];
    eng::Entity& tap = TapOn(nodes[3]->entity());
    const int price = Tuning().explorerRequestPrice;
    // The panel is not closed between the taps, so each tap has to replace the earlier quote. If
    // costs were added up, the second round would show 1 + 2 = 3 prices instead of 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deadCount);
        d.deadCount = c.deadCount;
        panel->Touch_Tap_onDungeonTap(&tap);
        EXPECT_TRUE(panel->isDungeon);
        EXPECT_EQ(panel->txtExplore->text, c.word);
        EXPECT_EQ(panel->txtsRequestReward[0]->text, c.sentence);
        EXPECT_EQ(Price(), price * (c.deadCount + 1));
        EXPECT_EQ(panel->quote.costs.front().item, Tuning().explorerRequestCurrencyCost);
    }
    EXPECT_TRUE(bubbleTaps.empty()) << "a dungeon tap raises no bubble tap";
    const int food = Food();
    // Accepts the quote of the last round, whose deadCount is 3, hence the four prices taken from
    // the store.
    Accept();
    EXPECT_EQ(Food(), food - 4 * price);
    EXPECT_EQ(explored, std::vector<std::size_t>{1});
}

TEST_F(RequestPanelExplorerTest, TheMuseumSaysTomorrowAndIsNotSentThroughTheExploreEvent) {
    // The museum's request opens without a tapped entity, unlike the landmark and the dungeon.
    panel->Touch_Tap_onMuseumTakedownBubbleTap(nullptr);
    EXPECT_TRUE(panel->isMuseum);
    EXPECT_EQ(panel->txtFinishIn[0]->text, "Tomorrow");
    EXPECT_EQ(panel->txtTargetAmount[0]->text, "<size=75%>x</size>1");
    // Opening the request is enough to move this step on; nothing has been accepted yet.
    EXPECT_EQ(save->museumTutorial, 1);
    EXPECT_EQ(bubbleTaps, std::vector<std::string>{"Explorer explore"});
    Accept();
    EXPECT_TRUE(explored.empty());
}

TEST_F(RequestPanelExplorerTest, AHiredExplorerOnAnOrderIsNotOfferedAgain) {
    // Has to be set before the tap, because the tap decides which workers the request offers.
    explorer->m_WorkerExplorer()->isWorking = true;
    panel->Touch_Tap_onTreasureHoleTap(&TapOn(nodes[0]->entity()));
    EXPECT_EQ(panel->request.hint, "Explorer not available!");
    EXPECT_TRUE(panel->workers.empty());
    EXPECT_TRUE(panel->explorer.objYesNotEnough->activeSelf());
    // The bubble tap is raised even though the explorer is busy.
    EXPECT_EQ(bubbleTaps, std::vector<std::string>{"Explorer explore"});
    // Its not-enough tap declines and points at the busy explorer with a ring of 2.
    std::vector<std::pair<eng::Vec3, float>> rings;
    Request_Panel::onHintArea.Add([&](eng::Vec3 at, float range, float) { rings.emplace_back(at, range); });
    Tutorial_State::isDone = false;  // the ring shows while the first tutorial is not done
    const int food = Food();
    panel->OnNotEnoughBtnTap();
    // A whole second passes, so the single ring expected below also shows that it is not raised
    // again every frame.
    driver->Seconds(1);
    EXPECT_FALSE(panel->IsShow());
    EXPECT_EQ(Food(), food);
    EXPECT_TRUE(explored.empty());
    ASSERT_EQ(rings.size(), 1u);
    // The ring is centred one unit along z from the explorer, not on him. The distance is compared
    // with a small tolerance because the position is computed in floats.
    EXPECT_LT(eng::Vec3::Distance(rings[0].first, explorer->transform().position() + eng::Vec3{0, 0, 1}), 1e-3f);
    EXPECT_EQ(rings[0].second, 2);
}

// Before the first explorer is hired, its request points at the hire in the panel instead of the
// finger on the map; closing the panel, once the hire's hint is done, takes the finger away too.
TEST_F(RequestPanelExplorerTest, TheFirstExplorerRequestShowsItsHireHintInThePanel) {
    eng::Entity& hint = world().CreateEntity("Hire Hint");
    // Starts hidden, so that finding it active later can only come from the tap.
    hint.SetActive(false);
    panel->objTutorialNewWorkerHint2 = &hint;
    int fingerHidden = 0;
    // Counts how often the finger is told to hide: once when the panel opens with its own hint,
    // and once more when it closes.
    Tutorial_State::onTapHintHide.Add([&] { ++fingerHidden; });
    save->explorerTutorial = 0;
    eng::Entity& landmark = world().CreateEntity("Landmark");
    panel->Touch_Tap_onLandmarkTap(&TapOn(landmark));
    ASSERT_TRUE(panel->IsShow());
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_EQ(fingerHidden, 1);
    // These two lines stand in for the hire itself. The step must already say hired when the panel
    // closes, as only then does closing end the hint and switch isTutorialWorkerOn off.
    save->explorerTutorial = Tutorial_State::kExplorerHired;
    Tutorial_State::isTutorialWorkerOn = true;
    panel->HidePanel();
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_EQ(fingerHidden, 2);
    EXPECT_FALSE(Tutorial_State::isTutorialWorkerOn.get());
    // Once hired, the request opens without the hint.
    panel->Touch_Tap_onLandmarkTap(&TapOn(landmark));
    EXPECT_FALSE(hint.activeSelf());
}

}  // namespace
