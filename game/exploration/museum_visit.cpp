// The museum visit: a tap on the open museum fades the camera inside, every artifact not yet
// seen is presented on its altar in the order it was collected, then the player looks around
// (pans between the hall's centre points, doors between rooms) until the exit fades back out.
// Each step is a delayed call, so the steps run on later frames in this order.
#include <algorithm>

#include "engine/core/log.h"
#include "game/exploration/museum.h"
#include "game/exploration/museum_inside.h"
#include "game/foundation/cinematic_state.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/presentation/camera_follow_target.h"
#include "game/presentation/camera_lerp_to_target.h"
#include "game/presentation/camera_lerp_zoom.h"
#include "game/presentation/fade_screen.h"
#include "game/presentation/lower_panel.h"
#include "game/presentation/not_enough_cost.h"
#include "game/requests/request_panel.h"
#include "game/units/king_explorer_worker_holder.h"
#include "game/units/worker.h"

namespace game {
namespace {

// kZoomInDelay equals the enter fade and kExitDelay the exit fade, so the camera jumps in OnZoomIn
// and OnExitMuseum2 come when the screen has had time to go dark. Shortening a delay without its
// fade would let the jump be seen.
constexpr float kEnterFadeSeconds = 2, kEnterZoomSeconds = 2, kEnterMoveSeconds = 1, kZoomInDelay = 2;
constexpr float kStepSeconds = 1, kShortStepSeconds = 0.1f, kFadeInSeconds = 1;
constexpr float kExitFadeSeconds = 2, kExitMoveSeconds = 3, kExitZoomSeconds = 2, kExitDelay = 2;
constexpr float kGuestReorderSeconds = 8;
constexpr float kAltarRise = 1, kCenterPointDrop = -2, kExitRise = 6;  // along z

Camera_Lerp_To_Target* Camera(const eng::World& world) { return Camera_Lerp_To_Target::Of(world); }

void Zoom(const eng::World& world, float size, float seconds) {
    if (Camera_Lerp_Zoom* zoom = Camera_Lerp_Zoom::Of(world)) zoom->Zoom(size, seconds);
}

void Fade(const eng::World& world, bool out, float seconds) {
    if (Fade_Screen* fade = Fade_Screen::Of(world)) fade->Fade(out, seconds);
}

eng::Vec3 Rise(eng::Vec3 p, float z) { return {p.x, p.y, p.z + z}; }

}  // namespace

// Both flags rise and fall together. Entry raises them until OnDoneViewNewArtifact, and the exit
// raises them until OnExitMuseum3, so a path through the steps that misses its last call would
// leave the game in cinematic mode.
void Museum::SetCinematic(bool on) {
    Cinematic_State::isUsing = on;
    Cinematic_State::isScreenFadeInNow = on;
}

// The refusals come before any state changes: first no hired explorer, then a museum still locked.
// Past them, OnZoomIn follows after 2 seconds and OnEnterMuseum 0.1 seconds later, which chooses
// between presenting artifacts and simply looking at a centre point.
void Museum::OnMuseumTap() {
    Debug("OnMuseumTap");
    if (isNotTapable) return;
    Save* save = HeldSave();
    // The explorer test needs a save with data for the running world. Without either it is
    // skipped, and the unlock test below decides alone.
    if (save && WorldData()) {
        King_Explorer_Worker_Holder* holder = King_Explorer_Worker_Holder::OfKing(world());
        const int hired = GetExplorerCount();
        // The hint points one unit along z from the first worker in the king's explorer holder. If
        // that worker or the panel is absent, the toast alone explains the refusal.
        if (holder && !holder->workers.empty() && holder->workers.front() && hired == 0)
            if (Request_Panel* panel = Request_Panel::Of(world()))
                panel->OnHintBuilder(Rise(holder->workers.front()->transform().position(), 1), kHintRange);
        if (hired == 0) return Not_Enough_Cost::Toast(world(), kNoExplorerToast);
    }
    if (!IsMuseumUnlocked()) return Not_Enough_Cost::Toast(world(), kTomorrowToast);
    if (Camera_Follow_Target* follow = Camera_Follow_Target::Of(world())) follow->UnfollowTarget();
    isUsing = true;
    SetCinematic(true);
    if (Lower_Panel* bars = Lower_Panel::Of(world())) bars->ForceHide();
    if (objMuseumUnlockedBubble) objMuseumUnlockedBubble->SetActive(false);
    if (objMuseumBubble) objMuseumBubble->SetActive(false);
    // A visit starts in the running world's room, whichever room the last one ended in.
    if (Museum_Inside* inside = Museum_Inside::Of(world())) inside->SetActiveRoomByWorld();
    Fade(world(), true, kEnterFadeSeconds);
    Zoom(world(), kInsideZoom, kEnterZoomSeconds);
    if (Camera_Lerp_To_Target* camera = Camera(world()); camera && centerOfMuseumPosition)
        camera->LerpTo(centerOfMuseumPosition->transform().position(), kEnterMoveSeconds);
    CallLater(kZoomInDelay, [this] { OnZoomIn(); });
}

// Places the camera behind the fade: on the altar of an unseen artifact if the shown room has it,
// otherwise 2 units short of the world's centre point along z, so that OnEnterMuseum can glide
// over that distance while the screen clears. The room must already be active, because the altar
// lookup passes over hidden ones.
void Museum::OnZoomIn() {
    Debug("OnZoomIn");
    Museum_Inside* inside = Museum_Inside::Of(world());
    const Museum_Inventory* record = Record();
    const std::string* unseen = record ? record->GetUnseenArtifactUID() : nullptr;
    Museum_Altar* found = inside && unseen ? inside->GetAltarByUID(*unseen) : nullptr;
    Camera_Lerp_To_Target* camera = Camera(world());
    if (found) {
        altar = found;
        if (camera) camera->ForceSetPositionTo(Rise(found->transform().position(), kAltarRise));
        Zoom(world(), kAltarZoom, kStepSeconds);
    } else if (inside && camera) {
        const Save* save = HeldSave();
        // Raised to at least 0 before the cast, since a world number of -1 would otherwise become
        // a huge unsigned index.
        const std::size_t index = static_cast<std::size_t>(std::max(save ? save->currentWorld : 0, 0));
        if (index < inside->museumCenterPoints.size() && inside->museumCenterPoints[index])
            camera->ForceSetPositionTo(Rise(inside->museumCenterPoints[index]->transform().position(), kCenterPointDrop));
    }
    if (inside) {
        if (inside->objGroupGuest) inside->objGroupGuest->SetActive(true);
        inside->SetGuestWalkable(true, kGuestReorderSeconds);
    }
    CallLater(kShortStepSeconds, [this] { OnEnterMuseum(); });
}

void Museum::OnEnterMuseum() {
    Debug("OnEnterMuseum");
    Fade(world(), false, kFadeInSeconds);
    const Museum_Inventory* record = Record();
    // The presentation moves the camera itself, so the glide to the centre point and the bubble
    // change below are left out on this path.
    if (record && record->IsHadUnseenArtifact()) return SeenNewArtifactNow();
    Museum_Inside* inside = Museum_Inside::Of(world());
    const Save* save = HeldSave();
    const int index = std::max(save ? save->currentWorld : 0, 0);
    if (inside) {
        // The bubble of the point the camera stands on is the one hidden.
        inside->TapMuseumSection(index);
        const std::size_t i = static_cast<std::size_t>(index);
        if (Camera_Lerp_To_Target* camera = Camera(world());
            camera && i < inside->museumCenterPoints.size() && inside->museumCenterPoints[i])
            camera->LerpTo(inside->museumCenterPoints[i]->transform().position(), kStepSeconds);
    }
    CallLater(kStepSeconds, [this] { OnEnterMuseum2(); });
}

// Presents one artifact: a second for the camera to arrive, then SeenNewArtifactNow2 pops and
// records it, and after another second OnEnterMuseum2 returns here if more are waiting. Two
// artifacts take 2 + 2 seconds, and one last second leads to OnDoneViewNewArtifact, 5 in all.
void Museum::SeenNewArtifactNow() {
    Debug("SeenNewArtifactNow");
    const Museum_Inventory* record = Record();
    const std::string* unseen = record ? record->GetUnseenArtifactUID() : nullptr;
    Museum_Inside* inside = Museum_Inside::Of(world());
    Museum_Altar* found = inside && unseen ? inside->GetAltarByUID(*unseen) : nullptr;
    if (!found) {
        eng::Log::Warning(unseen ? "Unexpect error >> Had unseen but get altar by artifact uid is null."
                                 : "Unexpect error >> Had unseen but get unseen artifact uid is null.");
        // This ends the sequence instead of going on to OnEnterMuseum2. The artifact is still
        // unseen, so that step would come straight back to the same failed lookup and repeat
        // without end.
        CallLater(kStepSeconds, [this] { OnDoneViewNewArtifact(); });
        return;
    }
    altar = found;
    if (Camera_Lerp_To_Target* camera = Camera(world()))
        camera->LerpTo(Rise(found->transform().position(), kAltarRise), kStepSeconds);
    Zoom(world(), kAltarZoom, kStepSeconds);
    CallLater(kStepSeconds, [this] { SeenNewArtifactNow2(); });
}

void Museum::SeenNewArtifactNow2() {
    Debug("SeenNewArtifactNow2");
    // Read again from the member because a second has passed since it was set, and the altar may
    // have gone in that time.
    Museum_Altar* shown = altar.get();
    Museum_Inventory* record = Record();
    if (!shown || !record) {
        eng::Log::Warning("Unexpect error >> Had unseen but altar is null.");
        CallLater(kStepSeconds, [this] { OnDoneViewNewArtifact(); });
        return;
    }
    shown->Pop();
    // Recording the artifact as seen is what moves the sequence on. Without it OnEnterMuseum2
    // would still find it unseen and present it again.
    record->SeenArtifact(shown->GetUID());
    CallLater(kStepSeconds, [this] { OnEnterMuseum2(); });
}

void Museum::OnEnterMuseum2() {
    Debug("OnEnterMuseum2");
    const Museum_Inventory* record = Record();
    if (record && record->IsHadUnseenArtifact()) return SeenNewArtifactNow();
    CallLater(kStepSeconds, [this] { OnDoneViewNewArtifact(); });
}

void Museum::OnDoneViewNewArtifact() {
    Debug("OnDoneViewNewArtifact");
    Zoom(world(), kInsideZoom, kStepSeconds);
    SetCinematic(false);
}

void Museum::OnPanTap(eng::Entity* tapped) {
    const Museum_Inventory* record = Record();
    Museum_Inside* inside = Museum_Inside::Of(world());
    // One pan runs at a time, and none while an artifact is unseen, as the presentation steps are
    // then the ones steering the camera.
    if (!inside || isLerping || (record && record->IsHadUnseenArtifact())) return;
    const auto& points = inside->museumCenterPoints;
    // The null test comes first because an empty reference in the list would compare equal to a
    // null tap and let it through as a centre point.
    if (!tapped || std::none_of(points.begin(), points.end(), [&](const eng::Ref<eng::Entity>& p) { return p.get() == tapped; }))
        return;
    Camera_Lerp_To_Target* camera = Camera(world());
    if (!camera) return;
    isLerping = true;
    // The camera may finish its move after this museum is gone, so the callback holds a reference
    // it can test instead of a bare this.
    eng::Ref<Museum> self(this);
    camera->LerpTo(tapped->transform().position(), kStepSeconds, [self] {
        if (Museum* m = self.get()) m->isLerping = false;
    });
    inside->TapMuseumSection(tapped);
}

// Mirrors the entry: the screen fades for 2 seconds, OnExitMuseum2 then puts the camera back at
// the museum and stops the guests, and OnExitMuseum3 clears the screen 0.1 seconds later. All pan
// bubbles are shown again first, ready for the next visit.
void Museum::OnExitMuseum() {
    Debug("OnExitMuseum");
    if (Museum_Inside* inside = Museum_Inside::Of(world())) inside->TapMuseumSection(-1);
    SetCinematic(true);
    Fade(world(), true, kExitFadeSeconds);
    if (Camera_Lerp_To_Target* camera = Camera(world())) camera->LerpTo(Rise(exitTapPosition, kExitRise), kExitMoveSeconds);
    CallLater(kExitDelay, [this] { OnExitMuseum2(); });
}

void Museum::OnExitMuseum2() {
    Debug("OnExitMuseum2");
    if (Camera_Lerp_To_Target* camera = Camera(world()); camera && centerOfMuseumPosition)
        camera->ForceSetPositionTo(centerOfMuseumPosition->transform().position());
    Zoom(world(), kOutsideZoom, kExitZoomSeconds);
    if (Museum_Inside* inside = Museum_Inside::Of(world())) {
        if (inside->objGroupGuest) inside->objGroupGuest->SetActive(false);
        inside->SetGuestWalkable(false, kGuestReorderSeconds);
    }
    CallLater(kShortStepSeconds, [this] { OnExitMuseum3(); });
}

void Museum::OnExitMuseum3() {
    Debug("OnExitMuseum3");
    Fade(world(), false, kFadeInSeconds);
    // isUsing stays set from the accepted tap until here, so it covers the exit fade as well as
    // the time inside.
    isUsing = false;
    SetCinematic(false);
}

}  // namespace game
