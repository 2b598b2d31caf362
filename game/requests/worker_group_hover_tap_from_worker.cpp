/*
 * Routes a tap on a worker to whoever can answer it. A worker in a group passes the tap to that
 * group's bubble, while an ungrouped or waiting one runs the handler left by OfferedBy. The camera
 * move, the sound and the haptic pulse follow even if no request opens.
 */
#include "game/requests/worker_group_hover_tap_from_worker.h"

#include <algorithm>
#include <utility>

#include "engine/platform/haptics.h"
#include "engine/scene/entity.h"
#include "engine/scene/transform.h"

#include "game/presentation/camera_follow_target.h"
#include "game/presentation/sfx_controller.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_wiseman.h"
#include "game/units/groups/worker_group.h"

namespace game {

namespace {

bool IsWaitingNewcomer(const Worker& w) {
    const King* king = King::Of(w.world());
    if (!king) return false;
    const auto& list = king->newcomerWorkers;
    return std::any_of(list.begin(), list.end(), [&w](const eng::Ref<Worker>& n) { return n.get() == &w; });
}

}  // namespace

Worker_Group_Hover_Tap_From_Worker* Worker_Group_Hover_Tap_From_Worker::Of(Worker& w) {
    eng::Transform* tap = w.transform().Find("Tap");
    return tap ? tap->entity().GetComponent<Worker_Group_Hover_Tap_From_Worker>() : nullptr;
}

// Overwrites the earlier bubble and handler as a pair, so a handler is never checked against
// another bubble's lifetime.
void Worker_Group_Hover_Tap_From_Worker::OfferedBy(eng::Component& bubble, Handler onTap) {
    offeredBy = &bubble;
    onOfferTap = std::move(onTap);
}

// A wise man's figure answers nothing: his own bubble carries his offer.
void Worker_Group_Hover_Tap_From_Worker::OnWorkerTap() {
    Worker* w = worker.get();
    if (!w) return;
    if (const Worker_Wiseman* wise = w->m_WorkerWiseman(); wise && wise->m_IsUse()) return;
    Worker_Group* group = Worker_Group::Of(*w);
    // The newcomer test matters for a worker who already has a group: while he is on the King's
    // list, his offer wins over the group's request.
    if (!group || IsWaitingNewcomer(*w)) {
        // The bubble is tested as well as the handler, because the handler may use a bubble that
        // is gone.
        if (offeredBy && onOfferTap) onOfferTap();
    }
    else if (Worker_Group_Hover* bubble = group->entity().GetComponent<Worker_Group_Hover>())
        bubble->OnWorkerTap(*group);
    if (Camera_Follow_Target* camera = Camera_Follow_Target::Of(world()))
        camera->LerpToAndFollowTarget(&w->entity(), false, false);
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayWorkerResponse(entity().transform().position());
    eng::Haptics::Play(eng::Haptics::Pulse::Light);
}

}  // namespace game
