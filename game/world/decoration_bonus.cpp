/*
 * Runs a decoration's production as a coroutine and pays out what has gathered when tapped. SetUp
 * connects the events and loads the design numbers, and Produce counts down, advances the look and
 * reveals icons. Collect turns the active icons into food, hides them and starts production over.
 * The active state of the icons is the only record of what is waiting, and StartIdleCoroutine
 * stops the previous routine first, so two never run on the same fields.
 */
#include "game/world/decoration_bonus.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/presentation/ui_coin_fly_effect.h"
#include "game/foundation/decoration_list.h"
#include "game/foundation/game_database.h"
#include "game/foundation/save.h"
#include "game/presentation/tap_parent_object.h"
#include "game/presentation/touch_tap.h"
#include "game/world/map_feedback.h"
#include "game/world/map_time.h"
#include "game/world/resource_scale_animation.h"
#include "game/world/world_controller.h"

namespace game {


void Decoration_Bonus::SetUp() {
    if (!object_Resources) object_Resources = entity().GetComponent<Site_Node>();
    if (object_Resources) object_Resources->ListenSpriteChange(*this, [this] { RestartIfBuilt(); });
    Listen(World_Controller::onInit, [this] { World_Controller_onInit(); });
    Listen(Touch_Tap::onDecorationBonusTap, [this](eng::Entity* tapped) { Touch_Tap_onDecorationBonusTap(tapped); });
    // Timings and drop range must be loaded before RestartIfBuilt below, because Produce reads
    // timerToPop when it starts.
    if (Scriptable_Object_Holder* h = m_ScriptableObjectHolder()) SetUpSettingsData(*h);
    for (const eng::Ref<eng::Entity>& i : resource_Scale_Animations)
        if (i) i->SetActive(false);
    // ChangeStage checks its argument against stateCount, so the count has to be set before the
    // first stage is applied.
    if (decoration_Data) stateCount = static_cast<int>(decoration_Data->datas.size());
    if (objBubble) objBubble->SetActive(false);
    ChangeStage(0);
    RestartIfBuilt();
}

void Decoration_Bonus::SetUpSettingsData(Scriptable_Object_Holder& holder) {
    const Object_Resources_Data* data = object_Resources ? object_Resources->m_ObjectResourcesData() : nullptr;
    const std::string uid = data ? data->uid : std::string{};
    const Decoration_List* list = holder.m_DecorationList();
    const Decoration_List::Data* row = list ? list->GetData(uid) : nullptr;
    // Without a matching row the period and drop range keep the values they already had.
    if (!row) {
        eng::Log::Warning(entity().name() + " DecorName : " + uid + "<color=red> cannot find Decoratio Data.</color>");
        return;
    }
    timerToPop = row->produceTime;
    minDrop = row->minDrop;
    maxDrop = row->maxDrop;
}

// A site that is no longer alive counts as built. Each call begins the current period anew, while
// icons already shown stay.
void Decoration_Bonus::RestartIfBuilt() {
    if (object_Resources && !object_Resources->m_IsAlive()) StartIdleCoroutine();
}

// An out-of-range stage is ignored. That covers the -1 that Produce passes when there are no
// stages.
void Decoration_Bonus::ChangeStage(int stage) {
    if (!decorRenderer || !decoration_Data || stage < 0 || stage >= stateCount) return;
    // Stage 0 puts the fire out and stage 1 lights it; later stages leave it as it is.
    if (decoration_Data->hasFire && fireObject) {
        if (stage == 0) fireObject->SetActive(false);
        if (stage == 1) fireObject->SetActive(true);
    }
    Map_Feedback::Puff(world(), transform().position() + addedPoofPositon, 1);
    decorRenderer->sprite = world().Service<eng::SpriteLibrary>().Find(decoration_Data->datas[static_cast<std::size_t>(stage)].sprite);
    currentState = prevState = stage;
}

void Decoration_Bonus::StartIdleCoroutine() {
    StopRoutine(idleCoroutine);
    idleCoroutine = StartRoutine(Produce());
}

eng::Routine Decoration_Bonus::Produce() {
    for (;;) {
        currentTimerToPop = timerToPop;
        const int n = stateCount;
        std::vector<float> thresholds;
        // Splits the period evenly: 90 seconds and 4 stages give 60, 30 and 0. With one stage or
        // none the loop doesn't run, so the division by n - 1 is never reached with zero.
        for (int k = 0; k + 1 < n; ++k) thresholds.push_back(timerToPop - timerToPop / static_cast<float>(n - 1) * (k + 1));
        while (currentTimerToPop > 0) {
            currentTimerToPop -= MapDeltaTime();
            // There are n - 1 thresholds, so the check on currentState also keeps the index in
            // range. At most one stage is advanced per frame.
            if (currentState < n - 1 && currentTimerToPop <= thresholds[static_cast<std::size_t>(currentState)])
                ChangeStage(currentState + 1);
            if (currentTimerToPop < 0) currentTimerToPop = 0;
            co_await eng::NextFrame{};
        }
        // The bubble appears after the first period and brings the final look with it, even if
        // long frames left the stages behind. Later periods find it active and skip this.
        if (objBubble && !objBubble->activeSelf()) {
            objBubble->SetActive(true);
            ChangeStage(n - 1);
        }
        bool someHidden = false;
        bool shown = false;
        // Reveals the first hidden icon and notes whether another is still hidden. Three icons
        // therefore take three periods, after which the routine ends until something restarts it.
        for (const eng::Ref<eng::Entity>& i : resource_Scale_Animations) {
            if (!i || i->activeSelf()) continue;
            if (!shown) {
                i->SetActive(true);
                if (auto* grow = i->GetComponent<Resource_Scale_Animation>()) grow->PlaySpawn();
                shown = true;
            } else {
                someHidden = true;
            }
        }
        if (!someHidden) co_return;
    }
}

int Decoration_Bonus::ShownIcons() const {
    int n = 0;
    for (const eng::Ref<eng::Entity>& i : resource_Scale_Animations) n += (i && i->activeSelf()) ? 1 : 0;
    return n;
}

// Pays only for icons that are showing, but resets the look and the countdown either way, so
// collecting in mid-period loses the progress of that period.
void Decoration_Bonus::Collect() {
    if (objBubble) objBubble->SetActive(false);
    ChangeStage(0);
    Map_Feedback::Puff(world(), transform().position() + addedPoofPositon, 1);
    int total = 0;
    for (const eng::Ref<eng::Entity>& i : resource_Scale_Animations) {
        if (!i || !i->activeSelf()) continue;
        // Each shown icon gets its own draw, so the total grows with the number of periods waited.
        total += eng::Random::Global().Range(minDrop, maxDrop + 1);
        i->SetActive(false);
    }
    if (total > 0) {
        Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
        // The food is stored before the flying icon is requested and doesn't depend on anyone
        // listening for that effect.
        if (Save_Data* w = (h && h->m_Save()) ? h->m_Save()->GetWorldData() : nullptr)
            w->inventory.StoreResourcesInStorage(total, Currency_Type::Food);
        if (UI_Coin_Fly_Effect::onFlyWithIcon.HasListeners()) {
            const eng::Camera* cam = eng::Camera::Main();
            const eng::Vec3 screen = cam ? cam->WorldToScreenPoint(transform().position()) : eng::Vec3{};
            UI_Coin_Fly_Effect::onFlyWithIcon(
                {.pos = screen, .amount = static_cast<float>(total), .currencyType = currency_Type, .icon = icon});
        }
        Map_Feedback::KingTap();
    }
    // Needed because Produce has returned if all icons were showing; if it is still running, it is
    // replaced.
    StartIdleCoroutine();
}

// The event carries whichever entity was tapped, so each decoration first checks that the tap
// belongs to it.
void Decoration_Bonus::Touch_Tap_onDecorationBonusTap(eng::Entity* tapped) {
    if (Tap_Parent_Object::BelongsTo(tapped, entity()) && object_Resources && !object_Resources->m_IsAlive()) Collect();
}

// The check is against the bubble's own entity, and the linked decoration then does the
// collecting. An empty link ignores the tap.
void Decoration_Bonus_Tap_Listener::OnCreate() {
    Listen(Touch_Tap::onDecorationBonusBubbleTap, [this](eng::Entity* tapped) {
        if (decoration_Bonus && Tap_Parent_Object::BelongsTo(tapped, entity())) decoration_Bonus->Collect();
    });
}

}  // namespace game
