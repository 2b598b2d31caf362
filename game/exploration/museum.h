#pragma once
// The museum on every world's map: a ruin until the explorer, ordered there, restores it while
// the museum feature comes day by day; then it stands open. Artifacts from dungeons and treasure
// holes wait in the world's museum record; a tap on the open museum takes the camera inside,
// presents each new artifact on its altar and lets the player look around until the exit.
//   museum.cpp        looks, bubbles, the take-down and the world-ready set-up
//   museum_visit.cpp  the visit: in, the presentations, the pans, out
#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/museum_visit_state.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/unlock_list.h"
#include "game/units/exploration_places.h"

namespace game {

class Fog_Of_War_Object_SetActive;
class Museum_Altar;
class Museum_Inside;
struct Museum_Inventory;

class Museum : public Museum_Base, public Museum_Visit_State, public Holder_Access {
public:
    static constexpr float kStoppingDistance = 0.1f;
    static constexpr float kFinishWaitSeconds = 2;  // a take-down ordered after the feature came
    static constexpr float kResumeSpeedBonus = 9999;
    static constexpr float kResumeSpeedSeconds = 1;
    static constexpr float kHintRange = 2;
    static constexpr float kInsideZoom = 11.5f, kAltarZoom = 9, kOutsideZoom = 19;
    static constexpr const char* kNoExplorerToast = "Explorer is not available!";
    static constexpr const char* kTomorrowToast = "Wait for tomorrow!";

    // The museum of the world (published as its Museum_Base).
    static Museum* Of(const eng::World& world) { return static_cast<Museum*>(Museum_Base::Of(world)); }

    eng::Ref<eng::SpriteRenderer> sprRenderer;
    eng::SpritePtr sprState1, sprState2, sprState3;  // ruin, under restoration, open
    eng::Ref<eng::Entity> objDirtState1;
    eng::Ref<eng::Entity> objMuseumUnlockedBubble, objMuseumBubble, objMuseumTakedownBubble, objMuseumTomorrowBubble;
    eng::Ref<Fog_Of_War_Object_SetActive> fowSetActive;
    eng::Ref<eng::Entity> centerOfMuseumPosition, attackMuseumPosition, deliveryPosition;
    eng::Ref<Worker> currentExplorer;
    bool isAttacking = false;
    bool isNotTapable = false;
    bool isLerping = false;
    eng::Vec3 exitTapPosition;
    eng::Ref<Museum_Altar> altar;
    bool isPrintDebug = false;

    void OnCreate() override;
    // Its fog part is set once it is made: it hears it from its first frame on.
    void OnStart() override;

    // --- derived states of the running world ---
    bool IsExplorerUnlocked();
    int GetExplorerCount();
    bool IsMuseumBuilding();
    bool IsMuseumUnlocked();
    eng::Vec3 m_MuseumTakeDownBubblePos() const;
    eng::Vec3 m_DeliveryPosition() const override;

    void RefreshSprite();
    void RefreshBubble() override;
    void ExplorerTakedownNow(Worker& w) override;
    void ResumeExplorerOnDay2();

    // --- the visit ---
    void OnMuseumTap();
    void OnZoomIn();
    void OnEnterMuseum();
    void SeenNewArtifactNow();
    void SeenNewArtifactNow2();
    void OnEnterMuseum2();
    void OnDoneViewNewArtifact();
    void OnPanTap(eng::Entity* tapped);
    void OnExitMuseum();
    void OnExitMuseum2();
    void OnExitMuseum3();

    // The first treasure hole's feature hint, once the museum is open (a hole's reveal asks too).
    void CheckMuseumDungeonTutorial();

private:
    Museum_Inventory* Record();
    bool IsFeatureIn(bool ready, Unlock_List::Unlock_Type type);
    void World_Controller_onInit();
    void Dailyman_Controller_onUnlock(const std::string& feature);
    void OnExplorerReachActionPosition();
    void FinishTakedown();
    // The museum's own feature hint, once an explorer is hired.
    void CheckMuseumBuildTutorial();
    void SpawnStatePuff();
    void SetCinematic(bool on);
    void Debug(const char* step) const;
};

}  // namespace game
