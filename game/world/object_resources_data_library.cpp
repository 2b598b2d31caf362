/*
 * Turns a JSON list of node templates into records that are looked up by uid. A load reads the
 * whole list into a temporary vector first and adds its records only when the file proved
 * complete, so a bad file leaves the library as it was. The first lookup loads the default file,
 * unless a load has already been tried.
 */
#include "game/world/object_resources_data_library.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/content.h"
#include "engine/platform/files.h"
#include "engine/platform/json_tape.h"

namespace game {
namespace {

struct Template_List {
    std::vector<Object_Resources_Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }
};

}  // namespace

std::string Object_Resources_Data_Library::DefaultPath() {
    return eng::Content::Path("design/object_resources_datas.json");
}

bool Object_Resources_Data_Library::Read(const std::string& path, std::vector<Object_Resources_Data>& out,
                                          std::string& error) {
    const std::filesystem::path file(path);
    // Built in place: "/" + name trips a false overlap warning of GCC 12's optimiser (-Wrestrict).
    std::string name = file.filename().string();
    name.insert(0, 1, '/');
    auto text = eng::Files(file.parent_path().string()).ReadText(name);
    if (!text) {
        error = "node templates " + path + " are missing";
        return false;
    }
    Template_List list;
    eng::json::Tape j;
    eng::json::ReadStatus st = j.Parse(*text);
    if (st) st = eng::json::Overwrite(j, list);
    // A file can parse and still hold values of the wrong kind, so the mismatch count is checked
    // besides the status.
    if (!st || st.mismatches > 0) {
        error = "node templates " + path + " are damaged: " + (st ? "values of the wrong kind" : st.error);
        return false;
    }
    if (const std::string missing = eng::json::MissingField<Template_List>(j); !missing.empty()) {
        error = "node templates " + path + " lack the field '" + missing + "'";
        return false;
    }
    out = std::move(list.datas);
    return true;
}

bool Object_Resources_Data_Library::Load(const std::string& path, std::string& error) {
    // Set before reading, so a failed load is not repeated on each lookup. A caller that loads its
    // own list first also keeps Find from loading the default one.
    loaded_ = true;
    std::vector<Object_Resources_Data> datas;
    if (!Read(path, datas, error)) return false;
    for (Object_Resources_Data& d : datas) Add(std::move(d));
    return true;
}

const Object_Resources_Data& Object_Resources_Data_Library::Add(Object_Resources_Data data) {
    // A known uid is overwritten in place: pointers handed out earlier stay valid and see the new
    // values.
    if (const auto it = byUid_.find(data.uid); it != byUid_.end()) return *it->second = std::move(data);
    // A deque keeps its elements where they are when it grows at the end, which the pointers in
    // byUid_ rely on.
    Object_Resources_Data& added = datas_.emplace_back(std::move(data));
    byUid_.emplace(added.uid, &added);
    return added;
}

const Object_Resources_Data* Object_Resources_Data_Library::Find(const std::string& uid) {
    if (!loaded_) {
        std::string error;
        if (!Load(DefaultPath(), error)) eng::Log::Error(error);
    }
    if (const auto it = byUid_.find(uid); it != byUid_.end()) return it->second;
    eng::Log::Error("Object_Resources_Data_Library >> no node template " + uid);
    return nullptr;
}

}  // namespace game
