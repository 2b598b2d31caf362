/*
 * Puts a design item's sprite on the entity's Image or, if it has none, on its SpriteRenderer, and
 * scales the transform by the chosen sprite size. Sprites are resolved by key through the world's
 * sprite library. IconGroup repeats the update for the elements below it, and IconDataHolder finds
 * sprites by name in its own list.
 */
#include "game/presentation/icon_element.h"

#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace game {

namespace {

// The base sprite of the size asked, falling back to the plain icon (no world skin).
const Sprite& IconOfWeight(const Base_Scriptable_Object& d, IconWeight w) {
    // A weight of icon_25px with an empty icon25px gives the plain icon, as does a weight not
    // listed here.
    switch (w) {
        case IconWeight::icon_20px: return d.icon20px.empty() ? d.icon : d.icon20px;
        case IconWeight::icon_25px: return d.icon25px.empty() ? d.icon : d.icon25px;
        case IconWeight::icon_30px: return d.icon30px.empty() ? d.icon : d.icon30px;
        default: return d.icon;
    }
}

eng::SpritePtr Lookup(eng::World& w, const std::string& key) {
    // An empty key gives null without asking the library.
    if (key.empty()) return nullptr;
    return w.Service<eng::SpriteLibrary>().FindIfAny(key);
}

}  // namespace

void IconElement::ApplyScale() { transform().SetLocalScale(scale); }

eng::SpritePtr IconElement::FindIcon() const { return Lookup(world(), IconOfWeight(data, iconWeight)); }

void IconElement::UpdateIcon() {
    if (!hasData) {
        eng::Log::Warning("Missing Scritable Data : " + entity().name());
        return;
    }
    eng::SpritePtr sprite = FindIcon();
    // A missing sprite only logs: the null is still assigned below, so the previous picture does
    // not stay.
    if (!sprite) eng::Log::Warning("Missing Icon : " + entity().name());
    if (auto* image = entity().GetComponent<eng::Image>()) {
        image->sprite = sprite;
        ApplyScale();
        OverrideSize(*image);
        // OverrideSize changes only the scale field, so the scale must be applied after it to
        // reach the transform.
        ApplyScale();
    } else if (auto* renderer = entity().GetComponent<eng::SpriteRenderer>()) {
        renderer->sprite = sprite;
        ApplyScale();
        OverrideSize(*renderer);
        ApplyScale();
    } else {
        eng::Log::Warning("Missing icon component Image or SpriteRenderer : " + entity().name());
    }
}

void IconElement::OverrideSize(eng::Image&) {
    switch (spriteSize) {
        // Normal keeps whatever value the scale field already holds.
        case SpriteSize::normal: break;
        case SpriteSize::small: scale = 0.55f; break;
        // On an Image, medium and large share 1.2, while the SpriteRenderer overload tells them
        // apart with 0.55 and 1.0.
        case SpriteSize::medium:
        case SpriteSize::large: scale = 1.2f; break;
    }
}

void IconElement::OverrideSize(eng::SpriteRenderer&) {
    switch (spriteSize) {
        case SpriteSize::normal: break;
        case SpriteSize::small: scale = 0.3f; break;
        case SpriteSize::medium: scale = 0.55f; break;
        case SpriteSize::large: scale = 1.0f; break;
    }
}

void IconGroup::UpdateIconGroup() {
    for (IconElement* e : entity().GetComponentsInChildren<IconElement>(true)) e->UpdateIcon();
}

void IconDataHolder::OnCreate() {
    SetInstanceIfNone();
}

eng::SpritePtr IconDataHolder::GetSprite(const std::string& key) {
    // The first entry with the name ends the search, even when its sprite is not found; a later
    // duplicate is not reached.
    for (const IconData::Data& d : iconDatas.datas)
        if (d.name == key) return Lookup(world(), d.GetSprite());
    return nullptr;
}

}  // namespace game
