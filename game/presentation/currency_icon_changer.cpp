/*
 * Puts the current world's currency sprite on an image when the world-ready event fires; an empty
 * name or a sprite that is not found leaves the image as it was.
 */
#include "game/presentation/currency_icon_changer.h"

#include <utility>

#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "game/foundation/save.h"
#include "game/foundation/world_signals.h"

namespace game {

void Currency_Icon_Changer::OnCreate() {
    Listen(World_Signals::onInit, [this] { Refresh(); });
}

void Currency_Icon_Changer::Refresh() {
    if (!imgs) return;
    Save* save = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_Save() : nullptr;
    // Without a save the icon of world 0 is looked up.
    const int w = save ? save->currentWorld : 0;
    const Sprite name = resources_Data.GetIcon(IconWeight::icon, w);
    if (name.empty()) return;
    if (eng::SpritePtr sprite = world().Service<eng::SpriteLibrary>().FindIfAny(name)) imgs->sprite = std::move(sprite);
}

}  // namespace game
