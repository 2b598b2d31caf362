/*
 * Turns a JSON atlas description into sprites that all share one texture. Load reads the file,
 * takes the texture's name from it, opens that PNG and hands both to SpritesOf, while Parse goes
 * there directly with a texture it is given. A fault in the whole document ends in an error and no
 * sprites; a fault in one entry drops or mends that entry and leaves a warning.
 */
#include "engine/render/sprite_atlas.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/render/png.h"

namespace eng {

namespace {

using nlohmann::json;

// Reads one entry; a missing or mistyped field throws json::exception, caught by the caller.
SpritePtr ReadEntry(const json& e, const TexturePtr& texture, std::vector<std::string>& warnings) {
    auto s = std::make_shared<Sprite>();
    s->name = e.at("name").get<std::string>();
    s->texture = texture;
    s->rect = {e.at("x").get<float>(), e.at("y").get<float>(), e.at("w").get<float>(), e.at("h").get<float>()};
    s->pivot = {e.value("pivotX", 0.5f), e.value("pivotY", 0.5f)};
    s->pixelsPerUnit = e.value("ppu", 100.0f);
    const Rect& r = s->rect;
    // Edges may touch the border: in a 128 px wide texture, x 100 with w 28 ends at 128 and
    // passes, while x 101 ends at 129 and is dropped.
    if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.xMax() > texture->width() ||
        r.yMax() > texture->height()) {
        warnings.push_back("sprite \"" + s->name + "\" lies outside its texture; skipped");
        return nullptr;
    }
    if (s->pixelsPerUnit <= 0) {
        warnings.push_back("sprite \"" + s->name + "\" has no pixels per unit; using 100");
        s->pixelsPerUnit = 100.0f;
    }
    return s;
}

// Text that failed to parse also gives an empty name, since a discarded value is no object; Load
// then stops before it looks for a PNG.
std::string TextureNameOf(const json& doc) {
    if (doc.is_object() && doc.contains("texture") && doc["texture"].is_string()) return doc["texture"];
    return {};
}

AtlasResult SpritesOf(const json& doc, const TexturePtr& texture) {
    AtlasResult out;
    if (doc.is_discarded() || !doc.is_object()) return {{}, "atlas is not valid JSON", {}};
    if (!texture) return {{}, "atlas has no texture", {}};
    if (!doc.contains("sprites") || !doc["sprites"].is_array()) return {{}, "atlas has no \"sprites\" list", {}};
    std::set<std::string> names;
    int index = 0;
    for (const json& e : doc["sprites"]) {
        try {
            SpritePtr s = ReadEntry(e, texture, out.warnings);
            // Only accepted entries claim a name, so after a rejected region a later valid entry
            // of the same name still gets in.
            if (s && !names.insert(s->name).second) {
                out.warnings.push_back("sprite \"" + s->name + "\" is listed twice; the first is kept");
                s = nullptr;
            }
            if (s) out.sprites.push_back(std::move(s));
        } catch (const json::exception& ex) {
            out.warnings.push_back("sprite entry " + std::to_string(index) + " is malformed: " + ex.what());
        }
        // Skipped entries count too, so the number in a warning is the entry's zero-based place in
        // the list.
        ++index;
    }
    return out;
}

}  // namespace

AtlasResult SpriteAtlas::Parse(std::string_view text, const TexturePtr& texture) {
    // With exceptions off, bad text yields a discarded value, which SpritesOf turns into an error.
    return SpritesOf(json::parse(text, nullptr, false), texture);
}

AtlasResult SpriteAtlas::Load(const std::string& jsonPath) {
    std::ifstream in(jsonPath);
    if (!in) return {{}, "cannot open " + jsonPath, {}};
    std::stringstream buffer;
    buffer << in.rdbuf();
    // Parsed once, for both the texture's name and the sprites.
    const json doc = json::parse(buffer.str(), nullptr, false);
    const std::string textureName = TextureNameOf(doc);
    if (textureName.empty()) return {{}, jsonPath + ": no \"texture\" named", {}};
    const auto texturePath = std::filesystem::path(jsonPath).parent_path() / textureName;
    // Decoded only when its pixels are first read: a run that never draws never decodes it.
    ImageResult png = LoadPngFileLater(texturePath.string());
    if (!png.ok()) return {{}, png.error, {}};
    png.texture->SetName(textureName);
    AtlasResult r = SpritesOf(doc, png.texture);
    if (!r.ok()) r.error = jsonPath + ": " + r.error;
    return r;
}

}  // namespace eng
