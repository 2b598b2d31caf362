/*
 * Loads the shipped content on first use and hands the same read-only copy to every test in the
 * program. Loading goes on past a failure and gathers the messages in one error text, which
 * ContentTest's SetUp checks before a test body runs. The typed data and the plain JSON come from
 * the same assets, so a test can compare what the loader made with what the asset says. Tests that
 * want to alter something must copy it first.
 */
#pragma once
// The shipped content loaded once for the content checks: the design data through the game's own
// loader, the same assets as plain JSON (for lists whose layouts other systems still grow), the
// three world layouts, the atlas's sprite names and the sound names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/design_data.h"
#include "game/world/world_layout.h"

namespace content_check {

// World files are numbered from 1 to this, while the worlds vector starts at 0: world1.json is
// worlds[0].
inline constexpr int kWorlds = 3;

inline std::string ContentPath(const std::string& rel) { return std::string(VILLAGE_CONTENT_DIR) + "/" + rel; }

// Exceptions are off: a missing or malformed file gives a discarded value, so callers must check
// what they get.
inline nlohmann::json ReadJson(const std::string& rel) {
    std::ifstream in(ContentPath(rel));
    return nlohmann::json::parse(in, nullptr, false);
}

struct Shipped_Content {
    std::shared_ptr<game::Design_Data> design;
    std::string error;
    nlohmann::json settings, database, stamina, unlocks;
    std::vector<game::World_Layout> worlds;
    std::set<std::string> sprites, sounds;

    // Built on the first call and kept until the program ends.
    static const Shipped_Content& Get() {
        static const Shipped_Content content;
        return content;
    }
    // Both accessors dereference the design pointer, so they may be used only after SetUp has
    // found it set.
    const game::Game_Database& db() const { return *design->game_Database; }
    const game::GameSettingData& gs() const { return design->game_Settings->gameSettingData; }

private:
    Shipped_Content() {
        design = game::Design_Data::Load(game::Design_Data::DefaultFolder(), error);
        settings = ReadJson("design/game_settings.json");
        database = ReadJson("design/game_database.json");
        stamina = ReadJson("design/stamina_list.json");
        unlocks = ReadJson("design/unlock_list.json");
        for (int w = 1; w <= kWorlds; ++w) {
            game::World_Layout_Result r = game::LoadWorldLayout(ContentPath("worlds/world" + std::to_string(w) + ".json"));
            if (!r.ok()) error += r.error;
            // Pushed even after a failed load, which keeps each world at its own index.
            worlds.push_back(r.layout);
        }
        const nlohmann::json atlas = ReadJson("art/atlas.json");
        if (atlas.is_object())
            for (const auto& s : atlas["sprites"]) sprites.insert(s["name"].get<std::string>());
        // The name without its extension is kept: "hit.wav" becomes "hit". A missing folder throws
        // here.
        for (const auto& f : std::filesystem::directory_iterator(ContentPath("sounds")))
            if (f.path().extension() == ".wav") sounds.insert(f.path().stem().string());
    }
};

class ContentTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no test reaches db() or gs() with a
        // null design.
        ASSERT_TRUE(content().design) << content().error;
        ASSERT_TRUE(content().error.empty()) << content().error;
    }
    static const Shipped_Content& content() { return Shipped_Content::Get(); }
    static const game::Game_Database& db() { return content().db(); }
    static const game::GameSettingData& gs() { return content().gs(); }
    static bool IsSprite(const std::string& name) { return content().sprites.count(name) != 0; }
};

// Every uid of the list once; the repeated ones.
template <class List, class Uid>
std::vector<std::string> Repeated(const List& items, Uid uidOf) {
    std::set<std::string> seen;
    std::vector<std::string> out;
    // Each repeat is listed, not each name: a uid that stands three times comes out twice.
    for (const auto& item : items)
        if (!seen.insert(uidOf(item)).second) out.push_back(uidOf(item));
    return out;
}

}  // namespace content_check
