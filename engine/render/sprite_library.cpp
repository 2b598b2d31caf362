/*
 * Keeps sprites in a map by name, filled from atlases or directly through Add. Find is FindIfAny
 * plus a warning on a miss.
 */
#include "engine/render/sprite_library.h"

#include "engine/core/log.h"
#include "engine/platform/content.h"

namespace eng {

std::string SpriteLibrary::DefaultAtlasPath() { return Content::Path("art/atlas.json"); }

bool SpriteLibrary::LoadAtlas(const std::string& jsonPath) {
    AtlasResult r = SpriteAtlas::Load(jsonPath);
    for (const std::string& w : r.warnings) Log::Warning(jsonPath + ": " + w);
    if (!r.ok()) {
        Log::Error("Sprite atlas not loaded: " + r.error);
        return false;
    }
    // Reached only when the atlas loaded, so a failed load leaves the map as it was.
    for (SpritePtr& s : r.sprites) Add(std::move(s));
    return true;
}

void SpriteLibrary::Add(SpritePtr sprite) {
    if (!sprite) return;
    std::string name = sprite->name;
    // A replaced sprite leaves only the map: whoever still holds its shared pointer keeps the old
    // one.
    sprites_[name] = std::move(sprite);
}

SpritePtr SpriteLibrary::Find(const std::string& name) const {
    SpritePtr sprite = FindIfAny(name);
    if (!sprite) Log::Warning("Missing sprite: " + name);
    return sprite;
}

SpritePtr SpriteLibrary::FindIfAny(const std::string& name) const {
    auto it = sprites_.find(name);
    return it != sprites_.end() ? it->second : nullptr;
}

}  // namespace eng
