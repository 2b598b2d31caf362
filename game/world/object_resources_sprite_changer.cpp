#include "game/world/object_resources_sprite_changer.h"

#include "engine/core/log.h"
#include "game/foundation/save.h"
#include "game/world/object_resources.h"
#include "game/world/per_world.h"

namespace game {

void Object_Resources_Sprite_Changer::UseSpritePack() {
    if (m_Pack < 0) return eng::Log::Warning("Please input 0 or greater");
    const std::size_t pack = static_cast<std::size_t>(m_Pack);
    if (pack >= spirtePacks.size()) return eng::Log::Warning("Not have pack: " + std::to_string(m_Pack));
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const int world = holder && holder->m_Save() ? holder->m_Save()->currentWorld : 0;
    const std::vector<SpirtePack>* packs = &spirtePacks;
    if (const SkinData* skin = PerWorldEntry(skinDatas, world, entity().name() + " >> sprite skins")) {
        if (pack < skin->spirtePacks.size()) packs = &skin->spirtePacks;
        else eng::Log::Warning(entity().name() + " >> the skin of world " + std::to_string(world) + " lacks pack " +
                               std::to_string(m_Pack) + "; the base one is used.");
    }
    if (Object_Resources* node = object_Resources.get()) node->m_Sprites((*packs)[pack].sprites);
}

eng::SpritePtr Object_Resources_Sprite_Changer::GetFirstSpriteOnPack(int pack) const {
    if (pack < 0 || static_cast<std::size_t>(pack) >= spirtePacks.size()) return nullptr;
    const auto& sprites = spirtePacks[static_cast<std::size_t>(pack)].sprites;
    return sprites.empty() ? nullptr : sprites.front();
}

}  // namespace game
