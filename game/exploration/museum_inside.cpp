/*
 * Switches the museum's rooms, matches the doors to them, and sends the guests strolling on a
 * timer. currentRoom is the shared state: SetActiveRoomByWorld sets it from the save, SwitchTo
 * steps it after a door tap, and SetRoomSwitch and ShowRoom bring the doors and rooms into line
 * with it. A door tap runs from the touch event through NeighbourRoom to SwitchTo, which starts
 * the fade and leaves the visible change to OnRoomSwitched a second later.
 */
#include "game/exploration/museum_inside.h"

#include "game/foundation/debugger.h"
#include "game/foundation/save.h"
#include "game/presentation/camera_lerp_to_target.h"
#include "game/presentation/fade_screen.h"
#include "game/presentation/touch_tap.h"
#include "game/unit_framework/object_movement.h"
#include "game/units/worker.h"
#include "game/world/randomize_pos_in_collider.h"

namespace game {

void Museum_Inside::OnCreate() {
    SetInstance();
    Listen(Touch_Tap::onMuseumRoomSwitchTap, [this](eng::Entity* e) { Touch_Tap_onMuseumRoomSwitchTap(e); });
}

void Museum_Inside::OnUpdate() {
    // A timing of zero or less orders no guests, even with isGuestWalkable set. With a timing of
    // 8, the first order comes 8 seconds after SetGuestWalkable and the next ones about 8 seconds
    // apart, as the countdown restarts from the full value.
    if (!isGuestWalkable || reorderTiming <= 0) return;
    reorderTiming -= Debugger::GameDeltaTime();
    if (reorderTiming > 0) return;
    OrderGuestToMove();
    reorderTiming = reorderTimingMax;
}

Museum_Altar* Museum_Inside::GetAltarByUID(const std::string& uid) const {
    // Altars in a hidden room are inactive in the hierarchy, so the right room must be shown
    // before this lookup or the artifact is not found.
    for (const eng::Ref<Museum_Altar>& a : museum_Altars)
        if (a && a->entity().activeInHierarchy() && a->GetUID() == uid) return a.get();
    return nullptr;
}

void Museum_Inside::RefreshAllAltarState() {
    for (const eng::Ref<Museum_Altar>& a : museum_Altars)
        if (a) a->RefreshState();
    SetActiveRoomByWorld();
}

void Museum_Inside::RefreshAllAltarIcon() {
    for (const eng::Ref<Museum_Altar>& a : museum_Altars)
        if (a) a->RefreshIcon();
}

void Museum_Inside::SetActiveRoomByWorld() {
    const Save* save = HeldSave();
    // Without a save the museum falls back to room 0. A world number with no matching room leaves
    // every room hidden.
    currentRoom = save ? save->currentWorld : 0;
    for (std::size_t i = 0; i < objsMuseumRoom.size(); ++i)
        if (objsMuseumRoom[i]) objsMuseumRoom[i]->SetActive(static_cast<int>(i) == currentRoom);
    SetRoomSwitch();
}

// Rooms follow world numbers, and the player may have some worlds and not the ones between:
// a door leads to the nearest world number the save has data for, never to a room of a world
// the player has not reached.
int Museum_Inside::NeighbourRoom(int step) const {
    Save* save = const_cast<Museum_Inside*>(this)->HeldSave();
    if (!save) return -1;
    // With save data for worlds 0 and 3, step 1 from room 0 passes over 1 and 2 and returns 3. The
    // step must not be zero, or a room without data would be tested forever.
    for (int room = currentRoom + step; room >= 0 && room < static_cast<int>(objsMuseumRoom.size()); room += step)
        if (save->GetWorldData(room)) return room;
    return -1;
}

namespace {

void SetAll(const Museum_Inside::Entities& objs, bool active) {
    for (const eng::Ref<eng::Entity>& e : objs)
        if (e) e->SetActive(active);
}

}  // namespace

void Museum_Inside::SetRoomSwitch() {
    const bool previous = NeighbourRoom(-1) >= 0, next = NeighbourRoom(1) >= 0;
    if (objPreviousRoom) objPreviousRoom->SetActive(previous);
    if (objNextRoom) objNextRoom->SetActive(next);
    SetAll(objsPreviousWorldDoorLocked, !previous);
    SetAll(objsPreviousWorldDoorUnlocked, previous);
    SetAll(objsNextWorldDoorLocked, !next);
    SetAll(objsNextWorldDoorUnlocked, next);
}

void Museum_Inside::Touch_Tap_onMuseumRoomSwitchTap(eng::Entity* tapped) {
    // A null tap, or an entity without a Museum_Room_Switch, counts as the previous door.
    const auto* door = tapped ? tapped->GetComponent<Museum_Room_Switch>() : nullptr;
    if (door && door->isNextRoom) NextRoom();
    else PreviousRoom();
}

void Museum_Inside::NextRoom() { SwitchTo(NeighbourRoom(1)); }

void Museum_Inside::PreviousRoom() { SwitchTo(NeighbourRoom(-1)); }

// Without a room that way the room stays, behind the same fade.
void Museum_Inside::SwitchTo(int room) {
    // The number changes at once, but the rooms are swapped a second later, when the half-second
    // fade has had time to finish. A second tap in between steps on from the new number.
    if (room >= 0) currentRoom = room;
    if (Fade_Screen* fade = Fade_Screen::Of(world())) fade->Fade(true, kSwitchFadeSeconds);
    CallLater(kSwitchSeconds, [this] { OnRoomSwitched(); });
}

void Museum_Inside::OnRoomSwitched() {
    SetRoomSwitch();
    if (Camera_Lerp_To_Target* camera = Camera_Lerp_To_Target::Of(world()); camera && !museumCenterPoints.empty() &&
                                                                       museumCenterPoints[0])
        camera->LerpTo(museumCenterPoints[0]->transform().position(), kSwitchCameraSeconds);
    ShowRoom(currentRoom);
    if (Fade_Screen* fade = Fade_Screen::Of(world())) fade->Fade(false, kSwitchFadeSeconds);
}

void Museum_Inside::ShowRoom(int room) {
    for (std::size_t i = 0; i < objsMuseumRoom.size(); ++i)
        if (objsMuseumRoom[i]) objsMuseumRoom[i]->SetActive(static_cast<int>(i) == room);
}

void Museum_Inside::TapMuseumSection(const eng::Entity* centerPoint) {
    for (const eng::Ref<eng::Entity>& p : museumCenterPoints)
        if (p) p->SetActive(p.get() != centerPoint);
}

void Museum_Inside::TapMuseumSection(int index) {
    for (std::size_t i = 0; i < museumCenterPoints.size(); ++i)
        if (museumCenterPoints[i]) museumCenterPoints[i]->SetActive(static_cast<int>(i) != index);
}

void Museum_Inside::SetGuestWalkable(bool walkable, float timing) {
    isGuestWalkable = walkable;
    reorderTiming = timing;
    reorderTimingMax = timing;
}

// The hall has no navigation mesh of its own: guests stroll straight to their points.
void Museum_Inside::OrderGuestToMove() {
    if (!walkableArea) return;
    for (const eng::Ref<Worker>& g : guests) {
        Object_Movement* movement = g ? g->m_ObjectMovement() : nullptr;
        if (!movement) continue;
        // Drawn inside the loop so that each guest gets a point of its own instead of all walking
        // to one spot.
        const std::vector<eng::Vec3> to{Randomize_Pos_In_Collider::GetRandomPointInsideBoxCollider(*walkableArea)};
        movement->Move(to, kGuestSpeed, false);
    }
}

}  // namespace game
