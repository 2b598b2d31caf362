#pragma once
// A save text as records: its JSON flattened to one "path = value" line per leaf, so that two
// saves can be compared field by field and a difference names the field.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/json.h"

namespace testing_support {

using SaveRecords = std::map<std::string, std::string>;  // path -> value text

inline void FlattenInto(const eng::Json& j, const std::string& path, SaveRecords& out) {
    if (j.is_object() && !j.empty()) {
        for (auto it = j.begin(); it != j.end(); ++it) FlattenInto(it.value(), path + "/" + it.key(), out);
    } else if (j.is_array() && !j.empty()) {
        for (std::size_t i = 0; i < j.size(); ++i) FlattenInto(j[i], path + "/" + std::to_string(i), out);
    } else {
        out[path] = eng::json::Dump(j);
    }
}

// Empty records when the text does not parse.
inline SaveRecords Flatten(const std::string& text) {
    SaveRecords out;
    eng::Json j;
    if (eng::json::Parse(text, j)) FlattenInto(j, "", out);
    return out;
}

// "path: a | b" for every path whose values differ (or that only one side has), skipping the
// paths `ignored` picks.
inline std::vector<std::string> Differences(const SaveRecords& a, const SaveRecords& b,
                                            const std::function<bool(const std::string&)>& ignored = {}) {
    std::vector<std::string> out;
    auto note = [&](const std::string& path, const std::string& va, const std::string& vb) {
        if (!ignored || !ignored(path)) out.push_back(path + ": " + va + " | " + vb);
    };
    for (const auto& [path, value] : a) {
        auto it = b.find(path);
        if (it == b.end()) note(path, value, "(none)");
        else if (it->second != value) note(path, value, it->second);
    }
    for (const auto& [path, value] : b)
        if (!a.count(path)) note(path, "(none)", value);
    return out;
}

// Path -> value after, for every record that changed ("(gone)" for one no longer there).
inline std::map<std::string, std::string> Changes(const SaveRecords& before, const SaveRecords& after) {
    std::map<std::string, std::string> out;
    for (const auto& [path, value] : after) {
        auto it = before.find(path);
        if (it == before.end() || it->second != value) out[path] = value;
    }
    for (const auto& [path, value] : before)
        if (!after.count(path)) out[path] = "(gone)";
    return out;
}

}  // namespace testing_support
