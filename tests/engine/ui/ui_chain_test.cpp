/*
 * Checks that a UIChain, which is asked about the same element again and again, never answers from
 * an outdated state. One element is put through a series of changes to the rects, groups and
 * parents above it, and after each change the chain's rect is compared with a newly computed
 * placement. Whether interaction is allowed is compared with a value written down for each step.
 * The steps are cumulative and share the fixture's members, so their order matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_chain.h"
#include "ui_fixture.h"

using namespace eng;
using ui_testing::ExpectRect;

namespace {

// canvas > outer (rect) > middle (no rect) > inner (rect): the chain kept for inner must answer
// as a fresh walk does after each change, whether or not the change moved any entity's shape.
class UIChainTest : public ui_testing::UIFixture {
protected:
    // Members are initialised in the order they are declared, not the order written here. outer,
    // middle and inner must stay declared in that order, since each is built from the one before.
    UIChainTest()
        : outer(Element("outer", nullptr, {540, 960}, {800, 1200})),
          middle(world().CreateEntity("middle", &outer.entity().transform())),
          inner(Element("inner", &middle, {100, 200}, {50, 60})) {}

    void ExpectAsFresh(const char* step, bool allows) {
        SCOPED_TRACE(step);
        const std::optional<UIPlacement> fresh = PlacementOf(inner.entity());
        const std::optional<Rect> kept = chain.RectOf(inner.entity());
        // Both may be empty, which counts as agreement. On a mismatch the ASSERT leaves this
        // helper only, so the later steps still run.
        ASSERT_EQ(kept.has_value(), fresh.has_value());
        if (fresh) {
            // Zero tolerance: the kept rect must equal the fresh one, not merely come close.
            ExpectRect(*kept, fresh->rect, 0);
        }
        EXPECT_EQ(chain.OwnRect(inner.entity()), &inner);
        EXPECT_EQ(chain.AllowsInteraction(inner.entity()), allows);
    }

    UIRect& outer;
    Entity& middle;
    UIRect& inner;
    UIChain chain;
    CanvasGroup* group = nullptr;
};

TEST_F(UIChainTest, AnswersAsAFreshWalkAfterEachChange) {
    Entity* top = nullptr;
    // The chain is asked after each step, so it has an earlier answer to go stale when the next
    // change comes.
    const struct {
        const char* what;
        std::function<void()> change;
        bool allows;
    } steps[] = {
        {"first ask", [] {}, true},
        {"a rect above resized", [&] { outer.sizeDelta = {600, 900}; }, true},
        {"a rect given to the level that had none", [&] {
             // This level had no rect when the chain first answered, so the chain must notice a
             // component appearing and not just changed values.
             UIRect& r = middle.AddComponent<UIRect>();
             r.anchorMin = r.anchorMax = {0, 0};
             r.anchoredPosition = {300, 400};
             r.sizeDelta = {200, 300};
         }, true},
        {"a closed group added above", [&] {
             // Kept in the fixture because the next steps switch, open and destroy this same
             // group. After the destroying step the pointer must not be used again.
             group = &outer.entity().AddComponent<CanvasGroup>();
             group->interactable = false;
         }, false},
        {"the group switched off", [&] { group->SetEnabled(false); }, true},
        {"the group switched on and opened", [&] {
             group->SetEnabled(true);
             group->interactable = true;
         }, true},
        {"the group closed again", [&] { group->interactable = false; }, false},
        {"the group destroyed", [&] {
             world().Destroy(*group);
             // The frame runs before the chain is asked, so the check sees the world after the
             // group is gone.
             d.Frames(1);
         }, true},
        {"the element moved under the canvas", [&] { inner.transform().SetParent(&canvasEntity->transform(), false); },
         true},
        {"a canvas above the canvas", [&] {
             top = &world().CreateEntity("top");
             top->AddComponent<Canvas>().mode = CanvasMode::WorldSpace;
             // The rect is fetched right after the canvas is added and used without a check, so
             // adding a Canvas has to supply a UIRect.
             top->GetComponent<UIRect>()->sizeDelta = {300, 300};
             // The canvas that was the root now has a parent, which changes what lies above the
             // element without touching its own parent.
             canvasEntity->transform().SetParent(&top->transform(), false);
         }, true},
        {"the element taken out of every canvas", [&] { inner.transform().SetParent(nullptr, false); }, true},
    };
    for (const auto& s : steps) {
        s.change();
        ExpectAsFresh(s.what, s.allows);
    }
}

}  // namespace
