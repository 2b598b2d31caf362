/*
 * Finds the sprite for an item in two steps: the world chooses an icon set, the base one or a
 * skin, then the weight chooses a size within it. The two fill methods copy sprites between sizes
 * and sets in place.
 */
#include "game/foundation/base_scriptable_object.h"

#include "engine/core/log.h"

namespace game {
namespace {
// A template because the item and SkinData share field names but no common type.
template <class S>
const Sprite& BySize(const S& s, IconWeight w) {
    switch (w) {
        case IconWeight::icon_30px: return s.icon30px;
        case IconWeight::icon_25px: return s.icon25px;
        case IconWeight::icon_20px: return s.icon20px;
        default: return s.icon;
    }
}
template <class S>
Sprite Pick(const S& s, IconWeight w) {
    const Sprite& sprite = BySize(s, w);
    return sprite.empty() ? s.icon : sprite;
}
}  // namespace

Sprite Base_Scriptable_Object::GetIcon(IconWeight iconWeight, int world) const {
    if (world < 1) return Pick(*this, iconWeight);
    if (static_cast<std::size_t>(world) > skinDatas.size()) {
        eng::Log::Warning("GetIcon >> uid: " + uid + " has no skin for world " + std::to_string(world));
        return Pick(*this, iconWeight);
    }
    // World 1 reads entry 0; with three skins, world 4 has already left by the warning branch.
    return Pick(skinDatas[static_cast<std::size_t>(world - 1)], iconWeight);
}

void Base_Scriptable_Object::UseSameIcon() {
    if (icon.empty()) return;
    icon20px = icon25px = icon30px = icon;
}

// Overwrites what the skins held; an empty base sprite leaves the skin's own.
void Base_Scriptable_Object::UseSameIconFromBaseSkin() {
    for (SkinData& s : skinDatas) {
        if (!icon.empty()) s.icon = icon;
        if (!icon20px.empty()) s.icon20px = icon20px;
        if (!icon25px.empty()) s.icon25px = icon25px;
        if (!icon30px.empty()) s.icon30px = icon30px;
    }
}

}  // namespace game
