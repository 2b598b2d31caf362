#pragma once
// The King's notices: once a feature is unlocked, the King speaks each notification line of its
// row in a bubble over his head, one after the other. A tap on the bubble grants the line's
// reward into storage, flies its icon to the counter and shows the next line; his other bubbles
// stay hidden while he speaks. The lines still to come are kept in the save, so a restart speaks
// them again; a line on show that grants nothing has been told, and a save leaves it out (news
// such as "A miner is on the way!" would be stale after a restart), while a line with a reward
// waits for its tap. A feature with no lines to speak ends its speech at once, so the next pending
// feature's announcement is never held up by it. While a tutorial's finger points, the bubble
// stands aside (over the King's head it would hide what the finger points at, and its tap box
// would take the tap) and comes back once the finger goes.
#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/dailyman_text_inventory.h"
#include "game/foundation/scriptable_object_holder.h"
#include "engine/core/event.h"

namespace game {

class Dailyman_Text_Hint : public eng::Component,
                           public Holder_Access,
                           public eng::WorldInstance<Dailyman_Text_Hint> {
public:
    using NoArg = eng::StaticEvent<>;
    static NoArg onKingSpeechDone;  // the last pending notice was tapped away

    // Of(world) (eng::WorldInstance): the last one created.
    static constexpr eng::Vec3 kCameraOffset{0, 0, 1};
    static constexpr float kCameraLerpSeconds = 1;

    eng::Ref<eng::Camera> m_camera;                // the main camera when empty
    eng::Ref<eng::Entity> objTextBubbleOnKing;     // tapped through its "DailyTextBubble" collider
    eng::Ref<eng::Text> txtInBubble;
    eng::Ref<eng::Image> imgIconInBubble;
    eng::Ref<eng::Entity> canvasAnotherBubble;     // the King's other bubbles
    eng::Event<> onBubbleShown;                    // a line is up (automatic ordering taps it)

    bool IsBubbleShowing() const { return objTextBubbleOnKing && objTextBubbleOnKing->activeSelf(); }
    // Queues the lines of the unlocked feature's row and speaks the first.
    void Dailyman_Controller_onUnlock(const std::string& unlockFeature);
    // A tap on the bubble: the line's reward, then the next line or the end of the speech.
    void OnTap();
    // Speaks the first queued line; nothing when none is queued or while a finger points.
    void ShowFirstLine();

    void OnCreate() override;

private:
    Dailyman_Text_Inventory* Queue();
    eng::Vec3 KingPosition() const;
    void LookAtKing();
    void GrantReward(const Dailyman_Text_Inventory::Line& line);
    void EndSpeech();
    eng::Routine EndSpeechNextFrame();
    void StandAside(bool on);
    void Play_Scene_Controller_onSaving();

    eng::RoutineHandle endSpeech_;
    bool isAside_ = false;  // a tutorial's finger points; the line waits in the queue
    bool isTold_ = false;   // the line on show grants nothing and a save has left it out of the queue
};

}  // namespace game
