/*
 * Checks how a tap becomes a call to at most one receiver when several colliders lie on the same
 * ray. The fixture sets a camera above the origin and adds a tap surface, and the static events
 * and the colliders' own routes all write to one log, so order is compared as well as content. A
 * tap is announced as "any" first and then goes to the highest ranked tag that someone hears.
 * Further cases cover what counts as a tap and how long a touch is held.
 */
#include "game/presentation/touch_tap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_surface.h"
#include "game/presentation/tap_target.h"
#include "support/driver.h"

using namespace game;
using testing_support::Driver;

namespace {

class TouchTapTest : public ::testing::Test {
protected:
    TouchTapTest() {
        eng::Entity& cam = d.world().CreateEntity("camera");
        cam.SetTag(eng::Camera::kMainTag);
        cam.transform().SetPosition({0, 50, 0});
        camera = &cam.AddComponent<eng::Camera>();
        eng::Entity& surface = d.world().CreateEntity("tap surface");
        surface.AddComponent<eng::UISurface>();
        tap = &surface.AddComponent<Touch_Tap>();
        tap->m_camera = camera;
        Touch_Tap::onAnyTap.Add([this](eng::Vec3 p) { log.push_back("any"); });
        Touch_Tap::onKingTap.Add([this](eng::Entity* e) { log.push_back("king:" + e->name()); });
        d.Frames(1);
    }
    // A collider on the ray through the screen's centre; the bubbles and workers hand their taps
    // to their own receiver, here the collider itself.
    eng::Entity& Collider(const std::string& name, const std::string& tag) {
        eng::Entity& e = d.world().CreateEntity(name);
        e.SetTag(tag);
        auto& box = e.AddComponent<eng::BoxCollider>();
        // The box lies at the origin, right below the camera, so colliders made here overlap on
        // the centre ray and position does not decide between them.
        box.SetSize({4, 1, 4});
        // Other tags get no route: the King is heard through onKingTap, while nothing in the
        // fixture listens for "Repair" or "Untagged".
        const char* kind = tag == "WorkerGroupBubble" ? "bubble:" : tag == "WorkerTap" ? "worker:" : nullptr;
        if (kind)
            e.AddComponent<Tap_Target>().Route(box, [this, kind, &e] { log.push_back(kind + e.name()); });
        return e;
    }
    eng::Vec2 Centre() {
        auto& screen = d.world().Service<eng::Screen>();
        return {screen.width() / 2.0f, screen.height() / 2.0f};
    }
    Driver d;
    eng::Camera* camera = nullptr;
    Touch_Tap* tap = nullptr;
    std::vector<std::string> log;
};

TEST_F(TouchTapTest, HighestTagOnTheRayWinsWhateverItsPlaceInTheHits) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> colliders;  // name, tag, in creation order
        std::vector<std::string> heard;
    };
    // The first two cases swap the creation order of one pair to show that rank decides. With
    // equal tags the collider created first wins. "Repair" ranks 18 against the King's 8, but the
    // tap falls through to the King.
    const std::vector<Case> cases = {
        {{{"k", "King"}, {"b", "WorkerGroupBubble"}}, {"any", "bubble:b"}},
        {{{"b", "WorkerGroupBubble"}, {"k", "King"}}, {"any", "bubble:b"}},
        {{{"w1", "WorkerTap"}, {"w2", "WorkerTap"}}, {"any", "worker:w1"}},
        {{{"r", "Repair"}, {"k", "King"}}, {"any", "king:k"}},  // no one hears "Repair": the King has it
        {{{"u", "Untagged"}}, {"any"}},
    };
    for (const Case& c : cases) {
        for (eng::BoxCollider* e : d.world().FindAll<eng::BoxCollider>()) d.world().Destroy(e->entity());
        // Lets the destruction take effect, so that colliders of the previous case cannot answer
        // this tap.
        d.Frames(1);
        for (const auto& [name, tag] : c.colliders) Collider(name, tag);
        log.clear();
        d.Tap(Centre());
        EXPECT_EQ(log, c.heard) << c.colliders.front().second;
    }
}

// Carries no behaviour; it exists so that a route can be tied to a lifetime other than that of its
// collider.
struct Receiver : eng::Component {};

TEST_F(TouchTapTest, ATargetWhoseReceiverIsGoneLeavesTheTapToWhatLiesBeneath) {
    Collider("k", "King");
    // A bubble face with no receiver yet, and one whose receiver (a pooled bubble) dies.
    Collider("f", "WanderingWorkerBubble").AddComponent<Tap_Target>();
    eng::Entity& face = Collider("b", "IAPWorkerBubble");
    eng::Entity& owner = d.world().CreateEntity("owner");
    // The route belongs to the receiver on another entity, so it can end while the face stays on
    // the ray.
    face.AddComponent<Tap_Target>().Route(owner.AddComponent<Receiver>(), [this] { log.push_back("face"); });
    d.Frames(1);
    d.Tap(Centre());
    EXPECT_EQ(log, (std::vector<std::string>{"any", "face"}));
    d.world().Destroy(owner);
    d.Frames(1);
    log.clear();
    // The false result is what lets the search go on to the next collider, here the King.
    EXPECT_FALSE(Touch_Tap::TapTagged(face));
    d.Tap(Centre());
    EXPECT_EQ(log, (std::vector<std::string>{"any", "king:k"}));
}

TEST_F(TouchTapTest, OnlyAReleaseNearItsPressIsATapAndOneReleaseIsOneTap) {
    Collider("k", "King");
    const eng::Vec2 c = Centre();
    // The limit of 50 px is inclusive: 50.0 still taps and 50.5 does not. A release too far away
    // leaves the log empty, without even "any".
    for (float away : {0.0f, 50.0f, 50.5f}) {
        log.clear();
        d.Press(c);
        d.Seconds(3);  // a long press is still a tap
        d.Release({c.x + away, c.y});
        d.Frames(1);
        const std::vector<std::string> tapOnce = {"any", "king:k"};
        EXPECT_EQ(log, away <= 50 ? tapOnce : std::vector<std::string>{}) << away;
    }
}

TEST_F(TouchTapTest, TouchingHoldsUntilNoFingerIsLeft) {
    const eng::Vec2 c = Centre();
    d.Press(c, 0);
    d.Press({c.x + 100, c.y}, 1);
    d.Frames(1);
    EXPECT_TRUE(Touch_Tap::isTouching);
    d.Release(c, 0);
    // Three frames are more than the one frame the flag needs to settle, so it is the second
    // finger that keeps it true.
    d.Frames(3);
    EXPECT_TRUE(Touch_Tap::isTouching);
    d.Release({c.x + 100, c.y}, 1);
    d.Frames(1);
    EXPECT_TRUE(Touch_Tap::isTouching);  // settles one frame after the release
    d.Frames(1);
    EXPECT_FALSE(Touch_Tap::isTouching);
}

TEST(TouchTapTable, PrioritiesRunFromOneToTwentyEight) {
    EXPECT_EQ(Touch_Tap::TagPriority("DecorationBonusBubble"), 1);
    EXPECT_EQ(Touch_Tap::TagPriority("King"), 8);
    EXPECT_EQ(Touch_Tap::TagPriority("Repair"), 18);
    EXPECT_EQ(Touch_Tap::TagPriority("ReviewmanBubble"), 28);
    // Zero stands for a tag outside the table, which is why an untagged collider gets no more than
    // the general announcement.
    EXPECT_EQ(Touch_Tap::TagPriority("Untagged"), 0);
}

}  // namespace
