/*
 * Speaks the notices queued in the save through a bubble on the King. An unlock adds its row's
 * lines to the queue and the first is put up; a tap grants its reward, removes it and moves on,
 * and an empty queue ends the speech and raises onKingSpeechDone. Two flags tell how the bubble
 * and the queue differ: isAside_ hides the bubble while its line stays queued, and isTold_ means
 * the line on show has already left, so the head of the queue is the line after it.
 */
#include "game/visitors/dailyman_text_hint.h"

#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "game/foundation/game_database.h"
#include "game/foundation/play_scene_controller.h"
#include "game/foundation/save.h"
#include "game/foundation/tutorial_state.h"
#include "game/presentation/camera_lerp_to_target.h"
#include "game/presentation/sfx_controller.h"
#include "game/presentation/touch_tap.h"
#include "game/presentation/ui_coin_fly_effect.h"
#include "game/units/king.h"
#include "game/units/king_sprite_changer.h"
#include "game/visitors/dailyman_controller.h"
#include "game/world/world_controller.h"

namespace game {

Dailyman_Text_Hint::NoArg Dailyman_Text_Hint::onKingSpeechDone;

void Dailyman_Text_Hint::OnCreate() {
    SetInstance();
    Listen(Dailyman_Controller::onUnlock, [this](const std::string& f) { Dailyman_Controller_onUnlock(f); });
    Listen(Touch_Tap::onDailyTextBubbleTap, [this](eng::Entity*) { OnTap(); });
    // Lines left in the save by an earlier session are spoken from here.
    Listen(World_Controller::onInit, [this] { ShowFirstLine(); });
    Listen(Tutorial_State::onTapHintRequest, [this](eng::Vec3) { StandAside(true); });
    Listen(Tutorial_State::onTapHintHide, [this] { StandAside(false); });
    Listen(Tutorial_State::onTutorialDone, [this] { StandAside(false); });
    Listen(Play_Scene_Controller::onSaving, [this](eng::World& w) {
        // The event is static and carries the world being saved; a save of another world must not
        // take a line from this queue.
        if (&w == &world()) Play_Scene_Controller_onSaving();
    });
}

namespace {
// Looks only at the line itself, so a reward name the database does not know still keeps its line
// queued until the tap.
bool Grants(const Dailyman_Text_Inventory::Line& line) { return line.quantity > 0 && !line.reward.empty(); }
}  // namespace

void Dailyman_Text_Hint::Play_Scene_Controller_onSaving() {
    Dailyman_Text_Inventory* queue = Queue();
    const Dailyman_Text_Inventory::Line* line = queue ? queue->GetFirstData() : nullptr;
    // Without the isTold_ test a second save during the same bubble would remove the next line,
    // which has not been spoken yet.
    if (isTold_ || !line || !IsBubbleShowing() || Grants(*line)) return;
    queue->Remove(Dailyman_Text_Inventory::Line(*line));
    isTold_ = true;
}

void Dailyman_Text_Hint::StandAside(bool on) {
    // Repeated calls with the same state do nothing, so a tutorial finishing after its finger has
    // gone does not show the line a second time.
    if (isAside_ == on) return;
    isAside_ = on;
    if (on) {
        if (objTextBubbleOnKing) objTextBubbleOnKing->SetActive(false);
    } else {
        ShowFirstLine();
    }
}

Dailyman_Text_Inventory* Dailyman_Text_Hint::Queue() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    return h && h->m_Save() ? &h->m_Save()->dailyman_Text_Inventory : nullptr;
}

void Dailyman_Text_Hint::Dailyman_Controller_onUnlock(const std::string& unlockFeature) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Unlock_List* list = h ? h->m_UnlockList() : nullptr;
    const Unlock_List::Data* row = list ? list->GetData(unlockFeature) : nullptr;
    Dailyman_Text_Inventory* queue = Queue();
    if (!row || !queue) return;
    queue->Add(row->notifications);
    // Nothing to say: the speech is over as soon as the announcement has closed.
    if (!queue->GetFirstData()) {
        // The unlock is raised from inside the panel's OK handler, before it closes its stage.
        // Ending the speech at once would stage the next announcement there, and the rest of that
        // handler would then close it. A wait still running is stopped first, so that two unlocks
        // do not end the speech twice.
        StopRoutine(endSpeech_);
        endSpeech_ = StartRoutine(EndSpeechNextFrame());
        return;
    }
    ShowFirstLine();
}

