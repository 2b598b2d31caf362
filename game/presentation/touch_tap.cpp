#include "game/presentation/touch_tap.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace game {

eng::Static<bool> Touch_Tap::isTouching{false};
Touch_Tap::OnAnyTap Touch_Tap::onAnyTap;
Touch_Tap::OnTap Touch_Tap::onReviewmanTap, Touch_Tap::onMuseumRoomSwitchTap, Touch_Tap::onPortalEntranceTap,
    Touch_Tap::onWisemanSpeedBubbleTap, Touch_Tap::onMuseumTakedownBubbleTap,
    Touch_Tap::onMuseumExitBubbleTap, Touch_Tap::onMuseumPanBubbleTap, Touch_Tap::onDailyTextBubbleTap,
    Touch_Tap::onScareBeastBubbleTap, Touch_Tap::onMuseumBubbleTap, Touch_Tap::onRepairBubbleTap,
    Touch_Tap::onDailymanBubbleTap, Touch_Tap::onWisemanHealBubbleTap, Touch_Tap::onWisemanWorkerBubbleTap,
    Touch_Tap::onHouseHealingUpgradeBubbleTap, Touch_Tap::onMerchantWorkerBubbleTap,
    Touch_Tap::onExplorerWorkerBubbleTap, Touch_Tap::onIAPWorkerBubbleTap,
    Touch_Tap::onWanderingWorkerBubbleTap, Touch_Tap::onWorkerGroupBubbleTap, Touch_Tap::onKingTap,
    Touch_Tap::onPortalTap, Touch_Tap::onLandmarkTap, Touch_Tap::onWorkerTap, Touch_Tap::onTreasureHoleTap,
    Touch_Tap::onDungeonTap, Touch_Tap::onDecorationBonusTap, Touch_Tap::onDecorationBonusBubbleTap;

namespace {

struct Tag_Row {
    const char* tag;
    Touch_Tap::OnTap* event;
};

// Lowest first: a row's priority is its place in this list, from 1.
const Tag_Row kTagTable[] = {
    {"DecorationBonusBubble", &Touch_Tap::onDecorationBonusBubbleTap},
    {"DecorationBonus", &Touch_Tap::onDecorationBonusTap},
    {"Dungeon", &Touch_Tap::onDungeonTap},
    {"TreasureHole", &Touch_Tap::onTreasureHoleTap},
    {"WorkerTap", &Touch_Tap::onWorkerTap},
    {"Landmark", &Touch_Tap::onLandmarkTap},
    {"Portal", &Touch_Tap::onPortalTap},
    {"King", &Touch_Tap::onKingTap},
    {"WorkerGroupBubble", &Touch_Tap::onWorkerGroupBubbleTap},
    {"WanderingWorkerBubble", &Touch_Tap::onWanderingWorkerBubbleTap},
    {"IAPWorkerBubble", &Touch_Tap::onIAPWorkerBubbleTap},
    {"ExplorerWorkerBubble", &Touch_Tap::onExplorerWorkerBubbleTap},
    {"MerchantWorkerBubble", &Touch_Tap::onMerchantWorkerBubbleTap},
    {"HouseHealingUpgradeBubble", &Touch_Tap::onHouseHealingUpgradeBubbleTap},
    {"WisemanWorkerBubble", &Touch_Tap::onWisemanWorkerBubbleTap},
    {"WisemanHealBubble", &Touch_Tap::onWisemanHealBubbleTap},
    {"DailymanBubble", &Touch_Tap::onDailymanBubbleTap},
    {"Repair", &Touch_Tap::onRepairBubbleTap},
    {"Museum", &Touch_Tap::onMuseumBubbleTap},
    {"ScareBeast", &Touch_Tap::onScareBeastBubbleTap},
    {"DailyTextBubble", &Touch_Tap::onDailyTextBubbleTap},
    {"MuseumPan", &Touch_Tap::onMuseumPanBubbleTap},
    {"MuseumExit", &Touch_Tap::onMuseumExitBubbleTap},
    {"MuseumTakedown", &Touch_Tap::onMuseumTakedownBubbleTap},
    {"WisemanSpeedBubble", &Touch_Tap::onWisemanSpeedBubbleTap},
    {"PortalEntrance", &Touch_Tap::onPortalEntranceTap},
    {"MuseumRoomSwitch", &Touch_Tap::onMuseumRoomSwitchTap},
    {"ReviewmanBubble", &Touch_Tap::onReviewmanTap},
};

}  // namespace

int Touch_Tap::TagPriority(const std::string& tag) {
    int priority = 1;
    for (const Tag_Row& row : kTagTable) {
        if (tag == row.tag) return priority;
        ++priority;
    }
    return 0;
}

eng::Entity* Touch_Tap::Choose(const std::vector<eng::Entity*>& hits, int& bestPriority) {
    bestPriority = 0;
    eng::Entity* chosen = nullptr;
    for (eng::Entity* hit : hits) {
        int priority = TagPriority(hit->tag());
        // A tag nobody hears must not take the tap from what lies beneath it.
        if (priority > 0 && !kTagTable[priority - 1].event->HasListeners()) continue;
        if (priority > bestPriority) {
            bestPriority = priority;
            chosen = hit;
        }
    }
    return chosen;
}

void Touch_Tap::OnPointerDown(const eng::PointerData& p) {
    isTouching = true;
    lastTapPos = {p.position.x, p.position.y, 0};
}

// One release is one tap: only the released pointer's position is dispatched. Touches that
// ended in the same frame have releases of their own, and the mouse is itself a touch here, so
// rays at them as well would hear one tap twice.
void Touch_Tap::OnPointerUp(const eng::PointerData& p) {
    if (eng::Vec2::Distance({lastTapPos.x, lastTapPos.y}, p.position) <= kTapSlop) DoRay(p.position);
    StopRoutine(pointerUpCoroutine);
    pointerUpCoroutine = StartRoutine(PointerUpCoroutine());
}

void Touch_Tap::DoRay(eng::Vec2 screen) {
    eng::Camera* camera = m_camera.get();
    if (!camera) return;
    if (onAnyTap.HasListeners()) onAnyTap.Invoke(camera->ScreenToWorldPoint({screen.x, screen.y, 0}));
    std::vector<eng::Entity*> hits;
    for (const eng::RaycastHit& hit :
         world().Service<eng::Physics>().RaycastAllFromScreen(*camera, screen, kRayLength))
        hits.push_back(&hit.collider->entity());
    int best = 0;
    eng::Entity* chosen = Choose(hits, best);
    if (best == 0) return;
    kTagTable[best - 1].event->Invoke(chosen);
}

eng::Routine Touch_Tap::PointerUpCoroutine() {
    co_await eng::NextFrame{};

    if (world().Service<eng::Input>().touchCount() == 0) isTouching = false;
}

}  // namespace game
