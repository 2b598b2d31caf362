#pragma once
// Stored preferences: ints, floats and texts by key. Kept in memory (tests) or in a JSON file in
// the data folder, written atomically on Flush(). Reading a key of another kind gives the default.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/json.h"

namespace eng {

class Files;

class Prefs {
public:
    // The preferences in use; in memory until DataFolder::Init or a test installs others.
    static Prefs& Current();
    static void Install(std::shared_ptr<Prefs> prefs);

    static std::shared_ptr<Prefs> InMemory();
    // Loads `name` from files when it exists; a damaged file is logged, kept aside under a name
    // of its own (Files::KeepAside) and the preferences start empty.
    static std::shared_ptr<Prefs> OpenFile(std::shared_ptr<Files> files, std::string name);

    bool HasKey(const std::string& key) const { return values_.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value) { values_[key] = value; }
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value) { values_[key] = value; }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_ = Json::object(); }
    // Every stored key, in the order first stored.
    std::vector<std::string> Keys() const;
    // Writes the file (nothing to do in memory); false when the write failed.
    bool Flush();

private:
    void SetAsideDamaged(const std::string& why);

    Json values_ = Json::object();
    std::shared_ptr<Files> files_;  // null: in memory
    std::string name_;
};

}  // namespace eng
