// Every field the design objects define has its value in the shipped assets (a missing key would
// leave the code's default, mostly 0, in play), every sprite and sound they name exists, and no
// number is negative.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/json.h"
#include "game/foundation/object_resources_data.h"
#include "tests/game/content/content_fixture.h"

namespace content_check {
namespace {

// A visitor that does nothing. It exists only so that the concept below can ask whether a type's
// visit accepts one.
struct Probe {
    template <class T> void operator()(const char*, T&) {}
};
// Decides how the walker treats a type: one with a visit method is entered field by field,
// anything else is judged as a list or a single value.
template <class T>
concept Record = requires(T& t, Probe& p) { t.visit(p); };
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

// Fields whose text names a sprite of the atlas.
bool IsSpriteKey(const std::string& key) {
    static const std::set<std::string> keys = {"icon", "icon20px", "icon25px", "icon30px", "iconClass", "illustrationClass",
                                               "sprite", "defaultSprite", "tier1", "tier1_2", "tier1_3", "tier2", "tier2_2",
                                               "tier2_3", "tier3", "tier3_2", "tier3_3"};
    return keys.count(key) != 0;
}

// Lists of the database that are read from assets of their own.
bool OwnAsset(const std::string& key) { return key == "stamina_List" || key == "unlock_List"; }

// Walks a loaded object and its JSON side by side. Walk lets the record visit its fields, Object
// finds each key in the JSON, and Value either checks the field or calls Walk again for a nested
// record. Problems are gathered in the caller's vector, which must outlive the walker.
class Field_Walker {
public:
    explicit Field_Walker(std::vector<std::string>& problems) : problems_(problems) {}

    template <class T> void Walk(const std::string& path, const nlohmann::json& j, T& record) {
        Object o{*this, path, j};
        record.visit(o);
    }

private:
    // Holds references to Walk's own arguments, so it must not outlive that call.
    struct Object {
        Field_Walker& walker;
        const std::string& path;
        const nlohmann::json& j;
        template <class T> void operator()(const char* key, T& field) {
            const std::string at = path + "." + key;
            // This comes before the missing key check, since these two lists are not expected in
            // the database's JSON. The test walks them against their own assets.
            if (OwnAsset(key)) return;
            // A missing record is reported once and not entered, so its inner fields add no
            // further lines.
            if (!j.is_object() || !j.contains(key)) return walker.problems_.push_back(at + " has no value in the asset");
            walker.Value(at, key, j[key], field);
        }
    };

    template <class T> void Value(const std::string& at, const std::string& key, const nlohmann::json& j, T& field) {
        if constexpr (Record<T>) {
            Walk(at, j, field);
        } else if constexpr (IsVector<T>::value) {
            // Stops at the shorter of the two lists. The key is passed on unchanged, so every
            // entry of a list called "attackSfxs" is checked as a sound name, with its index in
            // the reported path.
            for (std::size_t i = 0; i < field.size() && i < j.size(); ++i)
                Value(at + "[" + std::to_string(i) + "]", key, j[i], field[i]);
        } else if constexpr (std::is_same_v<T, std::string>) {
            // An empty sprite name passes as "no picture"; an empty sound name below does not.
            if (IsSpriteKey(key) && !field.empty() && !Shipped_Content::Get().sprites.count(field))
                problems_.push_back(at + " names sprite '" + field + "', which the atlas lacks");
            if (key == "attackSfxs" && !Shipped_Content::Get().sounds.count(field))
                problems_.push_back(at + " names sound '" + field + "', which content/sounds lacks");
        } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            // Judges the loaded value, not the JSON. Enums are not arithmetic types and pass
            // through unchecked.
            if (field < 0) problems_.push_back(at + " is negative (" + std::to_string(field) + ")");
        }
    }

    std::vector<std::string>& problems_;
};

// The node templates' asset: a list of Object_Resources_Data.
struct Node_Templates {
    std::vector<game::Object_Resources_Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }
};

class DesignFields : public ContentTest {};

TEST_F(DesignFields, EveryFieldHasAValueAndEveryNameResolves) {
    std::vector<std::string> problems;
    Field_Walker walker(problems);
    // Copies, because visit takes its fields by mutable reference and the shared content is const.
    game::Game_Settings settings = *content().design->game_Settings;
    game::Game_Database database = db();
    walker.Walk("game_settings", content().settings, settings);
    walker.Walk("game_database", content().database, database);
    walker.Walk("stamina_list", content().stamina, database.stamina_List);
    walker.Walk("unlock_list", content().unlocks, database.unlock_List);
    Node_Templates templates;
    const nlohmann::json nodes = ReadJson("design/object_resources_datas.json");
    // The same JSON fills the templates and is then walked beside them, so the entries line up by
    // index.
    ASSERT_TRUE(eng::json::ReadOverwrite(nodes.dump(), templates));
    walker.Walk("object_resources_datas", nodes, templates);
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

// The walker itself: a key left out, a sprite the atlas lacks and a negative number are each found.
TEST_F(DesignFields, TheWalkerFindsEachKindOfFault) {
    // The key is erased only from the JSON, because that is where a missing value is looked for.
    // The negative number has to be set in the list too, since the walker reads it from the field.
    nlohmann::json j = content().stamina;
    j.erase("houseMaxQueuing");
    j["datas"][0]["moveSpeedPenalty"] = -5;
    game::Stamina_List list = db().stamina_List;
    list.datas[0].moveSpeedPenalty = -5;
    std::vector<std::string> problems;
    Field_Walker(problems).Walk("stamina_list", j, list);
    // Problems come in visiting order, so the checks below rely on houseMaxQueuing being visited
    // before datas.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("houseMaxQueuing has no value"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("moveSpeedPenalty is negative"), std::string::npos) << problems[1];

    game::Base_Scriptable_Object item = db().m_Miners();
    nlohmann::json k = content().database["miner"];
    // Only the loaded copy is changed; the JSON keeps its icon key, so no missing value is
    // reported beside the bad name.
    item.icon = "no_such_sprite";
    problems.clear();
    Field_Walker(problems).Walk("miner", k, item);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("which the atlas lacks"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace content_check
