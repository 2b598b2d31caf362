#pragma once
// Dresses a node with one of its sprite packs (small or large look), in the skin of the current
// world when that world has its own.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Object_Resources;

class Object_Resources_Sprite_Changer : public eng::Component, public Holder_Access {
public:
    struct SpirtePack {
        std::string m_Pack;  // the pack's name
        std::vector<eng::SpritePtr> sprites;  // the four source sprites, or one per state
    };
    struct SkinData {
        std::vector<SpirtePack> spirtePacks;
    };

    struct Packs {
        std::vector<SpirtePack> spirtePacks;
        std::vector<SkinData> skinDatas;  // entry w - 1 for world w
    };

    // Shared by the nodes of one template: a grown village holds thousands of them.
    std::shared_ptr<const Packs> packs;
    eng::Ref<Object_Resources> object_Resources;
    int m_Pack = 0;

    void SetPack(int pack) { m_Pack = pack; }
    // Gives the node the sprites of pack m_Pack. A world without its own skin, or a skin without
    // that pack, is a designer's gap: the base pack is used and the gap logged.
    void UseSpritePack();
    eng::SpritePtr GetFirstSpriteOnPack(int pack) const;
};

}  // namespace game
