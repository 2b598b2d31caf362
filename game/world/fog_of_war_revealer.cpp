/*
 * World-ready, a first switch to revealable and the debug switch all lead to Activation, which
 * looks the key up in the fog record, clears the mask and the shade, and brings the collider back
 * a frame later. PermanentReveal writes the record that OnStart and Activation read. Walking
 * revealers clear further ground through RevealWhereItStands, which records nothing.
 */
#include "game/world/fog_of_war_revealer.h"

#include "engine/scene/entity.h"
#include "game/world/world_controller.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/world/beast_base.h"
#include "game/presentation/touch_camera_control.h"
#include "game/world/fog_of_war_shade.h"
#include "game/world/object_resources.h"

namespace game {

void Fog_Of_War_Revealer::OnCreate() {
    Listen(World_Controller::onInit, [this] { Activation(); });
}

void Fog_Of_War_Revealer::OnStart() {
    SetMaskEnabled(isRevealable);
    if (auto* c = m_collider.get()) {
        c->SetEnabled(false);
        // The entity is switched on while its collider is off, so enabling the collider later is
        // enough.
        c->entity().SetActive(true);
    }
    Save_Data* data = WorldData();
    const std::string& key = Key();
    if (key.empty() || !data || !data->fog_Of_War_Inventory.IsHadData(key)) return;
    // If this flips the flag, Activation raises onRevealable too, so listeners must bear hearing
    // it twice.
    m_IsRevealable(true);
    onRevealable.Invoke();
}

const std::string& Fog_Of_War_Revealer::Key() {
    if (Object_Resources* node = object_Resources.get()) return node->m_UID();
    if (Beast_Base* b = beast.get()) return b->m_UID();
    return uid;
}

void Fog_Of_War_Revealer::SetMaskEnabled(bool on) {
    if (auto* r = spriteRenderer.get()) r->SetEnabled(on);
    if (!on) return;
    auto* shade = Fog_Of_War_Shade::Of(world());
    if (!shade) return;
    // Reveals only add up: the same disc again (a recorded revealer at its start and at
    // world-ready) would change nothing.
    const eng::Vec3 at = transform().position();
    if (hasDisc_ && at == discAt_ && revealRadius == discRadius_) return;
    hasDisc_ = true;
    discAt_ = at;
    discRadius_ = revealRadius;
    shade->Reveal(at, revealRadius);
}

void Fog_Of_War_Revealer::RevealWhereItStands() {
    if (!isRevealable) return;
    // Standing at work, it has cleared this spot already.
    const eng::Vec3 at = transform().position();
    // Measured from the last stamp, not the last call, so small steps add up: at 0.2 units a call,
    // 0.2 and 0.4 are skipped and 0.6 stamps.
    if (hasStamped_ && eng::Vec3::Distance(at, lastStamp_) < kRestampStep) return;
    hasStamped_ = true;
    lastStamp_ = at;
    if (auto* shade = Fog_Of_War_Shade::Of(world())) shade->Reveal(at, revealRadius);
}

void Fog_Of_War_Revealer::m_IsRevealable(bool v) {
    if (v && !isRevealable) {
        // The flag must be set before Activation, which calls this setter again for a recorded
        // key; otherwise the two would call each other without end.
        isRevealable = true;
        Activation();
        return;
    }
    isRevealable = v;
}

void Fog_Of_War_Revealer::ReinitZoom() {
    Touch_Camera_Control* camera = Touch_Camera_Control::Of(world());
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Game_Settings* settings = holder ? holder->m_GameSettings() : nullptr;
    if (camera) camera->InitZoom(settings && settings->isAlwaysMaxZoom);
}

void Fog_Of_War_Revealer::Activation() {
    ReinitZoom();
    const std::string& key = Key();
    Save_Data* data = WorldData();
    if (!key.empty() && data && data->fog_Of_War_Inventory.IsHadData(key)) {
        m_IsRevealable(true);
        if (isRevealable) onRevealable.Invoke();
    }
    if (!isRevealable) {
        if (auto* c = m_collider.get()) c->SetEnabled(false);
        return;
    }
    SetMaskEnabled(true);
    // Off now and on next frame: queries find the reach from the next frame on.
    StopRoutine(enableRevealCoroutine);
    // The pending routine was stopped first, so a repeated or nested activation leaves a single
    // one waiting.
    if (auto* c = m_collider.get()) c->SetEnabled(false);
    if (isTouchable_) enableRevealCoroutine = StartRoutine(ReEnableCollider());
}

void Fog_Of_War_Revealer::SetTouchable(bool on) {
    isTouchable_ = on;
    // A routine still waiting would switch the collider on next frame even after a call with
    // false.
    StopRoutine(enableRevealCoroutine);
    if (auto* c = m_collider.get()) c->SetEnabled(on && isRevealable);
}

eng::Routine Fog_Of_War_Revealer::ReEnableCollider() {
    co_await eng::NextFrame{};
    if (auto* c = m_collider.get()) c->SetEnabled(true);
}

void Fog_Of_War_Revealer::PermanentReveal() {
    Save_Data* data = WorldData();
    if (!data) return;
    Fog_Of_War_Inventory& fog = data->fog_Of_War_Inventory;
    const std::string& key = Key();
    if (key.empty()) return;
    // A recordedIn_ of 0 means nothing is remembered yet and takes the full lookup; a changed key
    // or a new loss does so too.
    if (recordedIn_ != 0 && fog.datas.losses() == recordedIn_ && key == recordedKey_) return;
    const bool had = fog.IsHadData(key);
    if (!had) fog.AddData(key);
    recordedKey_ = key;
    recordedIn_ = fog.datas.losses();
    if (had) return;
    if (beast) return;  // beasts wander: they do not widen the map
    // Measured from the world's origin. With farestDistance at 10, a node at (6, 0, 8) lies at 10
    // and changes nothing; one at (9, 0, 12) stores 15 and resets the zoom.
    const float distance = transform().position().Length();
    if (distance <= data->farestDistance) return;
    data->farestDistance = distance;
    ReinitZoom();
}

}  // namespace game
