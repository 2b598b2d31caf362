#pragma once
// The first tutorial: after the intro it leads a new player through the first hire and the first
// request in four steps (tap the newcomer's bubble and hire; wait for the group's first request
// bubble; tap it; accept it), saved after every step in the save's tutorial record so an
// interrupted tutorial resumes where it stopped. While the player hesitates on a tapping step the
// finger is asked to point at the last bubble shown. Its state is the static Tutorial_State that
// the bubbles and the request panel below read.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/foundation/base_timer_inventory.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/tutorial_state.h"

namespace game {

class Tutorial : public eng::Component, public Tutorial_State, public Holder_Access {
public:

    // Progress of the first tutorial.
    static constexpr int kWaitNewcomerTap = 1;
    static constexpr int kWaitGroupBubble = 2;
    static constexpr int kWaitGroupTap = 3;
    static constexpr int kWaitAccept = 4;
    static constexpr int kFinished = -1;
    static constexpr int kIdleSecondsBeforeHint = 5;
    static constexpr eng::Vec3 kHintShift{0, 0, 2};  // a bubble's pivot to its middle: the fingertip
    // Feature hints: the waits (engine time) and how far up the screen the finger stands.
    static constexpr double kVisitorHintDelay = 3;
    static constexpr double kPlaceHintDelay = 5;
    static constexpr eng::Vec3 kMuseumHintShift{0, 0, 1};
    static constexpr eng::Vec3 kTreasureHoleHintShift{0, 0, 4};

    float secondStack = 0;  // idle seconds on a tapping step
    std::vector<eng::Ref<eng::Entity>> objToTurnOnAfterTutorialIsDone;

    void OnCreate() override;
    void RunTutorial(int id);
    void SetActiveObjectAfterTutorialIsDone(bool isActive);

private:
    void Cutscene_onEndCutscene();
    void Wandering_Worker_Bubble_onRequestBubbleShow();
    void Wandering_Worker_Bubble_onRequestBubbleTap();
    void Worker_Group_Hover_onRequestBubbleShow();
    void Worker_Group_Hover_onRequestBubbleTap();
    void Request_Panel_onRequestPanelAccept();
    void One_Second_Coroutine_onOneSecondPass();
    eng::Vec3 HintedBubble() const;
    void IAP_Inventory_onTimeOut(const Base_Timer_Inventory::Data& data);
    eng::Routine VisitorHint(eng::Vec3 pos, int type);
    eng::Routine MuseumHint(HintPlace takedownBubble);
    eng::Routine TreasureHoleHint(HintPlace firstTreasureHole);
    // Saves the step in row 1 when the first tutorial stands at `from`; false otherwise.
    bool Advance(int from, int to);
};

}  // namespace game
