/*
 * Runs a pickup from drop to collectable: setting the state to Dropping picks its icon and starts
 * the flight, whose end callback turns the state to Idle. The drop position must be set before the
 * state, because the flight reads it at once.
 */
#include "game/world/resources_drop.h"

#include <utility>

#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "game/foundation/game_database.h"
#include "game/foundation/save.h"
#include "game/world/move_by_animation_curve.h"
#include "game/world/object_resources.h"

namespace game {

const Resources_Drop_Data* Resources_Drop::resources_Drop_Data() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    return db ? db->GetResourcesDrop(resourcesDropUID) : nullptr;
}

void Resources_Drop::m_ObjectResources(Object_Resources* node) { objectResources_ = eng::Ref<Object_Resources>(node); }

void Resources_Drop::m_ResourcesDropState(Resources_Drop_State s) {
    state_ = s;
    // Setting Dropping again starts the flight anew, even if that is already the state.
    if (s == Resources_Drop_State::Dropping) OnDropping();
}

Sprite Resources_Drop::GetSpriteFromSpriteRenderer() const {
    const eng::SpriteRenderer* r = spriteRenderer.get();
    return r && r->sprite ? r->sprite->name : Sprite{};
}

void Resources_Drop::SetSprite() {
    eng::SpriteRenderer* r = spriteRenderer.get();
    const Resources_Drop_Data* data = resources_Drop_Data();
    if (!r || !data) return;
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const int world = holder && holder->m_Save() ? holder->m_Save()->currentWorld : 0;
    const Sprite name = data->GetIcon(IconWeight::icon_30px, world);
    // An icon the library lacks leaves the current picture in place. The local world hides the
    // member function, hence this->.
    if (eng::SpritePtr sprite = this->world().Service<eng::SpriteLibrary>().FindIfAny(name)) r->sprite = std::move(sprite);
}

void Resources_Drop::OnDropping() {
    SetSprite();
    auto* mover = move_By_Animation_Curve.get();
    // Without a mover there is no flight, and the pickup is collectable immediately.
    if (!mover) return OnReadyToCollect();
    mover->LerpToPos(dropPos_, dropAnimationCurve, lerpTimer, [this] { OnReadyToCollect(); });
}

}  // namespace game