void Dailyman_Text_Hint::ShowFirstLine() {
    const Dailyman_Text_Inventory* queue = Queue();
    const Dailyman_Text_Inventory::Line* line = queue ? queue->GetFirstData() : nullptr;
    // Returns before isTold_ is touched, so the mark survives until the finger goes.
    if (isAside_) return;
    if (!line) {
        // The told line stood aside and nothing follows it: the speech is over.
        if (isTold_ && !IsBubbleShowing()) {
            isTold_ = false;
            EndSpeech();
        }
        return;
    }
    // From here the line on show is the head of the queue again, so a tap has to grant and remove
    // it.
    isTold_ = false;
    if (txtInBubble) txtInBubble->text = line->notification;
    if (imgIconInBubble) {
        imgIconInBubble->sprite = world().Service<eng::SpriteLibrary>().Find(line->icon);
        // An icon the library does not find switches the image off, so the bubble shows text
        // alone.
        imgIconInBubble->SetEnabled(imgIconInBubble->sprite != nullptr);
    }
    if (objTextBubbleOnKing) objTextBubbleOnKing->SetActive(true);
    if (canvasAnotherBubble) canvasAnotherBubble->SetActive(false);
    LookAtKing();
    onBubbleShown.Invoke();
}

eng::Vec3 Dailyman_Text_Hint::KingPosition() const {
    const King* king = King::Of(world());
    return king ? king->transform().position() : transform().position();
}

void Dailyman_Text_Hint::LookAtKing() {
    if (Camera_Lerp_To_Target* camera = Camera_Lerp_To_Target::Of(world()))
        camera->LerpTo(KingPosition() + kCameraOffset, kCameraLerpSeconds);
}

void Dailyman_Text_Hint::OnTap() {
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayWorkerResponse(transform().position());
    LookAtKing();
    Dailyman_Text_Inventory* queue = Queue();
    if (isTold_) {
        isTold_ = false;  // its line has left the queue already
    } else if (const Dailyman_Text_Inventory::Line* first = queue ? queue->GetFirstData() : nullptr) {
        // Copied, because the line is still needed while Remove takes its entry out of the queue.
        const Dailyman_Text_Inventory::Line line = *first;
        GrantReward(line);
        queue->Remove(line);
    }
    // Hidden before moving on, so the bubble stays down when ShowFirstLine returns early for a
    // pointing finger.
    if (objTextBubbleOnKing) objTextBubbleOnKing->SetActive(false);
    if (queue && queue->GetFirstData()) ShowFirstLine();
    else EndSpeech();
}

// A reward that names no drop, or no amount, grants nothing; the line still goes.
void Dailyman_Text_Hint::GrantReward(const Dailyman_Text_Inventory::Line& line) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    Save_Data* world = WorldData();
    if (line.quantity <= 0 || !db || !world) return;
    const Resources_Drop_Data* drop = db->GetResourcesDrop(line.reward);
    if (!drop) return;
    // The amount is stored before the flight starts and does not depend on the camera; without one
    // the icon merely starts from a zero position.
    world->inventory.StoreResourcesInStorage(line.quantity, drop->currency_Type);
    const eng::Camera* camera = m_camera ? m_camera.get() : eng::Camera::Main();
    const eng::Vec3 screen = camera ? camera->WorldToScreenPoint(KingPosition()) : eng::Vec3{};
    UI_Coin_Fly_Effect::onFlySpecificIcon.Invoke({.pos = screen,
                                                  .amount = static_cast<float>(line.quantity),
                                                  .currencyType = drop->currency_Type,
                                                  .icon = drop->icon20px});
}

void Dailyman_Text_Hint::EndSpeech() {
    // The other bubbles return before the event is raised, since a listener may stage the next
    // announcement straight away.
    if (canvasAnotherBubble) canvasAnotherBubble->SetActive(true);
    onKingSpeechDone.Invoke();
    if (King_Sprite_Changer* look = King_Sprite_Changer::OfKing(world())) look->Dailyman_Text_Hint_onKingSpeechDone();
}

eng::Routine Dailyman_Text_Hint::EndSpeechNextFrame() {
    co_await eng::NextFrame{};
    // Another unlock may have put up a line during the frame; the speech then ends with that
    // line's tap.
    if (!IsBubbleShowing()) EndSpeech();
}

}  // namespace game
