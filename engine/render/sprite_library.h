#pragma once
// The sprites a world can look up by name: atlases loaded at start plus sprites made in code.
#include <map>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/world_service.h"

namespace eng {

class SpriteLibrary : public WorldService {
public:
    explicit SpriteLibrary(World&) {}

    // The atlas of the content folder (eng::Content): art/atlas.json.
    static std::string DefaultAtlasPath();

    // Adds the atlas' sprites (a later sprite of the same name replaces the earlier one). Bad
    // entries are logged and skipped; returns false, logging why, if the atlas failed whole.
    bool LoadAtlas(const std::string& jsonPath);
    void Add(SpritePtr sprite);

    // Null, with a log line, when no sprite has this name.
    SpritePtr Find(const std::string& name) const;
    // Null when no sprite has this name, quietly: one search where Contains then Find made two.
    SpritePtr FindIfAny(const std::string& name) const;
    bool Contains(const std::string& name) const { return sprites_.count(name) != 0; }
    std::size_t size() const { return sprites_.size(); }

private:
    std::map<std::string, SpritePtr> sprites_;
};

}  // namespace eng
