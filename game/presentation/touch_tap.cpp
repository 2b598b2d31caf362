/*
 * Turns a pointer release into at most one tap on a tagged object. OnPointerUp calls DoRay if the
 * pointer has hardly moved; DoRay collects the entities along the ray, Choose picks one by tag
 * priority, and Dispatch passes the tap to the tag's event or the object's Tap_Target. kTagTable
 * ties these together: a tag's place gives its priority, and priority - 1 leads back to its row.
 * TapTagged takes the same path for one given object.
 */
#include "game/presentation/touch_tap.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/foundation/tags.h"
#include "game/presentation/tap_target.h"

namespace game {

eng::Static<bool> Touch_Tap::isTouching{false};
Touch_Tap::OnAnyTap Touch_Tap::onAnyTap;
Touch_Tap::OnTap Touch_Tap::onReviewmanTap, Touch_Tap::onMuseumRoomSwitchTap, Touch_Tap::onPortalEntranceTap,
    Touch_Tap::onMuseumTakedownBubbleTap, Touch_Tap::onMuseumExitBubbleTap, Touch_Tap::onMuseumPanBubbleTap,
    Touch_Tap::onDailyTextBubbleTap, Touch_Tap::onScareBeastBubbleTap, Touch_Tap::onMuseumBubbleTap,
    Touch_Tap::onRepairBubbleTap, Touch_Tap::onHouseHealingUpgradeBubbleTap, Touch_Tap::onKingTap,
    Touch_Tap::onPortalTap, Touch_Tap::onLandmarkTap, Touch_Tap::onTreasureHoleTap, Touch_Tap::onDungeonTap,
    Touch_Tap::onDecorationBonusTap, Touch_Tap::onDecorationBonusBubbleTap;

namespace {

struct Tag_Row {
    const char* tag;
    Touch_Tap::OnTap* event;  // null: the tag's objects carry a Tap_Target
};

// Lowest first: a row's priority is its place in this list, from 1.
const Tag_Row kTagTable[] = {
    {Tags::DecorationBonusBubble, &Touch_Tap::onDecorationBonusBubbleTap},
    {Tags::DecorationBonus, &Touch_Tap::onDecorationBonusTap},
    {Tags::Dungeon, &Touch_Tap::onDungeonTap},
    {Tags::TreasureHole, &Touch_Tap::onTreasureHoleTap},
    {Tags::WorkerTap, nullptr},
    {Tags::Landmark, &Touch_Tap::onLandmarkTap},
    {Tags::Portal, &Touch_Tap::onPortalTap},
    {Tags::King, &Touch_Tap::onKingTap},
    {Tags::WorkerGroupBubble, nullptr},
    {Tags::WanderingWorkerBubble, nullptr},
    {Tags::IAPWorkerBubble, nullptr},
    {Tags::ExplorerWorkerBubble, nullptr},
    {Tags::MerchantWorkerBubble, nullptr},
    {Tags::HouseHealingUpgradeBubble, &Touch_Tap::onHouseHealingUpgradeBubbleTap},
    {Tags::WisemanWorkerBubble, nullptr},
    {Tags::WisemanHealBubble, nullptr},
    {Tags::DailymanBubble, nullptr},
    {Tags::Repair, &Touch_Tap::onRepairBubbleTap},
    {Tags::Museum, &Touch_Tap::onMuseumBubbleTap},
    {Tags::ScareBeast, &Touch_Tap::onScareBeastBubbleTap},
    {Tags::DailyTextBubble, &Touch_Tap::onDailyTextBubbleTap},
    {Tags::MuseumPan, &Touch_Tap::onMuseumPanBubbleTap},
    {Tags::MuseumExit, &Touch_Tap::onMuseumExitBubbleTap},
    {Tags::MuseumTakedown, &Touch_Tap::onMuseumTakedownBubbleTap},
    {Tags::WisemanSpeedBubble, nullptr},
    {Tags::PortalEntrance, &Touch_Tap::onPortalEntranceTap},
    {Tags::MuseumRoomSwitch, &Touch_Tap::onMuseumRoomSwitchTap},
    {Tags::ReviewmanBubble, &Touch_Tap::onReviewmanTap},
};

// Rows without an event are judged per object, by its Tap_Target. Rows with one are judged per
// tag: a single listener makes all objects of that tag count as heard.
bool IsHeard(const eng::Entity& hit, const Tag_Row& row) {
    if (!row.event) {
        const Tap_Target* target = hit.GetComponent<Tap_Target>();
        return target && target->IsHeard();
    }
    return row.event->HasListeners();
}

}  // namespace

// Places count from 1 so that 0 can mean a tag that is not in the table; Dungeon gives 3 and King
// gives 8.
int Touch_Tap::TagPriority(const std::string& tag) {
    int priority = 1;
    for (const Tag_Row& row : kTagTable) {
        if (tag == row.tag) return priority;
        ++priority;
    }
    return 0;
}

// Distance plays no part: a King (8) behind a Dungeon (3) still wins if it is heard. Between equal
// priorities the earlier hit stays, because only a higher one replaces it. When nothing qualifies
// the result is null and bestPriority is 0, which callers test before using the pointer.
eng::Entity* Touch_Tap::Choose(const std::vector<eng::Entity*>& hits, int& bestPriority) {
    bestPriority = 0;
    eng::Entity* chosen = nullptr;
    for (eng::Entity* hit : hits) {
        int priority = TagPriority(hit->tag());
        // An object nobody hears must not take the tap from what lies beneath it.
        if (priority > 0 && !IsHeard(*hit, kTagTable[priority - 1])) continue;
        if (priority > bestPriority) {
            bestPriority = priority;
            chosen = hit;
        }
    }
    return chosen;
}

bool Touch_Tap::TapTagged(eng::Entity& object) {
    int best = 0;
    eng::Entity* chosen = Choose({&object}, best);
    if (best == 0) return false;
    Dispatch(*chosen, best);
    return true;
}

// The priority must be one that Choose returned above 0, since 0 would index before the table.
// Choose has also made sure that a row without an event comes with a Tap_Target, so the pointer is
// used below without a check.
void Touch_Tap::Dispatch(eng::Entity& chosen, int priority) {
    if (Touch_Tap::OnTap* event = kTagTable[priority - 1].event) return event->Invoke(&chosen);
    chosen.GetComponent<Tap_Target>()->Tap();
}

void Touch_Tap::OnPointerDown(const eng::PointerData& p) {
    isTouching = true;
    lastTapPos = {p.position.x, p.position.y, 0};
}

// One release is one tap: only the released pointer's position is dispatched. Touches that
// ended in the same frame have releases of their own, and the mouse is itself a touch here, so
// rays at them as well would hear one tap twice.
void Touch_Tap::OnPointerUp(const eng::PointerData& p) {
    // A longer move between press and release casts no ray, but the release still goes on to the
    // routine that clears isTouching.
    if (eng::Vec2::Distance({lastTapPos.x, lastTapPos.y}, p.position) <= kTapSlop) DoRay(p.position);
    StopRoutine(pointerUpCoroutine);
    pointerUpCoroutine = StartRoutine(PointerUpCoroutine());
}

void Touch_Tap::DoRay(eng::Vec2 screen) {
    eng::Camera* camera = m_camera.get();
    if (!camera) return;
    // Raised before any object is chosen, so listeners also hear taps that hit nothing tagged.
    if (onAnyTap.HasListeners()) onAnyTap.Invoke(camera->ScreenToWorldPoint({screen.x, screen.y, 0}));
    std::vector<eng::Entity*> hits;
    for (const eng::RaycastHit& hit :
         world().Service<eng::Physics>().RaycastAllFromScreen(*camera, screen, kRayLength))
        hits.push_back(&hit.collider->entity());
    int best = 0;
    eng::Entity* chosen = Choose(hits, best);
    if (best == 0) return;
    Dispatch(*chosen, best);
}

eng::Routine Touch_Tap::PointerUpCoroutine() {
    // The frame's wait keeps isTouching true for code that runs later in the frame of the release.
    co_await eng::NextFrame{};

    // With another finger still down the count is not 0, and the flag stays set until a later
    // release.
    if (world().Service<eng::Input>().touchCount() == 0) isTouching = false;
}

}  // namespace game
