/*
 * Resolves a pack index to a list of sprites and hands that list to the node. The index is checked
 * against the base packs first; the current world's skin then replaces the base list if it is long
 * enough. SetPack only stores the index, so the node keeps its look until UseSpritePack runs.
 */
#include "game/world/object_resources_sprite_changer.h"

#include "engine/core/log.h"
#include "game/foundation/save.h"
#include "game/world/object_resources.h"
#include "game/world/per_world.h"

namespace game {

void Object_Resources_Sprite_Changer::UseSpritePack() {
    if (m_Pack < 0) return eng::Log::Warning("Please input 0 or greater");
    const std::size_t pack = static_cast<std::size_t>(m_Pack);
    // The base list sets the limit, which is why the fallback below can be indexed without another
    // check: with 2 base packs, m_Pack 2 stops here even if a skin has three.
    if (!packs || pack >= packs->spirtePacks.size()) return eng::Log::Warning("Not have pack: " + std::to_string(m_Pack));
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    // No holder or no save means world 0, which selects the base packs and logs no gap.
    const int world = holder && holder->m_Save() ? holder->m_Save()->currentWorld : 0;
    const std::vector<SpirtePack>* worn = &packs->spirtePacks;
    // Named by the node's kind, so a gap in the skins is logged once for all nodes of that kind.
    const Object_Resources* node = object_Resources.get();
    const Object_Resources_Data* kind = node ? node->m_ObjectResourcesData() : nullptr;
    if (const SkinData* skin =
            PerWorldEntry(packs->skinDatas, world, (kind ? kind->uid : entity().name()) + " >> sprite skins")) {
        if (pack < skin->spirtePacks.size()) worn = &skin->spirtePacks;
        else eng::Log::Warning(entity().name() + " >> the skin of world " + std::to_string(world) + " lacks pack " +
                               std::to_string(m_Pack) + "; the base one is used.");
    }
    if (Object_Resources* target = object_Resources.get()) target->m_Sprites((*worn)[pack].sprites);
}

// Looks in the base packs only, whatever the current world's skin.
eng::SpritePtr Object_Resources_Sprite_Changer::GetFirstSpriteOnPack(int pack) const {
    if (!packs || pack < 0 || static_cast<std::size_t>(pack) >= packs->spirtePacks.size()) return nullptr;
    const auto& sprites = packs->spirtePacks[static_cast<std::size_t>(pack)].sprites;
    return sprites.empty() ? nullptr : sprites.front();
}

}  // namespace game
