#pragma once
// The museum's interior, an area of the play scene apart from the maps that the camera visits:
// one room per world, each with the altars of that world's artifacts, pan bubbles at the hall's
// centre points, guests who stroll while the player is inside, and two doors that step between
// the rooms of the worlds the player has. Museum_Room_Switch marks a door's tap object.
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "game/exploration/museum_altar.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Worker;

class Museum_Room_Switch : public eng::Component {
public:
    bool isNextRoom = false;  // the door to the next world's room
};

class Museum_Inside : public eng::Component, public Holder_Access, public eng::WorldInstance<Museum_Inside> {
public:
    using Entities = std::vector<eng::Ref<eng::Entity>>;
    static constexpr float kGuestSpeed = 2;
    static constexpr float kSwitchFadeSeconds = 0.5f;
    static constexpr float kSwitchSeconds = 1;
    static constexpr float kSwitchCameraSeconds = 0.01f;
    static constexpr float kGuestStoppingDistance = 0.1f;

    Entities museumCenterPoints;  // each carries its pan bubble; index 0 is the room-switch target
    eng::Ref<eng::Entity> objGroupGuest;
    std::vector<eng::Ref<Worker>> guests;
    eng::Ref<eng::BoxCollider> walkableArea;
    bool isGuestWalkable = false;
    float reorderTiming = 0;
    float reorderTimingMax = 0;
    std::vector<eng::Ref<Museum_Altar>> museum_Altars;
    Entities objsMuseumRoom;  // one per world number
    int currentRoom = 0;
    eng::Ref<eng::Entity> objPreviousRoom, objNextRoom;
    Entities objsPreviousWorldDoorLocked, objsPreviousWorldDoorUnlocked, objsNextWorldDoorLocked,
        objsNextWorldDoorUnlocked;

    void OnCreate() override;
    void OnUpdate() override;

    // The first altar of the shown room holding that artifact; null otherwise.
    Museum_Altar* GetAltarByUID(const std::string& uid) const;
    void RefreshAllAltarState();
    void RefreshAllAltarIcon();
    void SetActiveRoomByWorld();
    void NextRoom();
    void PreviousRoom();
    void OnRoomSwitched();
    void SetRoomSwitch();
    // Hides the pan bubble of the centre point tapped (or of index; -1 shows them all).
    void TapMuseumSection(const eng::Entity* centerPoint);
    void TapMuseumSection(int index);
    void SetGuestWalkable(bool walkable, float timing);
    void OrderGuestToMove();
    // The room of the next (or previous) world number the player has, -1 when there is none.
    int NeighbourRoom(int step) const;

    const Entities& m_MuseumCenterPoints() const { return museumCenterPoints; }
    eng::Entity* m_ObjGroupGuest() const { return objGroupGuest.get(); }

private:
    void Touch_Tap_onMuseumRoomSwitchTap(eng::Entity* tapped);
    void SwitchTo(int room);
    void ShowRoom(int room);
};

}  // namespace game
